#pragma once
// The one sound service: a music source on its own object and an effects source on its first
// child. It survives scene loads; a second one created later removes itself.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace eng {
class AudioSource;
}

class SoundManager : public eng::Component {
  public:
    /// The live sound manager, or null before the first was created.
    static SoundManager* Instance();

    eng::Ref<eng::GameObject> resource;  ///< carries the effects source; first child
    eng::AudioClipPtr BgSound;
    eng::AudioClipPtr menuSound;
    eng::AudioClipPtr click;
    eng::AudioClipPtr LevelComplete;
    bool isDeletePrefs = false;

    /// Puts `clip` on the music source and starts it from the beginning.
    void PlayAudio(eng::AudioClipPtr clip);
    /// Puts `clip` on the effects source and starts it, cutting off what it played.
    void PlayOneShotSounds(eng::AudioClipPtr clip);
    /// The same, after setting the effects volume, which stays for later calls.
    void PlayOneShotSounds(eng::AudioClipPtr clip, float volume);
    /// Volume of the music source.
    void SetVolume(float volume);

    eng::AudioSource* musicSource() const;
    eng::AudioSource* effectsSource() const;

    void Awake() override;
};
