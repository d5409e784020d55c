#pragma once
// An oriented box: `center` and `size` in the object's local units.
#include "platform/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
  public:
    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c);
    Vec3 size() const { return size_; }
    void SetSize(Vec3 s);

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    Vec3 ShapeOffset() const override { return center_; }

  private:
    Vec3 center_{};
    Vec3 size_ = Vec3::One();
};

}  // namespace eng
