// A new player's first hour, in the real program from a fresh profile: the first PLAY under
// its highlight straight into mission level 1, then levels 2 and 3 and the first free-mode session,
// each tutorial shown once and followed by the bot through the same buttons as a player; then the
// same way again on the same profile, with no tutorial at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenes/RunGame.h"
#include "support/Sanitizer.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

int Count(const std::string& log, const std::string& what) {
    int n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

// The mission tutorial's steps in the order a new player meets them: level 1's three, level
// 2's viewpoint, level 3's two.
const std::vector<std::string> kMissionSteps = {
    "You are starving! Your life bar is almost empty.",
    "Rabbits and chickens heal you. Get close to one and tap BITE to eat it.",
    "Move with the stick. Hunt the food down and eat until your life is full!",
    "Deer graze ahead: your first hunt. Walk up to one and tap STRIKE when it shows.",
    "Fishermen run away. When the STRIKE button shows near one, tap it to pounce.",
    "Abilities breathe fire, snow and venom at prey out of reach. Try one!",
};

// Levels 1 to 3, each won by the bot, which presses Next back to the mission list; `first`
// says whether this is a new player, whose first PLAY (under its highlight) goes straight
// into level 1, or one who picks the mode and level 1 from the menus with no highlight.
std::string ThreeLevels(bool first) {
    std::string s = "set-date 2027-03-01\nexpect-scene MenuScene within 20\n";
    const std::string inPlay = "\nexpect-scene GamePlay within 10\n";
    const std::string play = "autoplay\nexpect-scene MenuScene within 150\n";
    if (first) {
        s += "click AcceptPolicyButton\nexpect-visible PlayButtonHighlightHand\nclick PlayButton";
        s += inPlay + "expect-pref LEVEL 1\nexpect-pref Mode challange\n" + play;
    } else {
        s += "click DailyCloseButton\nexpect-hidden PlayButtonHighlightHand\nclick PlayButton\n";
        s += "expect-hidden MissionModeButtonHighlightHand\nclick MissionModeButton\n";
        s += "expect-hidden MissionLevel1HighlightHand\nclick MissionLevel1\nclick CrocPlayButton";
        s += inPlay + play;
    }
    for (int level = 2; level <= 3; ++level)
        s +=
            "click MissionLevel" + std::to_string(level) + "\nclick CrocPlayButton" + inPlay + play;
    return s + "expect-hidden MissionLevel1HighlightHand\n";
}

// Free mode from the mode panel (unlocked for a video the first time).
std::string FreeSession(bool unlock, const std::string& until) {
    std::string s = "click MissionLevelsBackButton\n";
    if (unlock) s += "click FreeModeUnlockButton\nexpect-pref freeModeUnlocked 1 within 40\n";
    return s + "click FreeModeButton\nexpect-scene GamePlay within 20\nautoplay\n" + until +
           "quit\n";
}

TEST(TutorialScenario, AFreshProfileMeetsEachTutorialOnceAndAReplayMeetsNone) {
    if (kSanitized) GTEST_SKIP() << "three levels and free mode twice: in the optimised build";
    GameSandbox box;
    GameRun first =
        box.Run("--headless --script " +
                box.Script("first.txt", ThreeLevels(true) + "expect-pref TutorialShow 1\n" +
                                            FreeSession(true,
                                                        "expect-pref FreeModeTutorialDone 1 "
                                                        "within 240\n")));
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(
        first.output.size() > 3000 ? first.output.size() - 3000 : 0);
    size_t at = 0;
    for (const std::string& step : kMissionSteps) {
        EXPECT_EQ(Count(first.output, "autoplay: tutorial: " + step), 1) << step;
        size_t next = first.output.find("autoplay: tutorial: " + step, at);
        EXPECT_NE(next, std::string::npos) << "in order: " << step;
        if (next != std::string::npos) at = next;
    }
    EXPECT_EQ(Count(first.output, "autoplay: tutorial: "), 6);
    EXPECT_EQ(Count(first.output, "autoplay: read the experience explanation"), 1);
    EXPECT_EQ(Count(first.output, "True Quest_1000_Claimed_1"), 1) << "the tutorial quest";
    auto stored = [&](const char* key) {
        return std::stoi(box.Run(std::string("prefs get ") + key).output);
    };
    int experience = stored("CurrentExperience") + 1000 * stored("ExpLevelNo");

    GameRun again = box.Run(
        "--headless --script " +
        box.Script("again.txt",
                   ThreeLevels(false) + FreeSession(false, "wait 30\nexpect-hidden ExpPopUp\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output.substr(
        again.output.size() > 3000 ? again.output.size() - 3000 : 0);
    EXPECT_EQ(Count(again.output, "autoplay: level complete after"), 3);
    EXPECT_THAT(again.output, Not(HasSubstr("autoplay: tutorial: ")));
    EXPECT_THAT(again.output, Not(HasSubstr("autoplay: read the experience explanation")));
    EXPECT_NE(stored("CurrentExperience") + 1000 * stored("ExpLevelNo"), experience)
        << "the bot ate in free mode, and no tutorial came";
}

}  // namespace
