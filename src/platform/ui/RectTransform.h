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
    explicit RectTransform(const RectSpec& placement) : placement_(placement) {}

    const RectSpec& placement() const { return placement_; }
    void SetSpec(const RectSpec& s) { Place(s); }

    Vec2 anchorMin() const { return placement_.anchorMin; }
    void SetAnchorMin(Vec2 v) { Place(With(&RectSpec::anchorMin, v)); }
    Vec2 anchorMax() const { return placement_.anchorMax; }
    void SetAnchorMax(Vec2 v) { Place(With(&RectSpec::anchorMax, v)); }
    Vec2 pivot() const { return placement_.pivot; }
    /// Canvas units.
    Vec2 anchoredPosition() const { return placement_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 v) { Place(With(&RectSpec::anchoredPosition, v)); }
    /// Canvas units.
    Vec2 sizeDelta() const { return placement_.sizeDelta; }
    void SetSizeDelta(Vec2 v) { Place(With(&RectSpec::sizeDelta, v)); }
    Vec2 offsetMin() const { return placement_.offsetMin(); }
    /// Moves the lower-left corner; the upper-right one stays.
    void SetOffsetMin(Vec2 v);

  private:
    RectSpec With(Vec2 RectSpec::*field, Vec2 v) const {
        RectSpec s = placement_;
        s.*field = v;
        return s;
    }
    /// Every change of placement goes through here, so that a kept layout hears of it.
    void Place(const RectSpec& s);

    RectSpec placement_;
};

}  // namespace eng
