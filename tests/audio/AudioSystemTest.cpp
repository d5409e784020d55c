/*
 * Checks which sounds are heard and how loud, by reading mixed samples or the list of voices. The
 * fixture loads an empty scene holding one speaker, whose source the tests drive. Level tests play
 * clips of one constant value and pull a few frames through Mix; the timing and teardown tests use
 * silent clips and step the application instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace {

using namespace eng;

// With every sample equal, the mixed output is that value times the gains, whichever frame is
// read. The 1000 matches the one the fixture passes to the mixer.
AudioClipPtr Tone(const char* name, float value, int samples) {
    return AudioClip::FromSamples(name, 1000, std::vector<float>(samples, value));
}

struct Audio : ::testing::Test {
    Application app;
    AudioSource* src = nullptr;
    void SetUp() override {
        app.scenes().Register({"A", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        src = app.scenes().activeScene()->CreateObject("speaker")->AddComponent<AudioSource>();
    }
    AudioSystem& sys() { return AudioSystem::Of(app); }
    std::vector<float> Mix(int frames) {
        std::vector<float> out(frames, 0.0f);
        sys().Mix(out.data(), frames, 1000);
        return out;
    }
};

TEST_F(Audio, GainsMultiplyAndZeroIsSilent) {
    struct Case {
        float sourceVolume, listenerVolume, oneShotScale;
        bool mute;
        // The tone's 0.5 times the three gains, or 0 when muted. The third case gives 0.5 * 1 *
        // 0.5 * 0.5 = 0.125.
        float expected;
    } cases[] = {
        {1, 1, 1, false, 0.5f}, {0.5f, 1, 1, false, 0.25f}, {1, 0.5f, 0.5f, false, 0.125f},
        {0, 1, 1, false, 0},    {1, 0, 1, false, 0},        {1, 1, 1, true, 0},
    };
    for (const Case& c : cases) {
        // Only 10 of the tone's 100 samples are mixed per case, so without this the last case's
        // one-shot would still sound and add to the next result.
        sys().StopAll(*src);
        src->volume = c.sourceVolume;
        src->mute = c.mute;
        AudioListener::SetVolume(c.listenerVolume);
        src->PlayOneShot(Tone("t", 0.5f, 100), c.oneShotScale);
        auto out = Mix(10);
        EXPECT_FLOAT_EQ(out[5], c.expected) << c.sourceVolume << " " << c.listenerVolume;
    }
}

TEST_F(Audio, PlayCutsOffThePreviousClipOneShotsOverlap) {
    src->clip = Tone("a", 0.25f, 100);
    src->Play();
    src->clip = Tone("b", 0.5f, 100);
    src->Play();
    // Were clip a still playing, this would read 0.25 + 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.5f);
    src->PlayOneShot(Tone("c", 0.125f, 100));
    src->PlayOneShot(Tone("d", 0.125f, 100));
    // Clip b plays on under both one-shots: 0.5 + 0.125 + 0.125 = 0.75.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.75f);
}

TEST_F(Audio, ClipsEndLoopsWrapAndPlaybackRunsInRealTime) {
    src->clip = AudioClip::Silent("short", 0.1f);
    src->Play();
    app.time().timeScale = 0;  // sounds go on while the game is paused
    // At 60 steps a second, four steps are about 0.067 s, inside the 0.1 s clip, and eight are
    // about 0.133 s, past its end.
    for (int i = 0; i < 4; ++i) app.Step();
    EXPECT_TRUE(src->isPlaying());
    for (int i = 0; i < 4; ++i) app.Step();
    EXPECT_FALSE(src->isPlaying());

    src->loop = true;
    src->Play();
    // Half a second is five times the clip's length, so the play position must have wrapped to
    // stay below 0.1.
    for (int i = 0; i < 30; ++i) app.Step();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_LT(src->time(), 0.1f);
}

TEST_F(Audio, DeactivatingOrDestroyingTheSourceSilencesIt) {
    src->clip = AudioClip::Silent("music", 10);
    src->Play();
    src->gameObject().SetActive(false);
    // Deactivation drops the voice at once, with no step in between, while the destruction below
    // is checked after a step.
    EXPECT_EQ(sys().voices().size(), 0u);
    src->gameObject().SetActive(true);
    // Played again so that there is a voice for the destruction to remove.
    src->Play();
    Destroy(&src->gameObject());
    app.Step();
    EXPECT_EQ(sys().voices().size(), 0u);
}

}  // namespace
