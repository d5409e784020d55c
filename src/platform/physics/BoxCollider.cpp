#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/BulletConvert.h"

namespace eng {

void BoxCollider::SetCenter(Vec3 c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 s) {
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vec3 scale) const {
    Vec3 half = Scale(size_, scale) * 0.5f;
    half = {std::max(std::fabs(half.x), 1e-3f), std::max(std::fabs(half.y), 1e-3f),
            std::max(std::fabs(half.z), 1e-3f)};
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside the half extents; a thin box needs a thinner margin.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace eng
