// The tutorials of a new player in the play scene: the step tutorial of levels 1 and 3, the
// viewpoint, target hand and attack hint of level 2, skipping, the hint drawer, a kill of the
// crocodile in the middle of a tutorial, and the free-mode tutorial taken out of order, as
// the HUD and the stored profile show them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Data_Vesk.h"
#include "ads/RewardCodes.h"
#include "gameplay/AIShowForAttack.h"
#include "gameplay/PlaySceneFixture.h"
#include "platform/anim/Animator.h"
#include "platform/packages/AnimalController.h"
#include "platform/ui/WidgetQuery.h"
#include "session/QuestContent.h"
#include "support/Sanitizer.h"

namespace {

constexpr double kStepPause = 1.5;  // game seconds from one step's button to the next step

bool Click(PlayScene& s, const std::string& name) {
    std::string why;
    bool ok = eng::ClickWidget(s.app, name, &why);
    EXPECT_TRUE(ok) << name << ": " << why;
    return ok;
}

// The continue offer taken: the video's life refill, then the panel closed and play on.
void Continue(PlayScene& s) {
    Click(s, "FailContinueButton");
    Data_Vesk::AdType() = reward::Continue;
    Data_Vesk::RewardedAdWatched();
    s.ui().HideContinue();
    s.ui().Reset();
    s.Frames(2);
}

// The pointing hand of the target button (set active or not: the button itself is only
// seen near a victim).
bool TargetHand(PlayScene& s) {
    eng::GameObject* button = s.Find("TargetButton");
    eng::Transform* hand = button ? button->transform().Find("Hand") : nullptr;
    EXPECT_TRUE(hand);
    return hand && hand->gameObject().activeSelf();
}

// A mission level played from the moment its statement is closed, with the stored
// mission-tutorial flag `tutorial`.
struct Mission {
    PlayScene s;
    Mission(int level, int tutorial = 0) : s("challange", level) {
        PrefsManager::SetTutorial(tutorial);
        s.StartPlaying();
        s.Frames(2);
    }
    /// The step on show, or -1.
    int StepShown() {
        for (int k = 0; k < 3; ++k)
            if (s.Shown("TutorialStep" + std::to_string(k))) return k;
        return -1;
    }
    std::string StepText(int k) { return s.Text("TutorialStep" + std::to_string(k) + "Text"); }
    /// Presses the step's button and waits the pause before the next one.
    void Next() {
        Click(s, "TutorialOkButton");
        EXPECT_EQ(StepShown(), -1) << "the panel goes between steps";
        s.GameSeconds(kStepPause + 0.05);
    }
    void KillCrocodile() {
        s.lm().selectPlayer->GetComponent<eng::AnimalController>()->Damage(1000, {0, 0, 1});
    }
    void ContinueAfterVideo() { Continue(s); }
};

TEST(MissionTutorial, Level1WalksThroughItsStepsAndStoresNothing) {
    Mission m(1);
    EXPECT_EQ(m.StepShown(), 0);
    EXPECT_EQ(m.StepText(0), "You are starving! Your life bar is almost empty.");
    EXPECT_TRUE(m.s.Shown("TutorialStep0Hand"));
    EXPECT_FALSE(m.s.Shown("Touchpad")) << "no stick until step 2";
    EXPECT_FALSE(m.s.Shown("JumpButton")) << "level 1 is about moving and eating";
    m.Next();
    EXPECT_EQ(m.StepShown(), 1);
    EXPECT_FALSE(m.s.Shown("Touchpad"));
    m.Next();
    EXPECT_EQ(m.StepShown(), 2);
    EXPECT_TRUE(m.s.Shown("Touchpad"));
    Click(m.s, "TutorialOkButton");
    m.s.GameSeconds(3);
    EXPECT_EQ(m.StepShown(), -1);
    EXPECT_FALSE(m.s.Shown("TutorialStepPanel"));
    EXPECT_EQ(PrefsManager::GetTutorial(), 0) << "only level 3 finishes the tutorial";
    // Played again, level 1 starts its steps again.
    m.s.app.scenes().LoadSceneNow(m.s.app.scenes().BuildIndexOf("GamePlay"));
    m.s.StartPlaying();
    m.s.Frames(2);
    EXPECT_EQ(m.StepShown(), 0);
}

TEST(MissionTutorial, Level3ReplaysStepsOneAndTwoAndStoresTheTutorialAsDone) {
    Mission m(3);
    m.s.GameSeconds(1 + kStepPause - 0.1);
    EXPECT_EQ(m.StepShown(), -1) << "a second of play, then the pause";
    m.s.GameSeconds(0.2);
    ASSERT_EQ(m.StepShown(), 1);
    EXPECT_EQ(m.StepText(1),
              "Fishermen run away. When the STRIKE button shows near one, tap it to pounce.");
    m.Next();
    ASSERT_EQ(m.StepShown(), 2);
    EXPECT_EQ(PrefsManager::GetTutorial(), 0);
    Click(m.s, "TutorialOkButton");
    EXPECT_EQ(PrefsManager::GetTutorial(), 1);
    m.s.GameSeconds(3);
    EXPECT_EQ(m.StepShown(), -1);
}

TEST(MissionTutorial, Level2ShowsTheViewpointTheTargetHandAndTheAttackHintNearTheFirstDeer) {
    Mission m(2);
    EXPECT_TRUE(m.s.Shown("ViewpointTutorialView"));
    EXPECT_TRUE(m.s.Shown("TutorialCamera"));
    eng::GameObject* cam = m.s.Find("TutorialCamera");
    eng::GameObject* view = m.s.InLevel("TutorialViewpoint");
    ASSERT_TRUE(cam && view);
    EXPECT_LT(eng::Distance(cam->transform().position(), view->transform().position()), 0.01f);
    EXPECT_FALSE(m.s.Shown("FireEffectButton")) << "level 2 is about the strike";
    EXPECT_TRUE(TargetHand(m.s));
    EXPECT_EQ(m.StepShown(), -1) << "the steps are level 1's and 3's";
    Click(m.s, "TutorialOkButton");
    EXPECT_FALSE(m.s.Shown("ViewpointTutorialView"));
    EXPECT_FALSE(m.s.Shown("TutorialCamera"));
    // The attack hint shows within 10 m of the first deer's place, and goes again farther off.
    eng::Vec3 deer = m.s.InLevel("AttackTutorialPoint")->transform().position();
    eng::Transform& croc = m.s.lm().selectPlayer->transform();
    for (auto [away, shown] : {std::pair{30.0f, false}, {6.0f, true}, {14.0f, false}}) {
        croc.SetPosition(deer + eng::Vec3{away, 0.5f, 0});
        m.s.Frames(3);
        EXPECT_EQ(m.s.Shown("AttackTutorial"), shown) << away << " m";
    }
}

TEST(MissionTutorial, OnceDoneNoLevelShowsAnyOfIt) {
    if (kSanitized)
        GTEST_SKIP() << "three levels that show nothing; the skipping tests end in "
                        "the same state under the sanitizer";
    for (int level : {1, 2, 3}) {
        Mission m(level, 1);
        m.s.GameSeconds(4);
        EXPECT_EQ(m.StepShown(), -1) << level;
        EXPECT_FALSE(m.s.Shown("ViewpointTutorialView")) << level;
        EXPECT_FALSE(TargetHand(m.s)) << level;
        EXPECT_TRUE(m.s.Shown("Touchpad")) << level;
        EXPECT_TRUE(m.s.Shown("FireEffectButton")) << level;
    }
}

// Skipping at any point stores the tutorial as done and gives back what it held back.
TEST(MissionTutorial, SkippingStoresItAsDoneAndRestoresTheControls) {
    struct {
        int level;
        int stepsFirst;  // steps read before skipping
    } cases[] = {{1, 0}, {1, 1}, {2, 0}};
    for (const auto& c : cases) {
        Mission m(c.level);
        for (int k = 0; k < c.stepsFirst; ++k) m.Next();
        Click(m.s, "TutorialSkipButton");
        m.s.GameSeconds(kStepPause + 0.5);
        EXPECT_EQ(PrefsManager::GetTutorial(), 1) << c.level;
        EXPECT_EQ(m.StepShown(), -1) << c.level << " nothing left scheduled";
        EXPECT_FALSE(m.s.Shown("ViewpointTutorialView")) << c.level;
        EXPECT_FALSE(TargetHand(m.s)) << c.level;
        EXPECT_TRUE(m.s.Shown("Touchpad")) << c.level;
        EXPECT_TRUE(m.s.Shown("FireEffectButton")) << c.level;
    }
}

// The crocodile is killed while a step shows, or in the pause before one: the fail panel is
// alone on the screen (the steps go with the controls), the tutorial is not stored, and
// after a continue the tutorial goes on where it was.
TEST(MissionTutorial, AKillOfTheCrocodileInTheMiddleLeavesItWhereItWas) {
    struct {
        int level;
        int stepsFirst;
        bool inThePause;
        int stepAfter;
    } cases[] = {{1, 1, false, 1}, {1, 1, true, 2}, {3, 0, true, 1}};
    for (const auto& c : cases) {
        Mission m(c.level);
        if (c.level == 3) m.s.GameSeconds(1.05);  // the recap has started its pause
        for (int k = 0; k < c.stepsFirst; ++k) m.Next();
        if (c.inThePause && c.level == 1) Click(m.s, "TutorialOkButton");
        m.KillCrocodile();
        ASSERT_TRUE(m.s.Until([&] { return m.s.Shown("LevelFailMenu"); }));
        EXPECT_EQ(m.StepShown(), -1) << c.level;
        EXPECT_FALSE(m.s.Shown("TutorialOkButton"));
        m.ContinueAfterVideo();
        m.s.GameSeconds(kStepPause + 0.1);
        EXPECT_EQ(m.StepShown(), c.stepAfter) << c.level << " after " << c.stepsFirst;
        EXPECT_EQ(PrefsManager::GetTutorial(), 0);
        if (c.level == 1) {
            EXPECT_EQ(m.s.Shown("Touchpad"), c.stepAfter >= 2);
        }
    }
}

TEST(HintDrawer, EachPressOpensOrClosesIt) {
    Mission m(4, 1);
    auto* animator = m.s.Find("HintDrawer")->GetComponent<eng::Animator>();
    for (bool open : {true, false}) {
        Click(m.s, "HintButton");
        m.s.GameSeconds(0.5);
        EXPECT_EQ(animator->GetBool("Open"), open);
        EXPECT_NEAR(m.s.Find("HintDrawer")->transform().localScale().x, open ? 1 : 0, 0.01f);
    }
    EXPECT_EQ(m.s.Text("HintDrawerText"), m.s.intro().Statment);
}

// Free mode from a fresh profile, its statement closed.
struct FreeTutorial {
    PlayScene s{"free", 1};
    FreeTutorial() {
        EXPECT_TRUE(s.Until([&] { return s.Shown("ObjectivePanel"); }));
        s.ui().SkipObjectivePanel();
        EXPECT_TRUE(s.Until([&] { return !s.Shown("LoadingOverlay"); }));
    }
    void Eat() {
        auto* c =
            s.app.scenes().activeScene()->CreateObject("Rabbit")->AddComponent<AIShowForAttack>();
        c->isRabbit = true;
        s.ui().CheckCurrentQuests(*c);
        s.ui().AddExperience(c->experienceAmount);
        s.Frames(1);
    }
    bool ExpBarInPlace() {
        eng::GameObject* bar = s.Find("ExpBarBg");
        return bar && bar->activeInHierarchy() &&
               bar->transform().parent() == &s.Find("RCC_Canvas")->transform();
    }
};

// However the player goes through it, the experience bar and the quest button end up back
// in their places, shown, and the claim finishes the tutorial.
TEST(FreeModeTutorial, TakenInAnyOrderItGivesBackTheBarAndTheQuestButton) {
    const std::vector<std::vector<std::string>> orders = {
        {"eat", "ok", "quests", "claim"},
        {"eat", "ok", "eat", "quests", "claim"},  // a second creature lifts the bar again
        {"eat", "quests", "claim"},               // the quest panel before the explanation
    };
    for (const auto& order : orders) {
        FreeTutorial f;
        for (const std::string& step : order) {
            if (step == "eat") f.Eat();
            if (step == "ok") Click(f.s, "ExpOkayButton");
            if (step == "quests") Click(f.s, "QuestButton");
            if (step == "claim") Click(f.s, "ClaimButton0");
        }
        EXPECT_EQ(PrefsManager::FreeModeTutorialDone(), 1) << order.size();
        Click(f.s, "QuestCloseButton");
        f.s.Frames(2);
        EXPECT_TRUE(f.ExpBarInPlace()) << order.size();
        EXPECT_TRUE(f.s.Shown("QuestButton")) << order.size();
        f.Eat();
        EXPECT_FALSE(f.s.Shown("FreeModeTutorial")) << "done: no overlay any more";
    }
}

TEST(FreeModeTutorial, SkippingStoresItAndGivesSlotZeroARealQuest) {
    for (bool afterOk : {false, true}) {
        FreeTutorial f;
        f.Eat();
        if (afterOk) Click(f.s, "ExpOkayButton");
        Click(f.s, "FreeTutorialSkipButton");
        EXPECT_EQ(PrefsManager::FreeModeTutorialDone(), 1);
        EXPECT_FALSE(f.s.Shown("FreeModeTutorial"));
        EXPECT_TRUE(f.ExpBarInPlace());
        EXPECT_TRUE(f.s.Shown("QuestButton"));
        EXPECT_GE(PrefsManager::GetCurrentQuest(0), 0);
        Click(f.s, "QuestButton");
        EXPECT_NE(f.s.Text("QuestInfo0"), QuestContent::Current().tutorialQuest.questInfo);
        EXPECT_TRUE(f.s.Shown("QuestCloseButton"));
    }
}

TEST(FreeModeTutorial, AKillOfTheCrocodileDuringTheExplanationKeepsItForTheContinue) {
    FreeTutorial f;
    f.Eat();
    ASSERT_TRUE(f.s.Shown("ExpPopUp"));
    f.s.lm().selectPlayer->GetComponent<eng::AnimalController>()->Damage(1000, {0, 0, 1});
    ASSERT_TRUE(f.s.Until([&] { return f.s.Shown("LevelFailMenu"); }));
    EXPECT_FALSE(f.s.Shown("ExpPopUp"));
    EXPECT_EQ(PrefsManager::FreeModeTutorialDone(), 0);
    Continue(f.s);
    EXPECT_TRUE(f.s.Shown("ExpPopUp"));
    Click(f.s, "ExpOkayButton");
    Click(f.s, "QuestButton");
    Click(f.s, "ClaimButton0");
    EXPECT_EQ(PrefsManager::FreeModeTutorialDone(), 1);
}

}  // namespace
