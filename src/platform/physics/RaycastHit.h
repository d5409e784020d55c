#pragma once
// One hit of a ray query.
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vec3 point;          ///< world position of the hit
    Vec3 normal;         ///< surface normal at the hit (unit length)
    float distance = 0;  ///< from the ray origin (metres)
    Ref<Collider> collider;

    /// The body the hit collider belongs to, or null for a static collider.
    Rigidbody* rigidbody() const;
};

}  // namespace eng
