// Slow motion changes at a rate of real time, whatever the time scale.
#include "PackagesTestSupport.h"
#include "platform/packages/SlowMotion.h"

using namespace pkgtest;

namespace {

struct SlowMo : SceneFixture {
    SlowMotion* slow = nullptr;
    void SetUp() override {
        SceneFixture::SetUp();
        slow = scene->CreateObject("SlowMo")->AddComponent<SlowMotion>();
        app.Step();
    }
    /// Real seconds from the request until the change is over.
    double Toggle() {
        double start = app.time().realtimeSinceStartup;
        slow->RequestToggle();
        do app.Step();
        while (slow->phase() != SlowMotion::Phase::Idle && app.time().frameCount < 10000);
        return app.time().realtimeSinceStartup - start;
    }
};

TEST_F(SlowMo, SlowsToAQuarterIn015SecondsOfRealTimeAndBackAgain) {
    const double frame = 1.0 / 60.0;
    EXPECT_NEAR(Toggle(), 0.15, frame + 1e-6);
    EXPECT_FLOAT_EQ(app.time().timeScale, 0.25f);
    EXPECT_NEAR(app.time().fixedDeltaTime, 0.005f, 1e-6);

    // While slowed game time runs at a quarter, but the restore still takes 0.15 s of real
    // time, not four times as long.
    double game0 = app.time().time;
    for (int i = 0; i < 60; ++i) app.Step();
    EXPECT_NEAR(app.time().time - game0, 0.25, 1e-3);
    EXPECT_NEAR(Toggle(), 0.15, frame + 1e-6);
    EXPECT_FLOAT_EQ(app.time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(app.time().fixedDeltaTime, 0.02f);
}

TEST_F(SlowMo, AToggleDuringTheSlowDownTurnsItBackAndPauseHoldsIt) {
    slow->RequestToggle();
    for (int i = 0; i < 4; ++i) app.Step();
    float midway = app.time().timeScale;
    EXPECT_LT(midway, 1.0f);
    EXPECT_GT(midway, 0.25f);

    app.time().timeScale = 0;  // a pause panel: nothing moves
    for (int i = 0; i < 30; ++i) app.Step();
    EXPECT_EQ(app.time().timeScale, 0.0f);
    app.time().timeScale = midway;

    slow->RequestToggle();  // not at 1: restores
    for (int i = 0; i < 30; ++i) app.Step();
    EXPECT_EQ(slow->phase(), SlowMotion::Phase::Idle);
    EXPECT_FLOAT_EQ(app.time().timeScale, 1.0f);
}

}  // namespace
