/*
 * Runs a looping or one-shot voice through the application and an SdlAudio device, and checks what
 * the device reports rather than what is heard. The fixture builds a one-scene application with a
 * speaker on it. Each test then alternates Step() and Pump(), once with an opened device and once
 * with one that fails to open.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace {

using namespace eng;

struct AudioDevice : ::testing::Test {
    Application app;
    AudioSource* source = nullptr;
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        source = app.scenes().activeScene()->CreateObject("speaker")->AddComponent<AudioSource>();
        // 80000 samples at 8000 Hz last 10 s, and their constant 0.5 makes the expected peak
        // exact.
        source->clip = AudioClip::FromSamples("tone", 8000, std::vector<float>(80000, 0.5f));
        source->loop = true;
    }
};

TEST_F(AudioDevice, QueueStaysNearItsTargetAndVolumeZeroQueuesSilence) {
    SdlAudio device;
    if (!device.open()) GTEST_SKIP() << "the dummy audio driver is not available";
    source->Play();
    for (float volume : {1.0f, 0.0f}) {
        AudioListener::SetVolume(volume);
        // Frames faster than the device never block and never grow the queue past its
        // target; the short sleeps let the device take some, so the mix is queued again.
        for (int i = 0; i < 200; ++i) {
            app.Step();
            device.Pump(app);
            EXPECT_LE(device.queuedMilliseconds(), SdlAudio::kQueueTargetMs + 1.0);
            if (i % 5 == 0) SDL_Delay(5);
        }
        if (volume > 0)
            EXPECT_FLOAT_EQ(device.lastPeak(), 0.5f);
        else
            EXPECT_EQ(device.lastPeak(), 0.0f);
    }
}

TEST_F(AudioDevice, WithoutADeviceVoicesAdvanceByFrameTime) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio device;
    // The bad name is set only while the device is constructed. SetUp() does not overwrite an
    // existing value, so it would otherwise stay for later tests.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(device.open());
    source->loop = false;
    source->clip = AudioClip::FromSamples("short", 1000, std::vector<float>(100, 0.5f));
    source->Play();
    for (int i = 0; i < 12; ++i) {  // 0.2 s at 1/60 s per frame, the clip is 0.1 s
        device.Pump(app);
        app.Step();
    }
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
