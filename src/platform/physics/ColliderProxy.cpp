/*
 * Works out where a collider's shape stands, either from its Transform or from the Bullet object
 * that carries it. A standalone object's pose wins, then the owning body's, and the Transform
 * serves when there is neither.
 */
#include "platform/physics/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

ColliderProxy::ColliderProxy(Collider& c)
    : collider(c), id(c.Id()), transform(&c.transform()), layer(c.layer()) {}

Pose ColliderProxy::TransformPose() const {
    return {transform->position(), transform->rotation()};
}

btTransform ColliderProxy::ShapePose(const Pose& pose) const {
    // The offset is scaled before it is rotated: offset (1, 0, 0) at built scale 2 ends up 2 units
    // along the rotated x axis.
    return ToBt(pose.position + pose.rotation * Scale(offset, builtScale), pose.rotation);
}

btTransform ColliderProxy::SimulatedPose() const {
    if (object) return object->getWorldTransform();
    if (owner) return owner->body->getWorldTransform() * localToBody;
    return PoseFromTransform();
}

void ColliderProxy::UpdateBodyObject() {
    bodyObject = nullptr;
    if (!owner) return;
    Rigidbody* rb = owner->rb.Get();
    Collider* c = collider.Get();
    if (rb && c && &rb->gameObject() != &c->gameObject()) bodyObject = &rb->gameObject();
}

const btCollisionObject* ColliderProxy::bulletObject() const {
    if (object) return object.get();
    return owner ? owner->body.get() : nullptr;
}

}  // namespace eng
