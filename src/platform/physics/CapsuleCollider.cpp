/*
 * Builds a Bullet capsule from radius, full height and axis, with each setter reporting the change
 * through ShapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace eng {

void CapsuleCollider::SetCenter(Vec3 c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Clamping keeps the axis a valid index into the scale array in BuildShape.
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vec3 scale) const {
    float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    int a = direction_;
    // The caps must stay round, so the larger cross-axis scale wins. Along Y with scale (1, 2, 3),
    // radius 0.5 and height 4, r is 1.5 and the cylinder 8 - 3 = 5. Too small a height leaves a
    // sphere.
    float radial = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
    float r = std::max(1e-3f, std::fabs(radius_) * radial);
    // Bullet measures only the cylinder between the caps.
    float cylinder = std::max(0.0f, std::fabs(height_) * s[a] - 2.0f * r);
    switch (a) {
        case kAxisX:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case kAxisZ:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

}  // namespace eng
