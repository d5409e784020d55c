// The level-complete panel as a player meets it: the reward counted up in 30 steps with the
// remainder last, paid once with the coins picked up, the multiplier video, which track's
// lock moves, Next hidden on the last level of a track, and the buttons that leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Data_Vesk.h"
#include "gameplay/PlaySceneFixture.h"
#include "platform/anim/Animation.h"
#include "platform/ui/WidgetQuery.h"
#include "session/LevelCompleteScript.h"
#include "session/MoneyCounterAdd.h"
#include "session/RewardMultiplierPinScript.h"

namespace {

// Brings a scene to the point where the level can be won. Extra offers are used up first, as
// otherwise an offer screen would hold back the count-up. The mode and the track are set
// separately, so a test can combine them freely.
struct Won {
    PlayScene s;
    Won(const char* mode, int level, int track) : s(mode, level) {
        PrefsManager::SetLevelMode(track);
        PlayScene::TakeEveryExtraOffer();  // the coin screen at once
        if (std::string(mode) != "DestructionMode") {
            s.StartPlaying();
            return;
        }
        // The destruction mode opens with its own objective panel, which has to be on screen
        // before it can be skipped.
        EXPECT_TRUE(s.Until([&] { return s.Shown("DestructionObjectivePanel"); }));
        s.ui().SkipObjectivePanel();
    }
    // Changes the reward of the level being played. Levels count from 1 and the list from 0. Call
    // it before the panel opens, as the payment is made then.
    void SetReward(int coins) {
        s.lm().reward[static_cast<size_t>(PrefsManager::GetCurrentLevel() - 1)] = coins;
    }
    LevelCompleteScript& panel() { return *LevelCompleteScript::instance(); }
    MoneyCounterAdd& counter() { return *panel().GetComponent<MoneyCounterAdd>(); }
    /// The amounts the reward text shows, in order, until the panel's buttons appear.
    std::vector<std::string> CountUp() {
        std::vector<std::string> shown;
        // Each poll reads the text before it looks for the buttons, so the final amount is
        // recorded even if both appear in the same frame. Repeated readings of one amount are
        // stored once.
        s.Until([&] {
            std::string t = s.Text("RewardMoneyText");
            if (shown.empty() || shown.back() != t) shown.push_back(t);
            return s.Shown("AllButton");
        });
        return shown;
    }
};

// Builds the texts expected from a count-up, leaving out repeats as CountUp does. Step 3 with a
// total of 95 gives 0, 3, 6 and so on to 90, then 95. Step 0 with a total of 20 gives just 0 and
// 20.
std::vector<std::string> Steps(int step, int last) {
    std::vector<std::string> v{"0"};
    for (int i = 1; i <= 30; ++i)
        if (v.back() != std::to_string(step * i)) v.push_back(std::to_string(step * i));
    if (v.back() != std::to_string(last)) v.push_back(std::to_string(last));
    return v;
}

// The step is the reward divided by 30 and rounded down: 95 gives 3 with 5 left over, and 20 gives
// 0, so the whole amount arrives in the final jump.
TEST(LevelComplete, CountsTheRewardUpInThirtyStepsThenTheRemainder) {
    struct {
        int reward, step;
    } cases[] = {{95, 3}, {20, 0}};
    for (const auto& c : cases) {
        Won w("challange", 2, 0);
        w.SetReward(c.reward);
        w.s.ui().ShowLevelComplete();
        EXPECT_EQ(w.CountUp(), Steps(c.step, c.reward)) << c.reward;
        EXPECT_EQ(w.s.timeScale(), 0) << "the count-up ends with play stopped";
        EXPECT_EQ(w.s.Designs("SendCompleteEvent"), 1);
    }
}

TEST(LevelComplete, PaysRewardAndPickedUpCoinsOnceAndTheMultiplierVideoPaysMore) {
    Won w("challange", 4, 0);
    PrefsManager::SetCoinsValue(1000);
    w.SetReward(200);
    w.s.lm().coinsCounter = 30;
    w.s.ui().ShowLevelComplete();
    w.s.ui().ShowLevelComplete();  // a second win report changes nothing
    w.s.Frames(2);
    // 1000 held, 200 reward and 30 picked up make 1230. The payment is complete before the
    // count-up has finished on screen.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1230);
    ASSERT_TRUE(w.s.Until([&] { return w.s.Text("MultiplyRewardText") != ""; }, 5))
        << "the swinging pin offers a multiple";
    w.CountUp();
    ASSERT_TRUE(eng::ClickWidget(w.s.app, "DoubleRewardButton", nullptr));
    EXPECT_EQ(Data_Vesk::AdType(), 5);
    EXPECT_EQ(w.s.Designs("Rewarded_ADGameplay5xGameRequested"), 1);
    // Where the pin stops depends on timing, so the multiple is read back here and only its
    // agreement with the text is checked.
    int m = w.panel().multipliedReward;
    EXPECT_EQ(w.s.Text("MultiplyRewardText"), std::to_string(200 * m));
    w.s.RealSeconds(3);
    EXPECT_EQ(w.panel().multipliedReward, m) << "the pin stopped where it was";
    // The pin stops over the x5 zone:
    w.panel().pinAnim->GetComponent<RewardMultiplierPinScript>()->MultiplierAmount(5);
    EXPECT_EQ(w.s.Text("MultiplyRewardText"), "1000");
    w.counter().DoubleReward();  // what the reward for code 5 calls
    // The video adds 5 x 200 = 1000 to the 1230 already paid. The picked-up coins are not
    // multiplied.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2230) << "(1 + 5) x 200 in all, plus the 30";
    EXPECT_FALSE(w.s.Shown("DoubleRewardButton"));
    std::vector<std::string> shown;
    w.s.Until(
        [&] {
            std::string t = w.s.Text("RewardMoneyText");
            if (shown.empty() || shown.back() != t) shown.push_back(t);
            return t == "1000";
        },
        5);
    // 1000 over 30 steps gives 33 a step, so the count reaches 990 and the last jump adds 10.
    std::vector<std::string> again = Steps(33, 1000);
    again.erase(again.begin());  // the first step shows at once
    EXPECT_EQ(shown, again) << "counted from 0 again";
    EXPECT_EQ(w.s.Designs("Rewarded_ADGameplay5xGameShown"), 1);
}

// A win moves a lock only when the level played is the newest one open on its track. Level 1 with
// the lock at 1 moves it to 2, while level 3 with the lock at 7 leaves it alone. The last row has
// level and lock equal, so there it is the track alone that prevents the unlock.
TEST(LevelComplete, UnlocksTheNextLevelOfThePlayedTrackOnly) {
    struct {
        const char* mode;
        int level, track, missionLock, destructionLock;
        int missionAfter, destructionAfter;
    } cases[] = {
        {"challange", 1, 0, 1, 1, 2, 1},        // first win of the missions
        {"challange", 3, 0, 7, 1, 7, 1},        // a replayed level moves nothing
        {"DestructionMode", 1, 1, 1, 1, 1, 2},  // the destruction track, not the missions
        {"challange", 2, 2, 2, 2, 2, 2},        // the third track unlocks nothing
    };
    for (const auto& c : cases) {
        Won w(c.mode, c.level, c.track);
        PrefsManager::SetLevelLocking(c.missionLock);
        PrefsManager::SetDestructionLevelLocking(c.destructionLock);
        w.s.ui().ShowLevelComplete();
        w.s.Frames(1);
        EXPECT_EQ(PrefsManager::GetLevelLocking(), c.missionAfter) << c.mode << c.level;
        EXPECT_EQ(PrefsManager::GetDestructionLevelLocking(), c.destructionAfter)
            << c.mode << c.level;
    }
}

TEST(LevelComplete, TheLastLevelOfEachTrackHasNoNext) {
    struct {
        const char* mode;
        int level;
        bool next;
    } cases[] = {{"challange", 20, false},
                 {"challange", 19, true},
                 {"DestructionMode", 10, false},
                 {"DestructionMode", 9, true}};
    for (const auto& c : cases) {
        // The track is 0 in every row, so the limit of 20 or 10 levels has to follow from the
        // mode.
        Won w(c.mode, c.level, 0);
        w.s.ui().ShowLevelComplete();
        w.CountUp();
        EXPECT_EQ(w.s.Shown("NextButton"), c.next) << c.mode << c.level;
        EXPECT_TRUE(w.s.Shown("CompleteHomeButton"));
        EXPECT_NE(w.s.Text("TimeToCompleteLevel"), "00:00") << "the stopwatch ran";
    }
}

TEST(LevelComplete, NextStoresTheNextLevelButAOnePlayLevelGoesBackToTheList) {
    for (bool trial : {false, true}) {
        Won w("challange", 5, 0);
        PrefsManager::SetLevelLocking(5);
        // This flag marks a level opened for a single play. Pressing Next must clear it, or it
        // would still be set for the level played after.
        LevelManger::TempLevel() = trial;
        w.s.ui().ShowLevelComplete();
        w.CountUp();
        ASSERT_TRUE(eng::ClickWidget(w.s.app, "NextButton", nullptr));
        EXPECT_FALSE(LevelManger::TempLevel());
        // An ordinary win moves both the current level and the lock from 5 to 6. A one-play win
        // leaves both at 5, although level 5 equals the lock and would otherwise open the next
        // one. Both cases end in the menu scene.
        EXPECT_EQ(PrefsManager::GetCurrentLevel(), trial ? 5 : 6) << trial;
        EXPECT_EQ(PrefsManager::GetLevelLocking(), trial ? 5 : 6) << trial;
        EXPECT_EQ(PrefsManager::GetComeForSelection(), trial ? 0 : 1) << trial;
        EXPECT_EQ(w.s.timeScale(), 1);
        ASSERT_TRUE(
            w.s.Until([&] { return w.s.app.scenes().activeScene()->name() == "MenuScene"; }, 10));
    }
}

TEST(LevelComplete, ReplayPlaysTheSameLevelAgainAndTheNextPanelClearsTheFlag) {
    Won w("challange", 3, 0);
    w.s.ui().ShowLevelComplete();
    w.CountUp();
    ASSERT_TRUE(eng::ClickWidget(w.s.app, "CompleteReplayButton", nullptr));
    // The flag outlives the scene change: the replay click sets it, and it stays set until the
    // panel of the replayed level opens.
    EXPECT_TRUE(LevelCompleteScript::oneTimeInstantiate());
    ASSERT_TRUE(w.s.Until(
        [&] {
            return UIManagerObject::instance() != nullptr &&
                   LevelManger::instance()->CurrentLevelIntro;
        },
        10));
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 3);
    // The reloaded level starts behind its statement again, so play has to be started a second
    // time before it can be won.
    w.s.StartPlaying();
    w.s.ui().ShowLevelComplete();
    w.s.Frames(2);
    EXPECT_FALSE(LevelCompleteScript::oneTimeInstantiate());
}

}  // namespace
