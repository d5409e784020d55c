/*
 * Starts tweens on a scene object, steps the application and checks where the object ends up, how
 * often completion is reported and when a tween stops. The application's TweenRunner holds the
 * running tweens, and its count shows whether any are left. Handles report on a single tween,
 * while Cancel and IsTweening go by the target object.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/Tween.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

using namespace eng;

namespace {
struct TweenFixture : SceneFixture {
    GameObject* go = nullptr;
    void SetUp() override {
        SceneFixture::SetUp();
        go = scene->CreateObject("mover");
    }
    int Active() { return TweenRunner::Of(app).activeCount(); }
};
}  // namespace

TEST_F(TweenFixture, ReachesTargetAtItsDurationAndCompletesOnce) {
    int completed = 0;
    Tween::Move(*go, {10, 0, 0}, 0.5f, Ease::InOutQuad).OnComplete([&] { ++completed; });
    // Stops one frame short: at 29/30 of the time InOutQuad gives 1 - 2 * (1/30)² = 0.998, so x is
    // about 9.98.
    Run(29.0f / 60.0f);
    EXPECT_LT(go->transform().position().x, 10.0f);
    EXPECT_GT(go->transform().position().x, 9.0f);
    EXPECT_EQ(completed, 0);
    app.Step();  // 30 frames = 0.5 s
    EXPECT_EQ(go->transform().position(), (Vec3{10, 0, 0}));
    EXPECT_EQ(completed, 1);
    Run(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Active(), 0);
}

TEST_F(TweenFixture, IgnoreTimeScaleRunsWhileGameTimeIsStopped) {
    float scaled = 0, unscaled = 0;
    Tween::Value(*go, 0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; });
    Tween::Value(*go, 0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; }).SetIgnoreTimeScale();
    app.time().timeScale = 0;
    Run(1.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    app.time().timeScale = 1;
    // The scaled tween used up none of its time while the scale was 0, so it still needs its full
    // 0.5 s.
    Run(0.5f);
    EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenFixture, CancelByTargetStopsWithoutCompletion) {
    bool completed = false;
    TweenHandle h = Tween::MoveLocal(*go, {0, 5, 0}, 1.0f).OnComplete([&] { completed = true; });
    Tween::Scale(*go, {2, 2, 2}, 1.0f);
    Run(0.25f);
    float y = go->transform().localPosition().y;
    // The count covers the move and the scale. y was read before the call, so the check below also
    // shows that cancelling neither jumps to the target nor returns to the start.
    EXPECT_EQ(Tween::Cancel(*go), 2);
    Run(1.0f);
    EXPECT_EQ(go->transform().localPosition().y, y);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(Tween::IsTweening(*go));
}

TEST_F(TweenFixture, DestroyedTargetStopsSilently) {
    bool completed = false;
    TweenHandle h = Tween::Move(*go, {3, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    Run(0.1f);
    Destroy(go);
    Run(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(h.IsActive());
    h.SetDelay(1).OnComplete([] {});  // handles outlive their tween safely
    EXPECT_EQ(Active(), 0);
}

TEST_F(TweenFixture, DelayReadsTheStartWhenItBeginsAndYoyoReturns) {
    go->transform().SetPosition({1, 0, 0});
    int completed = 0;
    Tween::Move(*go, {5, 0, 0}, 0.5f).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        ++completed;
    });
    Run(0.25f);
    go->transform().SetPosition({3, 0, 0});  // moved during the delay: the tween starts here
    // The rest of the delay plus the first leg, from 3 to 5.
    Run(0.25f + 0.5f);
    EXPECT_NEAR(go->transform().position().x, 5.0f, 1e-4f);
    // The second leg runs back to the 3 read when the delay ended, not to the 1 from when the
    // tween was made. Completion comes once, after both legs.
    Run(0.5f);
    EXPECT_EQ(go->transform().position(), (Vec3{3, 0, 0}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, RotateAroundTurnsByTheFullAngle) {
    Tween::RotateAround(*go, Vec3::Up(), 450.0f, 1.0f);
    Run(0.5f);
    // Half of 450 degrees. Blending between the start and end orientations would see a turn of
    // just 90 and stand at 45 here.
    EXPECT_NEAR(go->transform().eulerAngles().y, 225.0f, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(go->transform().eulerAngles().y, 90.0f, 0.01f);
}
