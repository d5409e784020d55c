#pragma once
// Pure layout arithmetic of anchored rectangles. A node's rectangle is defined inside its
// parent's rectangle by anchors (fractions of the parent), a pivot (fraction of itself), the
// pivot's offset from the anchors and the size beyond the anchors' span, as in the common
// engine's rect transform. Local spaces have their origin at the node's pivot.
#include "platform/core/MathTypes.h"
#include "platform/ui/Rect.h"

namespace eng {

struct RectSpec {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Pivot position relative to the anchors' reference point, in canvas units.
    Vec2 anchoredPosition{0, 0};
    /// Size minus the anchors' span, in canvas units (with stretched anchors: the insets).
    Vec2 sizeDelta{100, 100};

    /// Lower-left corner relative to the lower-left anchor.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);

    /// A rectangle that fills its parent.
    static RectSpec Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

    bool operator==(const RectSpec&) const = default;
};

/// A node placed in its parent's local space.
struct LocalRect {
    Vec2 pivotPosition;  ///< where the node's pivot lies, in the parent's local space
    Rect rect;           ///< the node's rectangle in its own local space (origin at the pivot)
};

/// Places `placement` inside `parentRect` (given in the parent's local space).
LocalRect ResolveLocalRect(const RectSpec& placement, const Rect& parentRect);

/// Maps a node's local space to screen pixels: screen = offset + scale * local.
struct RectMapping {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};

    Vec2 Apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    /// The screen rectangle of a local one (mirrored scales give positive sizes).
    Rect Apply(const Rect& r) const;
    /// The local point of a screen point; false when a scale is 0.
    bool Inverse(Vec2 screen, Vec2* local) const;
    /// Mapping of a child whose pivot sits at `pivotPosition` in this space, scaled by
    /// `childScale` about its pivot.
    RectMapping Child(Vec2 pivotPosition, Vec2 childScale) const {
        return {{scale.x * childScale.x, scale.y * childScale.y}, Apply(pivotPosition)};
    }

    bool operator==(const RectMapping&) const = default;
};

}  // namespace eng
