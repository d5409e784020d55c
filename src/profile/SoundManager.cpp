/*
 * Plays music and effects through two audio sources that are looked up again on each call, so no
 * pointer to them is held between calls. Awake claims the single instance slot before the object
 * is made to outlive its scene. The play and volume calls quietly do nothing when their source is
 * absent.
 */
#include "profile/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Template.h"
#include "profile/PrefsManager.h"

using eng::InstanceSlot;

SoundManager* SoundManager::Instance() {
    return InstanceSlot<SoundManager>::Get();
}

void SoundManager::Awake() {
    SoundManager* current = Instance();
    if (current && current != this) {
        // Returning here keeps a duplicate from taking over the slot or wiping the preferences.
        eng::Destroy(&gameObject());
        return;
    }
    InstanceSlot<SoundManager>::Set(this);
    eng::DontDestroyOnLoad(gameObject());
    if (isDeletePrefs) PrefsManager::DeleteAll();
}

eng::AudioSource* SoundManager::musicSource() const {
    return GetComponent<eng::AudioSource>();
}

eng::AudioSource* SoundManager::effectsSource() const {
    eng::GameObject* fx = resource.Get();
    return fx ? fx->GetComponent<eng::AudioSource>() : nullptr;
}

void SoundManager::PlayAudio(eng::AudioClipPtr clip) {
    eng::AudioSource* music = musicSource();
    if (!music) return;
    music->clip = std::move(clip);
    music->Play();
}

void SoundManager::PlayOneShotSounds(eng::AudioClipPtr clip) {
    eng::AudioSource* fx = effectsSource();
    if (!fx) return;
    fx->clip = std::move(clip);
    fx->Play();
}

void SoundManager::PlayOneShotSounds(eng::AudioClipPtr clip, float volume) {
    // Volume goes first so the clip already starts at it.
    if (eng::AudioSource* fx = effectsSource()) fx->volume = volume;
    PlayOneShotSounds(std::move(clip));
}

void SoundManager::SetVolume(float volume) {
    if (eng::AudioSource* music = musicSource()) music->volume = volume;
}
