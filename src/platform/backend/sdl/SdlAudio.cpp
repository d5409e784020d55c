/*
 * Keeps a short stretch of mixed sound waiting in SDL's queue. The constructor opens and starts
 * the device, then Pump, called each frame, measures the queue, has AudioSystem mix the missing
 * frames in mono and copies them to each channel. device_ stays 0 without a device, and the
 * methods check it first.
 */
#include "platform/backend/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"

namespace eng {

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        spdlog::info("audio: no sound ({}); playing silently", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // The driver may change rate and channel count, which are read back below, but not the format,
    // so Pump can always queue floats.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        spdlog::info("audio: no sound device ({}); playing silently", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    channels_ = std::max<int>(1, have.channels);
    spdlog::info("audio: '{}' at {} Hz, {} channel(s)", SDL_GetCurrentAudioDriver(), rate_,
                 channels_);
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudio::queuedMilliseconds() const {
    if (device_ == 0) return 0;
    double frames = SDL_GetQueuedAudioSize(device_) / (sizeof(float) * channels_);
    return frames * 1000.0 / rate_;
}

void SdlAudio::Pump(Application& app) {
    AudioSystem& audio = AudioSystem::Of(app);
    // Told on each call, so that the voices advance by frame time when there is no device.
    audio.SetDeviceDriven(device_ != 0);
    if (device_ == 0) return;
    const int target = static_cast<int>(rate_ * kQueueTargetMs / 1000.0);
    const int queued =
        static_cast<int>(SDL_GetQueuedAudioSize(device_) / (sizeof(float) * channels_));
    // At 48000 Hz the target is 3360 frames; with 1000 queued, 2360 are mixed.
    const int frames = target - queued;
    if (frames <= 0) return;
    mono_.assign(static_cast<size_t>(frames), 0.0f);
    audio.Mix(mono_.data(), frames, rate_);
    interleaved_.resize(mono_.size() * static_cast<size_t>(channels_));
    float peak = 0;
    for (size_t i = 0; i < mono_.size(); ++i) {
        // The peak is taken after clamping, so it never exceeds 1.
        float s = std::clamp(mono_[i], -1.0f, 1.0f);
        peak = std::max(peak, std::fabs(s));
        for (int c = 0; c < channels_; ++c) interleaved_[i * channels_ + c] = s;
    }
    lastPeak_ = peak;
    if (SDL_QueueAudio(device_, interleaved_.data(),
                       static_cast<Uint32>(interleaved_.size() * sizeof(float))) != 0 &&
        !queueFailed_) {
        queueFailed_ = true;  // once: it would repeat every frame
        spdlog::warn("audio: queueing failed: {}", SDL_GetError());
    }
}

}  // namespace eng
