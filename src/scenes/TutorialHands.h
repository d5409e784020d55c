#pragma once
// The tutorials' pointing hands and the first-play highlight, shared by the menus and the
// play scene.
#include <string>

#include "scenes/UiBuild.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

/// A gold hand that pulses, so that it reads as "tap here".
eng::GameObject* PointingHand(eng::Transform& parent, const std::string& name,
                              const ui::Place& place);
/// A first-play highlight on `button`: a gold frame with a pointing hand, shown while the
/// first-game flag is 0.
void AddFirstPlayHighlight(eng::Transform& button);
