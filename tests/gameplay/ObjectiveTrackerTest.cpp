// The objective tracker on authored levels: kill counting and the single completion request,
// the flash between objectives, what Progressed does by mode, the report of a kill that comes
// too early, and the checkpoint trigger with a moving body.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "gameplay/Progressed.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Image.h"

namespace {

// Level 2: kill 3 deer. Level 20: kill 6, reach the temple, kill 2. Level 4: 3 checkpoints.
constexpr int kThreeDeer = 2, kSwampKing = 20, kRiverRun = 4;

TEST(KillObjective, CountsDownAndAsksForTheLevelCompleteOnceFiveSecondsAfterTheLastKill) {
    PlayScene s("challange", kThreeDeer);
    s.StartPlaying();
    EXPECT_EQ(s.Text("EnemyText"), "3");
    EXPECT_TRUE(s.Shown("EnemyCounterPanel"));
    // Each kill rewrites the counter at once. The third one empties it, moves Progress from 0 to 1
    // and starts the delay before the level-complete menu.
    for (const char* left : {"2", "1", "0"}) {
        s.tracker().EnemyKilled();
        EXPECT_EQ(s.Text("EnemyText"), left);
    }
    s.tracker().EnemyKilled();  // past the last objective: nothing changes
    EXPECT_EQ(s.Text("EnemyText"), "0");
    EXPECT_EQ(s.tracker().Progress, 1);
    // The waits of 4.9 s and 0.2 s bracket the 5 s delay from both sides.
    s.GameSeconds(4.9);
    EXPECT_FALSE(s.Shown("LevelCompleteMenu"));
    s.GameSeconds(0.2);
    EXPECT_TRUE(s.Shown("LevelCompleteMenu"));
    s.GameSeconds(6);
    EXPECT_EQ(s.Progressions("Complete"), 1);
    EXPECT_EQ(s.Designs("CareerMode_Complete_level_2"), 1);
}

TEST(KillObjective, WithoutAssociatedObjectsHidesTheEnemyCounter) {
    PlayScene s("challange", kThreeDeer);
    // Emptied before StartPlaying, so that the tracker receives a first objective that has no
    // associated objects.
    s.intro().LevelProperties.All[0].AsociatedObjects.clear();
    s.StartPlaying();
    EXPECT_FALSE(s.Shown("EnemyCounterPanel"));
}

// The hunter killed 0.2 s after the temple, before the flash peaks, is one of the two.
TEST(Flash, AKillDuringTheFlashCountsAgainstTheObjectiveItStarts) {
    PlayScene s("challange", kSwampKing);
    s.StartPlaying();
    // Six kills finish the first objective, which raises Progress to 1 and starts a flash. That
    // flash must end before the temple is reported, or the checks below could read the state of
    // the wrong one.
    for (int i = 0; i < 6; ++i) s.tracker().EnemyKilled();
    EXPECT_EQ(s.tracker().Progress, 1);
    EXPECT_TRUE(s.Shown("FlashImage"));
    ASSERT_TRUE(s.Until([&] { return !s.tracker().fading; }));
    s.tracker().Progressed();  // the temple
    EXPECT_EQ(s.tracker().Progress, 2);
    // The new count of 2 is in place as soon as Progressed returns, not at the peak of the flash.
    // A kill made while the flash is still rising therefore has a count to lower: 2 becomes 1.
    EXPECT_EQ(s.tracker().Enemies, 2);
    s.GameSeconds(0.2);
    ASSERT_TRUE(s.tracker().fadeIn);
    s.tracker().EnemyKilled();
    EXPECT_EQ(s.tracker().Enemies, 1);
    EXPECT_EQ(s.Text("EnemyText"), "1");
    // The turn from fadeIn to fadeOut marks the peak, so the alpha is read on the first frame
    // after the image has stopped brightening.
    ASSERT_TRUE(s.Until([&] { return s.tracker().fadeOut; }, 5));
    EXPECT_GE(s.tracker().toFade->color().a, 0.4f);
    ASSERT_TRUE(s.Until([&] { return !s.Shown("FlashImage"); }, 5));
    EXPECT_EQ(s.tracker().Enemies, 1) << "the peak of the flash does not take the count again";
    EXPECT_FALSE(s.ui().IsInvoking(&UIManagerObject::ShowLevelComplete));
    // The second kill empties the last objective, and only now is the level-complete call pending.
    s.tracker().EnemyKilled();
    EXPECT_EQ(s.Text("EnemyText"), "0");
    EXPECT_TRUE(s.ui().IsInvoking(&UIManagerObject::ShowLevelComplete));
}

TEST(Progressed, DoesNothingInFreeAndDestructionMode) {
    for (const char* mode : {"free", "DestructionMode"}) {
        PlayScene s(mode, kRiverRun);
        s.RealSeconds(8);  // past any intro and statement
        // Neither the count of objectives nor the pending calls may change here, so both are
        // checked after the call.
        s.tracker().Progressed();
        EXPECT_EQ(s.tracker().Progress, 0) << mode;
        EXPECT_FALSE(s.ui().IsInvoking(&UIManagerObject::ShowLevelComplete)) << mode;
    }
}

TEST(Progressed, AfterTheLastObjectiveAsksAgainOnEveryCall) {
    PlayScene s("challange", kRiverRun);
    s.StartPlaying();
    // One call for each of the three checkpoints. The last one schedules the menu, here after 7 s
    // and not the 5 s of the kill level, and the waits of 6.9 s and 0.2 s bracket that delay.
    for (int i = 0; i < 3; ++i) s.tracker().Progressed();
    EXPECT_TRUE(s.ui().IsInvoking(&UIManagerObject::ShowLevelComplete));
    s.GameSeconds(6.9);
    EXPECT_FALSE(s.Shown("LevelCompleteMenu")) << "7 s after the last checkpoint";
    s.GameSeconds(0.2);
    EXPECT_TRUE(s.Shown("LevelCompleteMenu"));
    EXPECT_FALSE(s.ui().IsInvoking(&UIManagerObject::ShowLevelComplete));
    // The pending call was used up when the menu opened. A further Progressed, with all objectives
    // already done, schedules it anew, so callers must not count on the tracker to ignore late
    // calls.
    s.tracker().Progressed();
    EXPECT_TRUE(s.ui().IsInvoking(&UIManagerObject::ShowLevelComplete));
}

TEST(EnemyKilled, BeforeTheHandOverReportsAnErrorAndTheHandOverStartsClean) {
    PlayScene s("challange", kThreeDeer);
    // A single frame is too short for the intro to hand the level record over, and the assertion
    // below makes sure of it before the early kill.
    s.Frames(1);
    ASSERT_FALSE(s.tracker().Started);
    s.tracker().EnemyKilled();
    const auto& events = s.analytics().events();
    ASSERT_FALSE(events.empty());
    const eng::AnalyticsEvent& e = events.back();
    EXPECT_EQ(e.kind, eng::AnalyticsEvent::Kind::Error);
    EXPECT_EQ(e.status, "Error");
    EXPECT_EQ(e.name, "Level record is missing. Progress is 0 CurrentLevel 1");
    EXPECT_EQ(s.tracker().Enemies, 0) << "never below zero";
    // The hand-over sets the count afresh. The early kill is not subtracted later, so the level
    // starts with the full 3.
    s.StartPlaying();
    EXPECT_EQ(s.tracker().Enemies, 3);
    EXPECT_EQ(s.tracker().Progress, 0);
}

// A body tagged as the player, moved by the test from one fixed step to the next.
eng::GameObject* Walker(PlayScene& s, eng::Vec3 at) {
    eng::GameObject* go = s.app.scenes().activeScene()->CreateObject("Walker");
    go->SetTag("Player");
    go->transform().SetPosition(at);
    // Kinematic, so that gravity does not move the body between the positions the test gives it.
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
    return go;
}

TEST(Checkpoint, CountsTheFirstEntryOnlyAndOnlyTheCurrentOneIsThere) {
    PlayScene s("challange", kRiverRun);
    s.StartPlaying();
    eng::GameObject* first = s.InLevel("Checkpoints/Checkpoint1");
    eng::GameObject* second = s.InLevel("Checkpoints/Checkpoint2");
    s.Frames(2);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_FALSE(second->activeInHierarchy());
    // Thirty units off, the walker starts outside the trigger. The frames spent there make the
    // later move a real entry, and not a body that was inside from the beginning.
    eng::Vec3 away = first->transform().position() + eng::Vec3{0, 0, -30};
    eng::GameObject* walker = Walker(s, away);
    s.Frames(3);
    walker->transform().SetPosition(first->transform().position());
    s.Frames(3);
    EXPECT_EQ(s.tracker().Progress, 1);
    // Leaving and coming back produces a second entry. Progress must stay at 1, as a second count
    // would skip Checkpoint2 without the player having been there.
    walker->transform().SetPosition(away);
    s.Frames(3);
    first->SetActive(true);  // even shown again, it was reached once
    walker->transform().SetPosition(first->transform().position());
    s.Frames(3);
    EXPECT_EQ(s.tracker().Progress, 1);
    EXPECT_TRUE(second->activeInHierarchy());
}

}  // namespace
