#pragma once
// The sound device. Stays on the main thread: each frame the AudioSystem's mix is queued
// with SDL_QueueAudio so that about 70 ms wait in the device (enough to ride out a slow
// frame, short enough that a sound starts soon after the game asks). Without a device the
// AudioSystem advances its voices by frame time and nothing is heard.
#include <cstdint>
#include <vector>

namespace eng {

class Application;

class SdlAudio {
  public:
    /// Opens the default output device (float samples, 48000 Hz asked, mono or stereo as the
    /// device gives); when it cannot, logs one line and stays silent.
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return device_ != 0; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }

    /// Tops the device queue up with `app`'s mix; call once per frame. Never blocks.
    void Pump(Application& app);
    /// Sound waiting in the device queue, in milliseconds.
    double queuedMilliseconds() const;
    /// Largest absolute sample of the last mix queued (a level meter; 0 for silence).
    float lastPeak() const { return lastPeak_; }

    /// Milliseconds of sound the queue is kept at.
    static constexpr double kQueueTargetMs = 70.0;

  private:
    uint32_t device_ = 0;
    int rate_ = 0;
    int channels_ = 0;
    float lastPeak_ = 0;
    bool queueFailed_ = false;
    std::vector<float> mono_;
    std::vector<float> interleaved_;
};

}  // namespace eng
