#pragma once
// An on-screen stick: a press inside the widget, then a drag, moves the handle within
// `radius` of the widget's centre and writes the offset (-1..1 per axis) to two virtual axes
// of the input manager. Releasing, or disabling the widget, puts the handle back and the axes
// to 0. One pointer drives it at a time; others are ignored until it is released.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/PointerHandlers.h"

namespace eng {

class RectTransform;

class OnScreenJoystick : public Component,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
  public:
    Ref<RectTransform> handle;  ///< the knob image, a child centred on this widget
    /// Canvas units from the centre to full deflection; 0 takes half the widget's width.
    float radius = 0;
    /// Offsets shorter than this fraction of the radius read as 0.
    float deadZone = 0.05f;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    /// Current deflection, each axis -1..1, length at most 1.
    Vec2 value() const { return value_; }
    bool held() const { return pointerId_ != kNone; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDisable() override;

  private:
    static constexpr int kNone = -1000;
    void Follow(Vec2 screen);
    void Set(Vec2 v);
    float EffectiveRadius() const;

    Vec2 value_;
    int pointerId_ = kNone;
};

}  // namespace eng
