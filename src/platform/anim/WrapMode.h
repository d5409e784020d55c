#pragma once
// How playback and curves behave past their end.
#include <cstdint>

namespace eng {

enum class WrapMode : uint8_t {
    Default,       ///< use the clip's own setting (loop flag)
    Once,          ///< play to the end, then stop (curves: clamp)
    Loop,          ///< start again from the beginning
    PingPong,      ///< run back and forth
    ClampForever,  ///< hold the last frame and keep playing
};

}  // namespace eng
