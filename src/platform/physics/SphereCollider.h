#pragma once
// A sphere of `radius` around `center`. Under non-uniform scale the largest axis counts.
#include "platform/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
  public:
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c);
    float radius() const { return radius_; }
    /// May change at run time; overlaps with the new size are reported from the next step.
    void SetRadius(float r);

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    Vec3 ShapeOffset() const override { return center_; }

  private:
    Vec3 center_{};
    float radius_ = 0.5f;
};

}  // namespace eng
