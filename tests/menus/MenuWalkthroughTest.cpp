// A fresh profile walks through every menu screen in the real program, as a player would:
// the privacy dialog, settings, the first PLAY straight into mission 1, then (back home)
// mode and level choice, a locked level, a crocodile too
// dear and one bought, daily rewards on pinned dates, and the play scene with the choice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../scenes/RunGame.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char* kFreshProfile = R"(# first start
set-date 2027-03-01
expect-scene MenuScene within 6
expect-visible PrivacyDialog
expect-hidden DailyCalendar
click AcceptPolicyButton
expect-pref policy 1
# settings: stored and applied
click SettingsButton
expect-visible QualityHighMark
click SoundToggle
expect-pref sounds 0
click VibrationToggle
expect-pref vibration 0
click QualityLow
expect-pref Quality 1
expect-visible QualityLowMark
expect-hidden QualityHighMark
click SettingsBackButton
# keys (a gamepad sends the same): an arrow shows the focus on PLAY, Return presses it;
# a new player's first PLAY goes straight into mission 1 and its tutorial
press right
expect-visible FocusFrameImage
press return
expect-scene GamePlay within 10
expect-pref Mode challange
expect-pref selectMode 0
expect-pref LEVEL 1
expect-pref FirstTimeGame 1
expect-text TutorialStep0Text "You are starving! Your life bar is almost empty." within 30
click PauseButton
click HomeButton
expect-scene MenuScene within 10
# from the second start on, PLAY opens the modes (and the calendar greets the player)
click DailyCloseButton
press right
expect-visible FocusFrameImage
press return
expect-visible ModesPanel
press escape
expect-hidden ModesPanel
expect-visible PlayButton
# modes: coins mode is still locked, missions open on level 1
click PlayButton
expect-visible ModesPanel
click CoinsModeButton
expect-visible ErrorOnModePanel
click ErrorOnModeCloseButton
click MissionModeButton
expect-pref Mode challange
expect-pref selectMode 0
expect-visible MissionLevel1Current
expect-visible MissionLevel2Lock
expect-visible MissionLevel3Try
# the locked level only asks for its video
click MissionLevel2Lock
expect-pref UNLOCKLEVEL absent
dump
click MissionLevel1
expect-pref LEVEL 1
expect-text CrocNameText Nile
click NextCrocButton
expect-text CrocNameText Swamp
expect-text CrocPriceText 1500
click UnlockButton
expect-text NotCashPanelText "Not enough coins: this crocodile costs 1500, you have 0."
click NotCashOkButton
expect-pref player1 absent
# daily rewards: once a day, day 2 is crocodile 3, a date set back pays nothing
click CrocHomeButton
click DailyRewardButton
click ClaimButton
expect-pref COINSEARNED 100
click PrizeCloseButton
click DailyRewardButton
expect-text DailyStatusText "Come back tomorrow for day 2."
click DailyCloseButton
set-date 2027-03-02
click DailyRewardButton
click ClaimButton
expect-pref player3 1
expect-pref COINSEARNED 100
expect-text PrizeText "New crocodile!"
click PrizeCloseButton
set-date 2027-02-27
click DailyRewardButton
expect-text DailyStatusText "Your date is before your last claim: come back later."
click DailyCloseButton
)";

const char* kBuyAndPlay = R"(# 1500 coins: exactly the price of crocodile 1
expect-scene MenuScene within 6
expect-hidden PrivacyDialog
# nothing to claim on a date before the last claim: the calendar stays closed
expect-hidden DailyCalendar
click PlayButton
click MissionModeButton
click MissionLevel1
# the locked crocodile last shown gives way to the last one unlocked (day 2's)
expect-text CrocNameText Sandbank
click CrocButton1
click UnlockButton
expect-pref player1 1
expect-pref COINSEARNED 0
expect-text SuccessPanelText "You have successfully Unlocked PowerFul Crocodile."
expect-visible CrocPlayButton
click CrocPlayButton
expect-scene GamePlay within 5
expect-pref SELECTEDPlayer 1
expect-pref Mode challange
expect-pref LEVEL 1
# the bot wins level 1 and presses Next: back on the mission list, level 2 open
autoplay
expect-visible LevelCompleteMenu within 150
expect-scene MenuScene within 30
expect-pref UNLOCKLEVEL 2
expect-visible MissionLevel2Current within 2
expect-hidden MissionLevel2Lock
expect-visible MissionLevel3Lock
)";

TEST(MenuWalkthrough, AFreshProfileVisitsEveryScreenThenPlaysItsChoice) {
    GameSandbox box;
    // Every screen is also a check of the layout kept across frames: each time it is reused
    // it is compared with a fresh one, and a difference is logged as an error.
    const std::string checked = "ENG_CHECK_LAYOUT=1 ";
    // Adverts off: the locked level asks for its video, and the walk goes on without one.
    GameRun first =
        box.Run("--ads off --headless --script " + box.Script("fresh.txt", kFreshProfile), checked);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr("rewarded video requested (type 9)"));
    EXPECT_THAT(first.output, HasSubstr("MissionLevel2 Button \"2\" (not interactable)"));
    EXPECT_THAT(first.output, HasSubstr("daily reward: day 2 claimed on 2027-03-02"));
    EXPECT_THAT(first.output, Not(HasSubstr("[error]")));

    ASSERT_EQ(box.Run("prefs set-int COINSEARNED 1500").exitCode, 0);
    GameRun second = box.Run("--headless --script " + box.Script("buy.txt", kBuyAndPlay), checked);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, Not(HasSubstr("kept layout differs")));
    EXPECT_THAT(second.output, HasSubstr("loading scene 'GamePlay'"));
}

}  // namespace

namespace {

TEST(MenuLinks, StorePagesComeFromTheBuildSettingsAndAreOnlyLoggedHeadless) {
    GameSandbox box;
    // A player who has answered the star rating: the rate button goes to the store page.
    ASSERT_EQ(box.Run("prefs set-int RateUs 1").exitCode, 0);
    std::string settings =
        box.Script("settings.json", R"({"rateUsUrl": "https://store.example.org/app?id=x.y"})");
    std::string script = box.Script("links.txt", R"(expect-scene MenuScene within 6
click AcceptPolicyButton
click RateUsButton
click MoreGamesButton
)");
    GameRun r = box.Run("--headless --settings " + settings + " --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_THAT(r.output, HasSubstr("open url: https://store.example.org/app?id=x.y"));
    EXPECT_THAT(r.output, HasSubstr("open url: no address is set for this page"));
}

}  // namespace
