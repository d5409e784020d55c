// Promotion icons are downloaded; both decoders see whatever the server sends.
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "platform/image/ImageDecoder.h"

namespace fuzz {

int Image(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    std::string error;
    // Small limits keep a fuzzing run fast; the checks are the same at any size.
    eng::ImageLimits limits{64 << 10, 256, 256};
    (void)eng::DecodeImage({reinterpret_cast<const std::byte*>(data), size}, limits, &error);
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::Image)
