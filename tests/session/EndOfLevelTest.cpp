// The end of a level: delayed panels shown once, their analytics by mode, delays that wait
// for play to resume, the reason texts, and the buttons that leave the level.
#include <gtest/gtest.h>

#include "gameplay/PlaySceneFixture.h"
#include "gameplay/PredatorInput.h"
#include "platform/input/Input.h"
#include "platform/packages/AnimalController.h"

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own scene of level
// 3 and once-only flags from one test cannot reach the next.
struct EndOfMission : ::testing::Test {
    PlayScene s{"challange", 3};
    void SetUp() override { s.StartPlaying(); }
};

// The first request is due at 7 s. The second comes at 1 s with a delay of 5 s, so it is due at 6
// s and overtakes the first. The checks fall just before 6 s, just after it, and beyond 7 s, where
// the older request must add neither a panel nor a second set of events.
TEST_F(EndOfMission, TwoWinsASecondApartShowOnePanelAndOneSetOfEvents) {
    s.ui().ShowLevelCompleteAfter(7);
    EXPECT_FALSE(s.Shown("RCC_Canvas"));
    // The banner a wall-clock second after the first request.
    s.RealSeconds(0.95);
    EXPECT_FALSE(s.Shown("CompleteText"));
    s.RealSeconds(0.05);
    s.ui().ShowLevelCompleteAfter(5);
    EXPECT_TRUE(s.Until([&] { return s.Shown("CompleteText"); }, 0.1));
    s.GameSeconds(4.8);
    EXPECT_FALSE(s.Shown("LevelCompleteMenu"));
    s.GameSeconds(0.2);  // the second request comes due first
    EXPECT_TRUE(s.Shown("LevelCompleteMenu"));
    EXPECT_FALSE(s.Shown("CompleteText"));
    EXPECT_EQ(s.timeScale(), 1);  // the panel's own component takes over
    s.GameSeconds(3);             // past the first request too
    EXPECT_EQ(s.Progressions("Complete"), 1);
    EXPECT_EQ(s.Designs("CareerMode_Complete_level_3"), 1);
}

// Reset hides the panel and starts time again but does not permit another fail, so the second
// request passes its 2 s delay without a panel or an event.
TEST_F(EndOfMission, ASecondFailAfterResetShowsNothing) {
    s.ui().ShowLevelFailAfter(2, "first reason");
    s.GameSeconds(2.1);
    EXPECT_TRUE(s.Shown("LevelFailMenu"));
    EXPECT_EQ(s.timeScale(), 0);
    s.ui().Reset();
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    EXPECT_EQ(s.timeScale(), 1);
    EXPECT_TRUE(s.Shown("RCC_Canvas")) << "play goes on with its controls";
    s.ui().ShowLevelFailAfter(2, "second reason");
    s.GameSeconds(3);
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    EXPECT_EQ(s.Progressions("Fail"), 1);
    EXPECT_EQ(s.Designs("SendFailEvent"), 1);
}

// The first request is due at 2 s and the second, made at 1 s, at 3 s. At 2.1 s only the first has
// come due, yet the panel carries the second text: the reason is replaced when a request is made,
// not when its delay ends.
TEST_F(EndOfMission, TheFailPanelShowsTheReasonOfTheLastRequestBeforeIt) {
    PrefsManager::SetCoinsValue(321);
    s.ui().ShowLevelFailAfter(2, "first reason");
    s.GameSeconds(1);
    s.ui().ShowLevelFailAfter(2, "Beware Of Other Animals");
    s.GameSeconds(1.1);
    EXPECT_EQ(s.Text("LevelfailSetment"), "Beware Of Other Animals");
    const eng::AnalyticsEvent* report = nullptr;
    // The loop keeps a pointer into the recorded events, so no frame may run between here and the
    // comparison, as a new event could move them.
    for (const auto& e : s.analytics().events())
        if (e.name == "SendFailEvent") report = &e;
    ASSERT_NE(report, nullptr);
    using P = std::pair<std::string, std::string>;
    // Parameters are compared as an ordered list, so their order counts as well as their values.
    // The score is the stored coin total of 321 set above.
    EXPECT_EQ(report->params, (std::vector<P>{{"LevelNo", "Level 3"},
                                              {"Score", "321"},
                                              {"Reason", "Beware Of Other Animals"}}));
}

TEST_F(EndOfMission, DelaysAskedForWhileTimeStandsFireOnlyAfterPlayResumes) {
    s.ui().ShowPauseMenu();
    // The menu stops time only after a short delay, so the test lets that pass and confirms the
    // zero scale before asking for any panel.
    s.GameSeconds(0.2);
    ASSERT_EQ(s.timeScale(), 0);
    s.ui().ShowLevelFailAfter(0.5f, "Crashed!!! \n Drive carefully.");
    s.ui().ShowLevelCompleteAfter(0.6f);
    s.RealSeconds(3);
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    EXPECT_FALSE(s.Shown("LevelCompleteMenu"));
    s.ui().HidePauseMenu();
    // Both delays, 0.5 s and 0.6 s, run out within these 0.7 s. The fail comes due first but must
    // give way, because the win had already been requested.
    s.GameSeconds(0.7);
    EXPECT_TRUE(s.Shown("LevelCompleteMenu"));
    // The win, asked for before the fail came due, ends the level alone.
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    EXPECT_EQ(s.Designs("SendFailEvent"), 0);
}

// The level ends within the pause menu's first 0.1 s, under the menu: closing the menu does
// not bring play back.
TEST(EndOfLevelUnderThePauseMenu, ClosingTheMenuLeavesTheLevelEnded) {
    // A fresh scene for each outcome is needed because the first ending would block the second.
    for (bool won : {false, true}) {
        PlayScene s("challange", 3);
        s.StartPlaying();
        s.ui().ShowPauseMenu();
        if (won)
            s.ui().ShowLevelCompleteAfter(0.05f);
        else
            s.ui().ShowLevelFailAfter(0.05f, "Beware Of Other Animals");
        // The ending falls due at 0.05 s, before the menu has stopped time, and the remaining wait
        // carries the run past the menu's own 0.1 s step.
        s.GameSeconds(0.2);
        s.ui().HidePauseMenu();
        EXPECT_FALSE(s.Shown("PauseMenu")) << won;
        EXPECT_FALSE(s.Shown("RCC_Canvas")) << won;
        EXPECT_EQ(s.Shown("LevelFailMenu"), !won);
        EXPECT_EQ(s.Shown("LevelCompleteMenu"), won);
        EXPECT_EQ(s.timeScale(), won ? 1 : 0) << "the fail panel keeps time stopped";
    }
}

// Won one step from starving, the forward key held on: the panel comes, the crocodile goes,
// and no fail follows however long the panel stays.
TEST_F(EndOfMission, AWonLevelCannotFailAfterwards) {
    eng::GameObject* player = s.lm().selectPlayer.Get();
    auto* input = player->GetComponent<PredatorInput>();
    auto* animal = player->GetComponent<eng::AnimalController>();
    // With so little life left and the forward axis held, play that went on would soon starve the
    // animal. The win request itself must therefore cut off input and hunger, well before its
    // panel appears 5 s later.
    animal->life = 0.3f;
    input->healthMultiplaxer = 1;
    s.ui().ShowLevelCompleteAfter(5);
    eng::Input::Get().HoldAxis("Vertical", 1);
    eng::Vec3 from = player->transform().position();
    s.GameSeconds(4.9);
    EXPECT_FALSE(s.Shown("LevelCompleteMenu"));
    EXPECT_NEAR(eng::Distance(player->transform().position(), from), 0, 0.05f)
        << "the keyboard no longer drives it";
    // This brings the total to 5.1 s, just past the 5 s delay.
    s.GameSeconds(0.2);
    EXPECT_TRUE(s.Shown("LevelCompleteMenu"));
    EXPECT_FALSE(player->activeSelf());
    s.GameSeconds(20);
    eng::Input::Get().ReleaseAxis("Vertical");
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    EXPECT_GT(animal->life, 0);
    EXPECT_EQ(s.Progressions("Fail"), 0);
    EXPECT_EQ(s.Designs("SendFailEvent"), 0);
    EXPECT_EQ(s.Progressions("Complete"), 1);
}

TEST_F(EndOfMission, ReasonTextsReachThePanelExactly) {
    const char* reasons[] = {"Oh no Time up !", "Crashed!!! \n Drive carefully.",
                             "Drive carefully Dont Let Crocodile fall down.",
                             "Beware of health  you are out of food ", "Beware Of Other Animals"};
    // The texts are compared character for character, including the double spaces and the line
    // break, so tidying them in the game breaks this test. Reset closes each panel before the next
    // reason is tried.
    for (const char* reason : reasons) {
        s.ui()._failedFnCalled = false;  // one panel per session; the test reopens it
        s.ui().ShowLevelFailAfter(0, reason);
        s.Frames(1);
        EXPECT_EQ(s.Text("LevelfailSetment"), reason);
        s.ui().Reset();
    }
}

// The dialog stops time as the fail panel does, but it does not count as a failed level and
// reports no fail progression.
TEST_F(EndOfMission, TheTimeUpDialogStopsTimeWithoutAGuardOrEvents) {
    s.ui().ShowTimeUpAfter(0.5f);
    s.GameSeconds(0.6);
    EXPECT_TRUE(s.Shown("TimeupsDialog"));
    EXPECT_EQ(s.timeScale(), 0);
    EXPECT_EQ(s.Progressions("Fail"), 0);
}

// The expected names for one mode. The free mode's fail event ends without a number, while its
// progression name still carries the level.
struct ModeCase {
    const char* mode;
    const char* failEvent;
    const char* progression;
};

TEST(EndOfLevelEvents, NameTheModeAndLevel) {
    const ModeCase cases[] = {
        {"challange", "CareerMode_Failed_level_5", "Mode challange Level 5"},
        {"DestructionMode", "DestructionMode_Failed_level_5", "Mode DestructionMode Level 5"},
        {"free", "FreeModeNew_Failed_level_", "Mode free Level 5"},
    };
    for (const ModeCase& c : cases) {
        PlayScene s(c.mode, 5);
        // Calling the fail directly skips the delay and the reason, leaving only the names to
        // check.
        s.ui().LevelFail();
        EXPECT_EQ(s.Designs(c.failEvent), 1) << c.mode;
        int fails = 0;
        for (const auto& e : s.analytics().events())
            fails += e.kind == eng::AnalyticsEvent::Kind::Progression && e.status == "Fail" &&
                     e.name == c.progression;
        EXPECT_EQ(fails, 1) << c.mode;
    }
}

// One way out of the level: the handler to call, the scene it must load and the time scale
// expected right after the call.
struct LeaveCase {
    void (UIManagerObject::*button)();
    const char* scene;
    float timeScale;
};

TEST(LeavingTheLevel, LoadsThroughTheLoadingScreenAtTheButtonsTimeScale) {
    const LeaveCase cases[] = {{&UIManagerObject::ReplayButtonEvent, "GamePlay", 1},
                               {&UIManagerObject::RedirectHome, "MenuScene", 1},
                               {&UIManagerObject::RedirectToHome, "MenuScene", 0}};
    for (const LeaveCase& c : cases) {
        PlayScene s("challange", 2);
        // Cleared first so that the 1 read at the end can only have been written during this run.
        PrefsManager::SetFirstTimeGame(0);
        // The reference turns empty once the old scene's manager is destroyed, which is how the
        // wait below knows that the scene has really been replaced. The last case also shows that
        // loading finishes with the time scale at 0.
        eng::Ref<UIManagerObject> ui = &s.ui();
        (ui.Get()->*c.button)();
        EXPECT_TRUE(s.Shown("LoadingPanel")) << c.scene;
        EXPECT_EQ(s.timeScale(), c.timeScale) << c.scene;
        ASSERT_TRUE(s.Until([&] { return !ui; }, 10));  // the old scene is gone
        s.Frames(2);
        EXPECT_EQ(s.app.scenes().activeScene()->name(), c.scene);
        EXPECT_EQ(PrefsManager::GetFirstTimeGame(), 1) << c.scene;  // every session sets it
    }
}

}  // namespace
