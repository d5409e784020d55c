#pragma once
// Keyboard and gamepad use of the widgets: the arrow keys move a visible focus frame to the
// nearest button or toggle in that direction, Return presses the focused one, and Escape
// presses the topmost visible button marked with BackAction (a panel's close or back
// button). A gamepad arrives as the same keys (d-pad and stick as arrows, A as Return, B as
// Escape). Only widgets a tap could reach count: a dialog over a screen keeps the focus to
// itself. An item of a scroll view that is scrolled out of sight can be focused too; the
// view scrolls it into sight. A mouse click or a touch hides the frame until the next key.
//
// Put one on any object of a scene whose screens should be driven this way.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Image;

/// Marks a button that Escape (gamepad B) presses when it is the topmost visible one.
class BackAction : public Component {};

class FocusNavigator : public Component {
  public:
    /// Pixels the frame stands out around the focused widget.
    float margin = 8;

    /// The focused widget, or null.
    Selectable* focused() const { return focused_.Get(); }
    /// Moves the focus (and shows the frame).
    void Focus(Selectable* s);
    /// One step in a direction (x right, y up), as an arrow key does; false when nothing lies
    /// that way.
    bool Move(Vec2 direction);
    /// Presses the focused widget; false when there is none that can be pressed.
    bool Press();
    /// Presses the topmost visible BackAction button; false when there is none.
    bool Back();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

  private:
    void EnsureFocus();
    Ref<Selectable> focused_;
    Ref<GameObject> frame_;
    Ref<Image> frameImage_;
    bool keyboardMode_ = false;
};

}  // namespace eng
