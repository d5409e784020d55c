// --settings takes a file from whoever starts the game.
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "profile/BuildSettings.h"

namespace fuzz {

int Settings(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    static const std::filesystem::path file = FreshFolder("settings") / "settings.json";
    if (!WriteBytes(file, Text(data, size))) return 0;
    std::string error;
    (void)BuildSettings::Read(file, BuildSettings{}, &error);
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::Settings)
