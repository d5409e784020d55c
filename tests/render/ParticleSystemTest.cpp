/*
 * Steps a particle system frame by frame and compares its live particle count and playing state
 * with what rate, lifetime, bursts and time scale predict. The fixture prepares an emitter of 20
 * particles per second that live one second, so steady emission settles near 20. Each test changes
 * settings first and then activates the object, and Run turns seconds into application steps,
 * counting 60 to the second.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/ParticleSystem.h"

using namespace eng;

namespace {
struct ParticleFixture : RenderFixture {
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        RenderFixture::SetUp();
        GameObject* go = scene->CreateObject("sparks");
        go->transform().SetPosition({0, 0, 10});
        // Inactive while the component is added, since activation starts play and a test must be
        // able to set up a burst or a duration first.
        go->SetActive(false);
        ps = go->AddComponent<ParticleSystem>();
        ps->main.startLifetime = 1.0f;
        ps->main.startSpeed = 2.0f;
        ps->emission.rateOverTime = 20.0f;
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.6 s gives 36 steps even if the float
        // product falls just below 36.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) app.Step();
    }
};
}  // namespace

TEST_F(ParticleFixture, EmitsOverTimeStopsOnStopAndDiesOut) {
    ps->gameObject().SetActive(true);  // plays on awake
    EXPECT_TRUE(ps->isPlaying());
    Run(0.5f);
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    Run(1.0f);
    EXPECT_NEAR(ps->particleCount(), 20, 1);  // births and deaths balance after a lifetime
    ASSERT_EQ(View().particles.size(), 1u);
    EXPECT_EQ(View().particles[0].positions.size(), static_cast<size_t>(ps->particleCount()));

    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isPlaying());
    int left = ps->particleCount();
    Run(0.5f);
    EXPECT_LT(ps->particleCount(), left);
    EXPECT_TRUE(ps->IsAlive());
    // Together with the 0.5 s above this passes the one second lifetime, so even a particle born
    // just before Stop is gone.
    Run(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleFixture, OneShotBurstEndsWithItsLastParticle) {
    ps->main.loop = false;
    ps->main.duration = 0.5f;
    ps->main.gravityModifier = 1;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts.push_back({0.0f, 30});
    ps->gameObject().SetActive(true);
    app.Step();
    EXPECT_EQ(ps->particleCount(), 30);
    Run(0.6f);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // until the burst has died out
    EXPECT_EQ(ps->particleCount(), 30);
    // The start speed adds at most 2 upwards, so after more than half a second of gravity the
    // vertical speed is below 2 - 4.905 = -2.905 whatever the direction of emission.
    for (const Particle& p : ps->particles()) EXPECT_LT(p.velocity.y, 2.0f - 9.81f * 0.5f);
    Run(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleFixture, PausedTimeFreezesParticles) {
    ps->gameObject().SetActive(true);
    Run(0.5f);
    int n = ps->particleCount();
    app.time().timeScale = 0;
    Run(2.0f);
    EXPECT_EQ(ps->particleCount(), n);
    ps->main.useUnscaledTime = true;
    Run(2.0f);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
}
