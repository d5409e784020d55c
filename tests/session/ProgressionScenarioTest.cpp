// Progress through the levels as a player makes it, from a fresh profile: the bot wins
// mission 1 and presses Next, then wins destruction 1 on the same profile; each win moves
// its own track's lock and pays its reward once; Next lands on the mission list with level 2
// open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "scenes/RunGame.h"
#include "support/Sanitizer.h"

using ::testing::HasSubstr;

namespace {

TEST(ProgressionScenario, WinningMission1ThenDestruction1AdvancesEachTrackOnce) {
    if (kSanitized) GTEST_SKIP() << "two whole levels: played in the optimised build";
    GameSandbox box;
    GameRun mission =
        box.Run("--headless --autoplay --mode challange --level 1 --script " +
                box.Script("mission.txt", R"(expect-visible LevelCompleteMenu within 120
expect-pref UNLOCKLEVEL 2
expect-text RewardMoneyText 250 within 10
expect-visible NextButton within 10
expect-scene MenuScene within 15
expect-pref LEVEL 2
expect-pref UNLOCKLEVELDESTRUCTION absent
expect-pref COINSEARNED 250
expect-pref ComeForSelection 0
expect-visible MissionLevel2Current within 2
quit
)"));
    ASSERT_EQ(mission.exitCode, 0) << mission.output;
    EXPECT_THAT(mission.output, HasSubstr("autoplay: pressed Next on the level-complete panel"));
    GameRun destruction =
        box.Run("--headless --autoplay --mode DestructionMode --level 1 --script " +
                box.Script("destruction.txt", R"(expect-visible LevelCompleteMenu within 200
expect-scene MenuScene within 15
expect-pref UNLOCKLEVELDESTRUCTION 2
expect-pref UNLOCKLEVEL 2
expect-pref LEVEL 2
expect-pref COINSEARNED 500
quit
)"));
    EXPECT_EQ(destruction.exitCode, 0) << destruction.output;
}

}  // namespace

namespace {

int Count(const std::string& log, const std::string& what) {
    int n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

// Five minutes of free mode from a fresh profile, played by the bot: the tutorial, level-ups,
// a claimed quest and the abilities, as its log and the stored profile show them.
TEST(ProgressionScenario, TheBotLevelsUpClaimsQuestsAndUsesAbilitiesInFreeMode) {
    if (kSanitized) GTEST_SKIP() << "five minutes of play: in the optimised build";
    GameSandbox box;
    GameRun run = box.Run("--headless --autoplay --mode free --seconds 300");
    EXPECT_THAT(run.output, HasSubstr("autoplay: read the experience explanation"));
    EXPECT_THAT(run.output, HasSubstr("True Quest_1000_Claimed_1")) << "the tutorial quest";
    EXPECT_GE(Count(run.output, "] experience level "), 2);
    EXPECT_GE(Count(run.output, "autoplay: claimed the quest of slot"), 2);
    EXPECT_GE(Count(run.output, "autoplay: used "), 3);
    auto stored = [&](const char* key) {
        return std::stoi(box.Run(std::string("prefs get ") + key).output);
    };
    EXPECT_GE(stored("ExpLevelNo"), 3);
    EXPECT_EQ(stored("FreeModeTutorialDone"), 1);
    EXPECT_EQ(stored("AbilityNo0"), 0) << "the fire breath's one charge was spent";
}

}  // namespace
