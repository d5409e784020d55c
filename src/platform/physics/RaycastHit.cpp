/*
 * Resolves a hit's body through its collider reference, giving null when that reference is empty.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace eng {

Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace eng
