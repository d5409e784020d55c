#pragma once
// The six planes of a camera's view volume, for visibility tests.
#include <array>

#include "platform/core/MathTypes.h"

namespace eng {

class Frustum {
  public:
    /// A plane n.p + d = 0 whose normal points into the volume.
    struct Plane {
        Vec3 normal;
        float distance = 0;
        float SignedDistance(Vec3 p) const { return Dot(normal, p) + distance; }
    };

    /// Planes of a view-projection matrix with GL clip depth (-w..w).
    static Frustum FromMatrix(const Mat4& viewProjection);

    /// True when the box is at least partly inside (boxes near a corner may pass).
    bool Intersects(const Bounds& box) const;
    const std::array<Plane, 6>& planes() const { return planes_; }

  private:
    std::array<Plane, 6> planes_{};  // left, right, bottom, top, near, far
};

}  // namespace eng
