/*
 * Runs the sound manager in small scenes without real sound files: the clips are silent, and the
 * tests look at the audio system's voices and play history instead. Scenes A and B differ only in
 * the name of their menu clip, which tells whose music is playing after a scene change. The last
 * test builds its own application, because it must fill the profile before a manager exists.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"
#include "profile/SoundManager.h"

namespace {

using eng::AudioClip;

// A scene holding a sound manager as the splash builds it: music source on the object,
// effects source on its first child.
void BuildSoundScene(eng::Scene& scene, bool deletePrefs, std::string musicName) {
    auto* go = scene.CreateObject("SoundManager");
    go->SetTag("SoundManager");
    auto* music = go->AddComponent<eng::AudioSource>();
    music->loop = true;
    auto* fx = scene.CreateObject("resource", &go->transform());
    fx->AddComponent<eng::AudioSource>();
    auto* sm = go->AddComponent<SoundManager>();
    sm->resource = fx;
    sm->isDeletePrefs = deletePrefs;
    // Thirty seconds outlast the few frames a test steps, so the music cannot end by itself before
    // it is checked.
    sm->menuSound = AudioClip::Silent(std::move(musicName), 30.0f);
    sm->click = AudioClip::Silent("click", 0.2f);
    sm->LevelComplete = AudioClip::Silent("LevelComplete", 2.0f);
}

struct Sound : ::testing::Test {
    eng::Application app;
    void SetUp() override {
        app.scenes().Register({"A", [](eng::Scene& s) { BuildSoundScene(s, false, "menuA"); }});
        app.scenes().Register({"B", [](eng::Scene& s) { BuildSoundScene(s, false, "menuB"); }});
        // Index 0 is scene A, the first one registered, so each test starts with A's manager in
        // place.
        app.scenes().LoadSceneNow(0);
    }
    eng::AudioSystem& audio() { return eng::AudioSystem::Of(app); }
    int VoicesOn(const eng::AudioSource* src) {
        int n = 0;
        // Adds 1 for each voice whose source is the given one.
        for (const auto& v : audio().voices()) n += v.source.Get() == src;
        return n;
    }
};

TEST_F(Sound, ASecondSoundManagerRemovesItselfAndTheFirstKeepsPlaying) {
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    first->PlayAudio(first->menuSound);
    app.scenes().LoadScene("B");  // B has its own sound manager
    // The load and the removal of B's manager get a few frames to finish before the managers are
    // counted.
    for (int i = 0; i < 3; ++i) app.Step();
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("SoundManager").size(), 1u);
    ASSERT_TRUE(first->musicSource()->isPlaying());
    EXPECT_EQ(first->musicSource()->clip->name(), "menuA");
}

TEST_F(Sound, TheOneShotVolumeStaysForLaterClicks) {
    SoundManager* sm = SoundManager::Instance();
    sm->PlayOneShotSounds(sm->LevelComplete, 0.3f);
    // No volume is passed here, so the 0.3 of the call before still applies.
    sm->PlayOneShotSounds(sm->click);
    const auto& h = audio().history();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_FLOAT_EQ(h[0].gain, 0.3f);
    EXPECT_EQ(h[1].clip, "click");
    EXPECT_FLOAT_EQ(h[1].gain, 0.3f);
}

TEST_F(Sound, ASecondClickCutsOffTheFirst) {
    SoundManager* sm = SoundManager::Instance();
    sm->PlayOneShotSounds(sm->click);
    app.Step();
    sm->PlayOneShotSounds(sm->click);
    // The click lasts 0.2 s and would still be sounding one frame later. A single voice at time 0
    // shows that it was restarted, not layered.
    EXPECT_EQ(VoicesOn(sm->effectsSource()), 1);
    EXPECT_NEAR(sm->effectsSource()->time(), 0.0f, 1e-6);
}

TEST(SoundManagerSetting, DeletePrefsWipesTheProfileWhenCreated) {
    eng::Application app;
    app.scenes().Register({"C", [](eng::Scene& s) { BuildSoundScene(s, true, "m"); }});
    // Stored before the scene loads, since creating the manager is what wipes the profile.
    PrefsManager::SetCoinsValue(500);
    app.scenes().LoadSceneNow(0);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    EXPECT_NE(SoundManager::Instance(), nullptr);
}

}  // namespace
