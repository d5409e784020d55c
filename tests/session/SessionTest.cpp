// The session controller during play: the typed statement with time frozen, points and their
// effects, ability counters, the gift button and the pause menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/PlaySceneFixture.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/audio/AudioListener.h"

namespace {

constexpr int kRiverRun = 4;  // a Progress level of 3 checkpoints

int PraiseWordsShown(PlayScene& s) {
    int n = 0;
    for (int i = 1; i <= 3; ++i) n += s.Shown("PerfectAttack" + std::to_string(i));
    return n;
}

struct Statement : ::testing::Test {
    PlayScene s{"challange", 3};
    void OpenWith(const std::string& text) {
        s.Frames(1);
        s.intro().Statment = text;
        ASSERT_TRUE(s.Until([&] { return s.Shown("ObjectivePanel"); }));
    }
};

TEST_F(Statement, IsTypedInRealTimeWhileGameTimeStands) {
    OpenWith("Bite 3.");
    double gameTime = s.app.time().time;
    EXPECT_EQ(s.timeScale(), 0);
    EXPECT_FALSE(s.Shown("RCC_Canvas"));
    s.RealSeconds(0.1);
    std::string partial = s.Text("ObjectiveText");
    EXPECT_FALSE(partial.empty());
    EXPECT_LT(partial.size(), 7u);
    EXPECT_EQ(std::string("Bite 3.").substr(0, partial.size()), partial);
    s.RealSeconds(0.5);
    EXPECT_EQ(s.Text("ObjectiveText"), "Bite 3.");
    EXPECT_EQ(s.Text("ObjectiveText2"), "Bite 3.");
    EXPECT_EQ(s.app.time().time, gameTime);
}

// At 8 frames per second a frame types several characters: the statement is complete in
// its length times 0.04 s of real time, as at any frame rate, well before the panel closes.
TEST(StatementAtALowFrameRate, IsCompleteInTheSameRealTime) {
    PlayScene slow{"challange", 3, 0.125};
    slow.Frames(1);
    const std::string text(100, 'a');  // 4 s of typing
    slow.intro().Statment = text;
    ASSERT_TRUE(slow.Until([&] { return slow.Shown("ObjectivePanel"); }));
    slow.RealSeconds(2);
    const size_t half = slow.Text("ObjectiveText").size();
    EXPECT_GT(half, 40u);
    EXPECT_LT(half, 60u);
    slow.RealSeconds(2.2);
    EXPECT_EQ(slow.Text("ObjectiveText"), text);
}

TEST_F(Statement, OfNoCharactersStaysEmptyAndStillClosesAfterSevenRealSeconds) {
    OpenWith("");
    s.RealSeconds(6.9);
    EXPECT_EQ(s.Text("ObjectiveText"), "");
    EXPECT_TRUE(s.Shown("ObjectivePanel"));
    s.RealSeconds(0.2);
    EXPECT_FALSE(s.Shown("ObjectivePanel"));
    EXPECT_EQ(s.timeScale(), 1);
    EXPECT_TRUE(s.Shown("RCC_Canvas"));
}

TEST_F(Statement, ClosedByHandItIsNotClosedAgainByTheAutoClose) {
    OpenWith("Hunt.");
    s.RealSeconds(1);
    s.ui().SkipObjectivePanel();
    EXPECT_FALSE(s.Shown("ObjectivePanel"));
    EXPECT_EQ(s.timeScale(), 1);
    s.ui().ShowDialog("Watch out!");  // a later dialog on the same panel
    s.RealSeconds(7);
    EXPECT_TRUE(s.Shown("ObjectivePanel"));
    EXPECT_EQ(s.Text("ObjectiveText"), "Watch out!");
    EXPECT_EQ(s.timeScale(), 0);
}

TEST(Points, AboveOneThousandReachTheObjectiveOutsideFreeMode) {
    PlayScene s("challange", kRiverRun);
    s.StartPlaying();
    PrefsManager::SetCoinsValue(0);
    s.ui().PointsCounter(1000);
    EXPECT_EQ(s.tracker().Progress, 0);
    EXPECT_EQ(s.Text("PointCounterText"), "1000");
    s.ui().PointsCounter(1);
    EXPECT_EQ(s.tracker().Progress, 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
}

TEST(Points, InFreeModeArePaidAsCoins) {
    PlayScene s("free", 1);
    PrefsManager::SetCoinsValue(5);
    s.ui().PointsCounter(100);
    s.ui().PointsCounter(1200);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1305);
}

TEST(Points, APerfectAttackShowsOneEffectAndASecondAwardWithinASecondNone) {
    PlayScene s("challange", 2);
    s.StartPlaying();
    auto shown = [&] { return PraiseWordsShown(s); };
    s.ui().PointsCounter(40);
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(s.Shown("TextEffect"));
    s.GameSeconds(0.5);
    s.ui().PointsCounter(40);
    EXPECT_EQ(shown(), 1);
    s.GameSeconds(0.6);  // the first award's OffEffect, not rescheduled by the second
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(s.ui().isEffectOn);
}

// Strikes that end close together (each one praises) show one word at a time, never two
// drawn over each other, and the last goes after its 1.5 s.
TEST(Points, StrikesPraiseWithOneWordAtATimeThatGoesAfterItsTime) {
    PlayScene s("challange", 2);
    s.StartPlaying();
    auto shown = [&] { return PraiseWordsShown(s); };
    auto* predator = s.lm().selectPlayer->GetComponent<StartElesticAttack>();
    for (int strike = 0; strike < 8; ++strike) {
        predator->ResetInPuts();
        EXPECT_EQ(shown(), 1) << "strike " << strike;
        s.GameSeconds(0.3);
    }
    s.GameSeconds(1.1);
    EXPECT_EQ(shown(), 1);
    s.GameSeconds(0.2);
    EXPECT_EQ(shown(), 0);
}

// Destruction level 1 opens with its cut scene: the HUD canvas goes, the stand-in bites at
// 1 s and the props blow up a wall-clock second later, and at 4 s the scene switches itself
// off and gives the canvas back.
TEST(CutScene, BitesThePropsThenSwitchesItselfOff) {
    PlayScene s("DestructionMode", 1);
    s.Frames(1);
    EXPECT_TRUE(s.Shown("DestructionCutScene"));
    EXPECT_FALSE(s.Shown("HudCanvas"));
    s.GameSeconds(1.9);
    EXPECT_TRUE(s.Shown("CutSceneCrate"));
    s.GameSeconds(0.2);
    EXPECT_EQ(s.Find("CutSceneCrate"), nullptr) << "blown up";
    s.GameSeconds(2);
    EXPECT_FALSE(s.Shown("DestructionCutScene"));
    EXPECT_TRUE(s.Shown("HudCanvas"));
}

TEST(Abilities, ACountOfZeroReadsAD) {
    PlayScene s("challange", 2);
    struct {
        int count;
        const char* shown;
    } cases[] = {{0, "AD"}, {3, "3"}, {12, "12"}};
    for (const auto& c : cases) {
        s.ui().UpdateAbilityCount(c.count, 2);
        EXPECT_EQ(s.Text("FireBallButtonCount"), c.shown);
    }
    EXPECT_EQ(s.Text("FireEffectButtonCount"), "1");  // a fresh profile has one of each
}

TEST(Gift, CountdownTextPadsMinutesAndSeconds) {
    struct {
        float left;
        const char* shown;
    } cases[] = {{75.5f, "01 : 15"}, {9, "00 : 09"}, {0, "00 : 00"}, {600, "010 : 00"}};
    for (const auto& c : cases) EXPECT_EQ(UIManagerObject::GiftCountdownText(c.left), c.shown);
}

TEST(Gift, PaysFromFiftyToFiveHundredCoinsAndHidesTheButton) {
    PlayScene s("challange", 2);
    int lowest = 1000, highest = 0;
    for (int i = 0; i < 3000; ++i) {
        int before = PrefsManager::GetCoinsValue();
        s.ui().GiveGiftAfterVideo();
        int paid = PrefsManager::GetCoinsValue() - before;
        ASSERT_EQ(s.Text("GiftAmountText"), std::to_string(paid));
        lowest = std::min(lowest, paid);
        highest = std::max(highest, paid);
    }
    EXPECT_EQ(lowest, 50);
    EXPECT_EQ(highest, 500);
    EXPECT_TRUE(s.Shown("GiftCongratsPanel"));
    EXPECT_FALSE(s.Shown("GiftButton"));
    EXPECT_EQ(s.Designs("Rewarded_ADGift_GameplayShown"), 3000);
}

TEST(Gift, WaitsWholeSecondsOfWallClockThenShowsTheButtonForItsTime) {
    PlayScene s("challange", 2);
    s.StartPlaying();
    s.ui().giftTime = 3;
    double start = s.app.time().realtimeSinceStartup;
    s.ui().StartGiftVideo(2.9f);
    ASSERT_TRUE(s.Until([&] { return s.ui()._startGiftTimer; }, 5));
    EXPECT_NEAR(s.app.time().realtimeSinceStartup - start, 2.0, 0.05);
    s.Frames(2);
    EXPECT_TRUE(s.Shown("GiftButton"));
    EXPECT_EQ(s.Text("GiftTimeText"), "00 : 02");
    s.GameSeconds(3.1);
    EXPECT_FALSE(s.Shown("GiftButton"));
}

TEST(PauseMenu, FreezesTimeATenthOfASecondLaterAndSilences) {
    PlayScene s("challange", 2);
    s.StartPlaying();
    PrefsManager::SetSound(0.7f);
    s.ui().ShowPauseMenu();
    EXPECT_TRUE(s.Shown("PauseMenu"));
    EXPECT_EQ(eng::AudioListener::volume(), 0);
    EXPECT_FALSE(s.Shown("RCC_Canvas"));
    s.GameSeconds(0.05);
    EXPECT_EQ(s.timeScale(), 1);
    s.GameSeconds(0.06);
    EXPECT_EQ(s.timeScale(), 0);
    s.ui().HidePauseMenu();
    EXPECT_EQ(s.timeScale(), 1);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.7f);
    EXPECT_TRUE(s.Shown("RCC_Canvas"));
}

TEST(PauseMenu, ClosedWithinItsFirstTenthTheGameIsNotFrozenAfterwards) {
    PlayScene s("challange", 2);
    s.StartPlaying();
    s.ui().ShowPauseMenu();
    s.GameSeconds(0.03);
    s.ui().HidePauseMenu();
    s.GameSeconds(0.2);
    EXPECT_EQ(s.timeScale(), 1);
}

}  // namespace
