/*
 * Resolves the other collider's reference at each call, so a collider that is gone yields null.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace eng {

GameObject* Collision::gameObject() const {
    Collider* c = collider.Get();
    return c ? &c->gameObject() : nullptr;
}

}  // namespace eng
