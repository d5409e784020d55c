// Content files are edited by hand and shipped beside the binary: every reader must refuse a
// bad file with a message, never crash on one. (The crocodile and quest lists have targets of
// their own.)
#include <array>

#include "fuzz/FuzzTargets.h"
#include "fuzz/targets/FuzzSupport.h"
#include "gameplay/LevelContent.h"
#include "menus/DailyRewardContent.h"

namespace fuzz {

namespace {
using Reader = void (*)(std::string_view text);
constexpr std::array<Reader, 3> kReaders = {
    [](std::string_view t) {
        LevelContent c;
        (void)LevelContent::ParseLevels(t, LevelContent::kLevelsFile, &c);
    },
    [](std::string_view t) {
        LevelContent c;
        (void)LevelContent::ParseRewards(t, LevelContent::kRewardsFile, &c);
    },
    [](std::string_view t) {
        DailyRewardContent c;
        (void)DailyRewardContent::Parse(t, DailyRewardContent::kFile, &c);
    },
};
}  // namespace

int Content(const std::uint8_t* data, std::size_t size) {
    QuietLogs();
    if (size == 0) return 0;
    kReaders[data[0] % kReaders.size()](Text(data + 1, size - 1));
    return 0;
}

}  // namespace fuzz

CROC_FUZZ_ENTRY(fuzz::Content)
