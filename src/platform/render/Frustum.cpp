/*
 * Turns a view-projection matrix into six inward-facing planes and rejects boxes that lie wholly
 * behind one of them.
 */
#include "platform/render/Frustum.h"

#include <cmath>

namespace eng {

Frustum Frustum::FromMatrix(const Mat4& vp) {
    // Gribb-Hartmann: each plane is the last row of the matrix plus or minus another row.
    auto row = [&](int r) { return Vec4{vp.m[r], vp.m[4 + r], vp.m[8 + r], vp.m[12 + r]}; };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto make = [](Vec4 a, Vec4 b, float s) {
        Vec3 n{a.x + s * b.x, a.y + s * b.y, a.z + s * b.z};
        float d = a.w + s * b.w;
        float len = n.Length();
        // Dividing normal and offset by the same length makes SignedDistance a true distance; a
        // near-zero normal is kept undivided.
        return len > 1e-12f ? Plane{n / len, d / len} : Plane{n, d};
    };
    Frustum f;
    f.planes_ = {make(r3, r0, 1),  make(r3, r0, -1), make(r3, r1, 1),
                 make(r3, r1, -1), make(r3, r2, 1),  make(r3, r2, -1)};
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Plane& pl : planes_) {
        // Half-extent of the box along the plane normal: extents (1, 2, 3) against normal (0, 1,
        // 0) give 2.
        float r = b.extents.x * std::fabs(pl.normal.x) + b.extents.y * std::fabs(pl.normal.y) +
                  b.extents.z * std::fabs(pl.normal.z);
        if (pl.SignedDistance(b.center) + r < 0) return false;
    }
    return true;
}

}  // namespace eng
