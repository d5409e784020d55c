#pragma once
// The game's sounds, synthesised once per process: music loops and effects.
#include <string_view>

#include "platform/audio/AudioClip.h"

class SoundBank {
  public:
    /// A clip by name ("menu_music", "play_music", "click", "tick", "coin", "level_complete",
    /// "bite", "splash", "roar", "scream", "timer_tick"); unknown names give a short silence.
    static eng::AudioClipPtr Get(std::string_view name);
};
