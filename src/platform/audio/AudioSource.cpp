/*
 * Turns the component's calls into voices of the current application's AudioSystem, which holds
 * the playback state; the source keeps just its settings. Enabling may start the clip, while
 * disabling or destroying drops all voices of the source.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"

namespace eng {

namespace {
AudioSystem& Sys() {
    return AudioSystem::Of(Application::Current());
}
}  // namespace

void AudioSource::Play() {
    if (!clip) {
        // Play without a clip still cuts off the main voice.
        Sys().StopMain(*this);
        return;
    }
    Sys().Start(*this, clip, true, 1.0f);
}

void AudioSource::Stop() {
    Sys().StopMain(*this);
}

void AudioSource::PlayOneShot(AudioClipPtr c, float volumeScale) {
    if (!isActiveAndEnabled()) return;
    Sys().Start(*this, std::move(c), false, volumeScale);
}

bool AudioSource::isPlaying() const {
    // The system drops finished voices, so having a main voice means playing.
    const auto* v = Sys().MainVoice(*this);
    return v != nullptr;
}

float AudioSource::time() const {
    const auto* v = Sys().MainVoice(*this);
    return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioSource::Awake() {}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// A disabled source falls silent, as the engine's sources do.
void AudioSource::OnDisable() {
    Sys().StopAll(*this);
}
void AudioSource::OnDestroy() {
    Sys().StopAll(*this);
}

}  // namespace eng
