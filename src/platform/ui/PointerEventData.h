#pragma once
// What the event system tells a pointer handler. Transient: valid during the call only; keep
// Refs, never these pointers.
#include "platform/core/MathTypes.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = 0;   ///< Input::kMouseLeft for the mouse, else the finger id
    Vec2 position;       ///< screen pixels, origin bottom-left
    Vec2 delta;          ///< pixels moved since the last frame
    Vec2 pressPosition;  ///< where the pointer went down
    Vec2 scrollDelta;    ///< wheel notches, for scroll handlers
    bool dragging = false;
    /// Still a click candidate: it went down on the pressed object and no drag took over.
    bool eligibleForClick = false;
    GameObject* pointerCurrentRaycast = nullptr;  ///< topmost widget under the pointer
    GameObject* pointerPress = nullptr;           ///< object that received the press
    GameObject* pointerDrag = nullptr;            ///< object that receives the drag
};

}  // namespace eng
