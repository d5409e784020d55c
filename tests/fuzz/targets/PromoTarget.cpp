// The promotion descriptor is downloaded from an address in the settings.
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "promo/CrossPromoDescriptor.h"

namespace fuzz {

int PromoDescriptor(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    int dropped = 0;
    (void)parseResponse(Text(data, size), &dropped);
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::PromoDescriptor)
