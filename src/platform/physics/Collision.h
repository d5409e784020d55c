#pragma once
// What a collision callback receives: the other collider, how fast the two met and where.
// The data is captured when the contact begins and handed over by reference during the
// callback only; copy what you need to keep.
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point;            ///< world position between the two surfaces
    Vec3 normal;           ///< unit normal pointing from the other collider towards this one
    float separation = 0;  ///< negative while the surfaces overlap (metres)
};

struct Collision {
    Ref<Collider> collider;    ///< the other collider
    Ref<Rigidbody> rigidbody;  ///< the other collider's body; null for a static collider
    /// Velocity of the other body relative to this one just before the contact (m/s).
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;

    /// The other collider's object, or null once it is gone.
    GameObject* gameObject() const;
};

}  // namespace eng
