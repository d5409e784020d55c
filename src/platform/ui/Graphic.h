#pragma once
// Base of every drawn widget: a colour and whether it catches the pointer.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/LayoutStamp.h"

namespace eng {

class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    /// When false the pointer passes through this graphic to what lies below.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) {
        if (on == raycastTarget_) return;
        raycastTarget_ = on;
        LayoutStamp::NoteWidgetChange();  // what catches the pointer is part of the layout
    }
    /// Set by the Selectable that uses this graphic to show its state (normal, pressed...).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    /// What the renderer draws: colour x tint, alpha also x the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;

  protected:
    explicit Graphic(Color c = Color::White()) : color_(c) {}

  private:
    Color color_;
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace eng
