/*
 * Resolves anchored placements to rectangles and maps them between local space and screen pixels.
 * ResolveLocalRect gives a pivot position, which RectMapping::Child takes to build the mapping for
 * the next level down.
 */
#include "platform/ui/RectLayout.h"

#include <cmath>

namespace eng {

Vec2 RectSpec::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

// Moving one corner keeps the other corner where it was.
void RectSpec::SetOffsetMin(Vec2 v) {
    // With pivot 0.5, size 100 and position 0, the corner is at -50. Setting -30 makes d 20, the
    // size 80 and the position 10, so the far edge stays at 50.
    Vec2 d = v - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

LocalRect ResolveLocalRect(const RectSpec& s, const Rect& parent) {
    Vec2 aMin{parent.x + s.anchorMin.x * parent.width, parent.y + s.anchorMin.y * parent.height};
    Vec2 aMax{parent.x + s.anchorMax.x * parent.width, parent.y + s.anchorMax.y * parent.height};
    Vec2 size = (aMax - aMin) + s.sizeDelta;
    Vec2 reference{aMin.x + (aMax.x - aMin.x) * s.pivot.x, aMin.y + (aMax.y - aMin.y) * s.pivot.y};
    LocalRect out;
    out.pivotPosition = reference + s.anchoredPosition;
    out.rect = {-s.pivot.x * size.x, -s.pivot.y * size.y, size.x, size.y};
    return out;
}

Rect RectMapping::Apply(const Rect& r) const {
    Vec2 a = Apply(r.min());
    Vec2 b = Apply(r.max());
    return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                        {std::max(a.x, b.x), std::max(a.y, b.y)});
}

bool RectMapping::Inverse(Vec2 screen, Vec2* local) const {
    // A collapsed axis has no inverse; *local is then left unwritten.
    if (std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f) return false;
    *local = {(screen.x - offset.x) / scale.x, (screen.y - offset.y) / scale.y};
    return true;
}

}  // namespace eng
