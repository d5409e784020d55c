/*
 * Builds a Bullet sphere from the radius and scale, and reports changes of shape.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace eng {

void SphereCollider::SetCenter(Vec3 c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vec3 scale) const {
    // Scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5; the floor below keeps a zero size
    // positive.
    float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(1e-3f, std::fabs(radius_) * s));
}

}  // namespace eng
