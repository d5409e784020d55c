#pragma once
// The anchored rectangle of a UI object, beside its Transform. The UI reads only this and the
// Transform's local scale (scaling about the pivot, inherited by children); the Transform's
// position and rotation do not move widgets. An object under a canvas without a
// RectTransform fills its parent.
#include "platform/core/Component.h"
#include "platform/ui/RectLayout.h"

namespace eng {

class RectTransform : public Component {
  public:
    RectTransform() = default;
    explicit RectTransform(const RectSpec& spec) : spec_(spec) {}

    const RectSpec& spec() const { return spec_; }
    void SetSpec(const RectSpec& s) { spec_ = s; }

    Vec2 anchorMin() const { return spec_.anchorMin; }
    void SetAnchorMin(Vec2 v) { spec_.anchorMin = v; }
    Vec2 anchorMax() const { return spec_.anchorMax; }
    void SetAnchorMax(Vec2 v) { spec_.anchorMax = v; }
    Vec2 pivot() const { return spec_.pivot; }
    void SetPivot(Vec2 v) { spec_.pivot = v; }
    /// Canvas units.
    Vec2 anchoredPosition() const { return spec_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { spec_.anchoredPosition = v; }
    /// Canvas units.
    Vec2 sizeDelta() const { return spec_.sizeDelta; }
    void SetSizeDelta(Vec2 v) { spec_.sizeDelta = v; }
    Vec2 offsetMin() const { return spec_.offsetMin(); }
    /// Moves the lower-left corner; the upper-right one stays.
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const { return spec_.offsetMax(); }
    /// Moves the upper-right corner; the lower-left one stays.
    void SetOffsetMax(Vec2 v);

  private:
    RectSpec spec_;
};

}  // namespace eng
