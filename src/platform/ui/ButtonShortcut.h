#pragma once
// A key that presses a button: when the key goes down, the button on the same object is
// clicked as the pointer would click it (only while it is shown and interactable, so a hidden
// or faded-out button ignores its key). Gamepads reach such buttons through the keys their
// buttons press.
#include "platform/core/Component.h"
#include "platform/input/Key.h"

namespace eng {

class ButtonShortcut : public Component {
  public:
    Key key = Key::None;
    /// Whether the key works while game time stands still (time scale 0): off for play
    /// buttons, which a pause panel covers from the pointer but not from the keyboard.
    bool whilePaused = false;

    void Update() override;
    /// Whether the last key press clicked the button.
    bool clicked() const { return clicked_; }

  private:
    bool clicked_ = false;
};

}  // namespace eng
