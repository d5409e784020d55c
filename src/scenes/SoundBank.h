#pragma once
// The game's sounds, synthesised once per process: music loops and effects, and the sound
// service that plays the music and the clicks.
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace eng {
class Scene;
}

class SoundBank {
  public:
    /// A clip by name ("menu_music", "play_music", "click", "tick", "coin", "level_complete",
    /// "bite", "splash", "roar", "scream", "animal_cry", "jump", "injury", "death",
    /// "timer_tick", and the abilities' "fire_breath", "snow_burst", "fireball", "venom_spit",
    /// "air_fire", "xray"); unknown names give a short silence.
    static eng::AudioClipPtr Get(std::string_view name);
    /// The sound service with the game's clips, made in `scene` unless one is alive (the
    /// splash makes it; a level started straight from the command line needs its own).
    static void EnsureSoundManager(eng::Scene& scene);
};
