/*
 * Keeps one list of voices, which Start fills and the stop calls and DropFinished thin out. Time
 * moves on by one of two paths: EndOfFrame advances the voices by real frame time, or, with a
 * device driving, Mix advances them by the samples it wrote. Both use Advance for pitch and
 * looping, then drop what has ended. Settings are read from the live source, so changes act on
 * sounds already playing.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace eng {

namespace {
// Keeps the record bounded in long runs; tests look at recent plays.
constexpr size_t kHistoryCap = 4096;

struct ListenerState {
    float volume = 1.0f;
};
}  // namespace

float AudioListener::volume() {
    return Application::Current().Global<ListenerState>().volume;
}
void AudioListener::SetVolume(float v) {
    Application::Current().Global<ListenerState>().volume = std::clamp(v, 0.0f, 1.0f);
}

AudioSystem& AudioSystem::Of(Application& app) {
    return app.Module<AudioSystem>();
}

void AudioSystem::Start(AudioSource& src, AudioClipPtr clip, bool main, float volumeScale) {
    if (!clip) return;
    // A source has at most one main voice; one-shots pile up beside it.
    if (main) StopMain(src);
    Voice v;
    v.source = Ref<AudioSource>(&src);
    v.clip = std::move(clip);
    v.main = main;
    v.volumeScale = volumeScale;
    voices_.push_back(v);
    if (history_.size() >= kHistoryCap) history_.erase(history_.begin());
    // Reads the stored voice, since clip was moved from above. The gain is the one at the start
    // and isn't updated later.
    history_.push_back({voices_.back().clip->name(), src.gameObject().name(), Gain(voices_.back()),
                        main && src.loop, !main,
                        Application::Current().time().realtimeSinceStartup});
}

void AudioSystem::StopMain(const AudioSource& src) {
    std::erase_if(voices_, [&](const Voice& v) { return v.main && v.source.Get() == &src; });
}

void AudioSystem::StopAll(const AudioSource& src) {
    std::erase_if(voices_, [&](const Voice& v) { return v.source.Get() == &src; });
}

// The pointer is into voices_ and goes stale when a voice is added or removed.
const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& src) const {
    for (const Voice& v : voices_)
        if (v.main && v.source.Get() == &src) return &v;
    return nullptr;
}

float AudioSystem::Gain(const Voice& v) const {
    const AudioSource* s = v.source.Get();
    if (!s || s->mute) return 0.0f;
    return std::clamp(s->volume, 0.0f, 1.0f) * v.volumeScale * AudioListener::volume();
}

void AudioSystem::Advance(Voice& v, double seconds) {
    const AudioSource* s = v.source.Get();
    // A negative pitch counts as 0: the voice stands still instead of running backwards.
    double pitch = s ? std::max(0.0f, s->pitch) : 1.0;
    v.position += seconds * pitch;
    bool loops = v.main && s && s->loop && v.clip->length() > 0;
    // Keeps the overshoot: 3.2 s in a 3 s clip goes on at 0.2 s.
    if (loops && v.position >= v.clip->length())
        v.position = std::fmod(v.position, static_cast<double>(v.clip->length()));
}

void AudioSystem::DropFinished() {
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.source || v.position >= v.clip->length(); });
}

void AudioSystem::Mix(float* out, int frames, int rate) {
    if (rate <= 0 || frames <= 0) return;
    const double step = 1.0 / rate;
    for (Voice& v : voices_) {
        float gain = Gain(v);
        if (gain > 0 && !v.clip->samples().empty()) {
            // The copy steps through the block sample by sample; the voice itself moves once,
            // below, so silent and muted voices keep time too.
            Voice probe = v;
            for (int i = 0; i < frames; ++i) {
                out[i] += gain * probe.clip->SampleAt(probe.position);
                Advance(probe, step);
                if (probe.position >= probe.clip->length()) break;
            }
        }
        Advance(v, frames * step);
    }
    DropFinished();
}

void AudioSystem::EndOfFrame() {
    // Mix already advances the voices; doing it here too would move them twice.
    if (deviceDriven_) return;
    const double dt = Application::Current().time().unscaledDeltaTime;
    for (Voice& v : voices_) Advance(v, dt);
    DropFinished();
}

}  // namespace eng
