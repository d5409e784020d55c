#pragma once
// Voices of the sources that play, their positions, and the mix. Without an output device
// (headless, or no sound device) voices advance with real frame time and are silent; a
// device backend instead pulls the mix with Mix(), which advances them by what it mixed.
// Every start is recorded so tests can see what was heard.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace eng {

class AudioSource;
class Application;

class AudioSystem : public EngineModule {
  public:
    struct Voice {
        Ref<AudioSource> source;
        AudioClipPtr clip;
        double position = 0;  ///< seconds into the clip
        float volumeScale = 1.0f;
        bool main = false;  ///< the source's Play clip (vs. a one-shot)
    };
    /// One start of a clip, as heard: the gain includes the listener volume.
    struct PlayRecord {
        std::string clip;
        std::string source;  ///< name of the source's game object
        float gain = 0;
        bool loop = false;
        bool oneShot = false;
        double realTime = 0;
    };

    /// The application's audio system, created on first use.
    static AudioSystem& Of(Application& app);

    void Start(AudioSource& src, AudioClipPtr clip, bool main, float volumeScale);
    void StopMain(const AudioSource& src);
    void StopAll(const AudioSource& src);
    const Voice* MainVoice(const AudioSource& src) const;

    /// Adds `frames` mono samples at `rate` Hz into `out` and advances the voices.
    void Mix(float* out, int frames, int rate);
    /// Set by a device backend that calls Mix; otherwise voices advance each frame.
    void SetDeviceDriven(bool on) { deviceDriven_ = on; }

    const std::vector<Voice>& voices() const { return voices_; }
    const std::vector<PlayRecord>& history() const { return history_; }

    void EndOfFrame() override;

  private:
    float Gain(const Voice& v) const;
    void Advance(Voice& v, double seconds);
    void DropFinished();

    std::vector<Voice> voices_;
    std::vector<PlayRecord> history_;
    bool deviceDriven_ = false;
};

}  // namespace eng
