#pragma once
// Where the frame's time goes, by system, for benchmarks and profiling runs. Off by default;
// when on, the frame loop times every module call and every component moment and adds the
// time to the group the module or component names (Component::profileGroup).
#include <array>
#include <chrono>
#include <cstdint>

namespace eng {

enum class ProfileGroup : uint8_t {
    Scripts,     ///< game components and routines
    AI,          ///< non-player character brains
    Locomotion,  ///< the animal movement controller
    Navigation,  ///< path planning and the crowd
    Physics,     ///< the physics step, trigger and collision callbacks
    Animation,   ///< animators, clips and tweens
    Engine,      ///< everything else: loads, starts, input, UI, audio, rendering, destroys
    Count
};

const char* ProfileGroupName(ProfileGroup g);

struct FrameProfile {
    using Clock = std::chrono::steady_clock;
    bool enabled = false;
    std::array<double, static_cast<size_t>(ProfileGroup::Count)> seconds{};
    double frameSeconds = 0;  ///< whole frames while enabled
    long frames = 0;

    void Reset() { *this = FrameProfile{enabled}; }
    void Add(ProfileGroup g, Clock::time_point since) {
        seconds[static_cast<size_t>(g)] +=
            std::chrono::duration<double>(Clock::now() - since).count();
    }
};

}  // namespace eng
