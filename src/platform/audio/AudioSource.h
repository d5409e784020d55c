#pragma once
// Plays one clip at a time (Play) plus any number of overlapping one-shots (PlayOneShot),
// as a 2D source. Playback runs in real time: pausing game time does not stop sounds.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace eng {

class AudioSource : public Component {
  public:
    AudioClipPtr clip;
    float volume = 1.0f;  ///< 0..1
    float pitch = 1.0f;   ///< playback speed factor
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    /// Starts `clip` from the beginning, cutting off what this source played with Play.
    void Play();
    void Stop();
    /// Plays `c` over whatever is playing; `volumeScale` multiplies `volume`.
    void PlayOneShot(AudioClipPtr c, float volumeScale = 1.0f);

    /// True while the main clip plays (one-shots do not count, as in the common engine).
    bool isPlaying() const;
    /// Seconds into the main clip.
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace eng
