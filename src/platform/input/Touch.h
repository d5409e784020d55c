#pragma once
// One finger on the screen, as the game reads it for one frame.
#include "platform/core/MathTypes.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       ///< pixels, origin bottom-left
    Vec2 deltaPosition;  ///< pixels moved since the last frame (0 on Began)
    TouchPhase phase = TouchPhase::Began;
};

/// What a pointer (the left mouse button or one finger) did this frame; read by the UI.
struct PointerState {
    int id = 0;  ///< Input::kMouseLeft for the mouse, the finger id for touches
    Vec2 position;
    Vec2 delta;
    bool held = false;      ///< button or finger down
    bool pressed = false;   ///< went down this frame
    bool released = false;  ///< went up this frame
};

}  // namespace eng
