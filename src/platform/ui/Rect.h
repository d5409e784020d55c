#pragma once
// Axis-aligned rectangle in screen pixels (origin bottom-left, y up) or canvas units.
#include <algorithm>

#include "platform/core/MathTypes.h"

namespace eng {

struct Rect {
    float x = 0, y = 0;  ///< bottom-left corner
    float width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges included.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    /// True when the two share area, or when a zero-size rect lies on or inside the other.
    constexpr bool Overlaps(const Rect& o) const {
        bool flat = width <= 0 || height <= 0 || o.width <= 0 || o.height <= 0;
        if (flat) return xMax() >= o.x && x <= o.xMax() && yMax() >= o.y && y <= o.yMax();
        return xMax() > o.x && x < o.xMax() && yMax() > o.y && y < o.yMax();
    }
    /// The common part (zero size when they do not meet).
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::max(x0, std::min(xMax(), o.xMax()));
        float y1 = std::max(y0, std::min(yMax(), o.yMax()));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
