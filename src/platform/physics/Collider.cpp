/*
 * Links a collider component to the physics world: enabling adds it, disabling removes it, and
 * shape edits are reported by id. Apart from OnEnable, the calls look the world up with Find and
 * tolerate its absence; bounds then returns an empty box at the Transform's position.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

// Only the id is passed, because the derived part is already destroyed and BuildShape can no
// longer be called.
Collider::~Collider() {
    // Normally OnDisable has already left the world; this covers objects torn down without it.
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->ForgetCollider(Id());
}

void Collider::SetIsTrigger(bool on) {
    if (isTrigger_ == on) return;
    isTrigger_ = on;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Disabled bodies are passed over, so the search continues to the next ancestor.
    for (GameObject* g = &gameObject(); g; g = g->parentObject())
        for (Rigidbody* rb : g->GetComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

int Collider::layer() const {
    return gameObject().layer();
}

Bounds Collider::bounds() const {
    if (PhysicsWorld* w = PhysicsWorld::Find()) return w->BoundsOf(*this);
    return Bounds(transform().position(), {});
}

void Collider::OnEnable() {
    PhysicsWorld::Current().AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveCollider(*this);
}

void Collider::ShapeChanged() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->ColliderChanged(Id());
}

}  // namespace eng
