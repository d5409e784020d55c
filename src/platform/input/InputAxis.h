#pragma once
// Definition of a named axis of the input manager.
#include <string>

#include "platform/input/Key.h"

namespace eng {

struct InputAxis {
    enum class Source {
        Keys,         ///< two keys (and two alternates) give -1 / 0 / +1, smoothed
        PointerX,     ///< horizontal pointer movement this frame x sensitivity
        PointerY,     ///< vertical pointer movement this frame x sensitivity
        ScrollWheel,  ///< vertical scroll this frame x sensitivity
    };
    std::string name;
    Source source = Source::Keys;
    Key negative = Key::None;
    Key positive = Key::None;
    Key altNegative = Key::None;
    Key altPositive = Key::None;
    /// Keys: units per second towards 0 when no key is held.
    float gravity = 3.0f;
    /// Keys: units per second towards the target; pointer and scroll: value per pixel.
    float sensitivity = 3.0f;
    /// Keys: jump to 0 first when the opposite key is pressed.
    bool snap = true;
};

}  // namespace eng
