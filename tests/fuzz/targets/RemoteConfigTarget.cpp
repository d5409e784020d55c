// The remote configuration's body comes from an address in the settings.
#include <map>

#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "platform/sdk/RemoteConfigService.h"

namespace fuzz {

int RemoteConfig(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    std::map<std::string, std::string> values, ab;
    std::string why;
    (void)eng::ParseRemoteDocument(std::string(Text(data, size)), values, ab, why);
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::RemoteConfig)
