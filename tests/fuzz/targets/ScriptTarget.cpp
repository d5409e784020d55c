// --script takes a file from whoever starts the game; the game adds verbs of its own.
#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "platform/backend/headless/ScriptDriver.h"

namespace fuzz {

int Script(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    eng::ScriptDriver script;
    auto none = [](eng::Application&, const eng::ScriptDriver::Command&, int) {
        return eng::ScriptDriver::Status{};
    };
    script.AddCommand("set-date", none, 1);
    script.AddCommand("autoplay", none);
    std::string error;
    (void)script.LoadText(Text(data, size), "fuzz.script", &error);
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::Script)
