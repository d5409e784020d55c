#pragma once
// A capsule along one local axis: `height` is the full length including both caps.
#include "platform/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
  public:
    enum Direction { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

    Vec3 center() const { return center_; }
    void SetCenter(Vec3 c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    /// 0 = X, 1 = Y (default), 2 = Z.
    void SetDirection(int axis);

    std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const override;
    Vec3 ShapeOffset() const override { return center_; }

  private:
    Vec3 center_{};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = kAxisY;
};

}  // namespace eng
