#pragma once
// Clips the drawing and the pointer hits of its subtree to its object's rectangle.
#include "platform/core/Component.h"

namespace eng {

class RectMask2D : public Component {};

}  // namespace eng
