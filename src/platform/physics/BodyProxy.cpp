/*
 * Keeps one Bullet rigid body matched to a Rigidbody component. The constructor copies pose and
 * stored velocities, RebuildShape assembles the collision shape from the parts, and ApplySettings
 * transfers mass, damping, gravity and axis locks. After a change of parts, RebuildShape must run
 * before ApplySettings, because inertia and the continuous collision sizes are computed from the
 * current shape. An empty shape stands in while there are no parts.
 */
#include "platform/physics/BodyProxy.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

BodyProxy::BodyProxy(Rigidbody& c)
    : rb(c), id(c.Id()), transform(&c.transform()), layer(c.gameObject().layer()) {
    isBody = true;
    owner = this;
    empty_ = std::make_unique<btEmptyShape>();
    btRigidBody::btRigidBodyConstructionInfo info(c.mass(), nullptr, empty_.get());
    // Unity-like default material: some friction, no bounce.
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    body = std::make_unique<btRigidBody>(info);
    // The cast to the base matters: the pair filter reads this void pointer back as a
    // PhysicsProxy, so exactly that type must be stored.
    body->setUserPointer(static_cast<PhysicsProxy*>(this));
    // Otherwise adding the body to the world would overwrite the gravity chosen in ApplySettings.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet's thresholds put slowly sliding bodies to sleep too early.
    body->setSleepingThresholds(0.1f, 0.1f);
    lastPose = TransformPose();
    body->setWorldTransform(ToBt(lastPose.position, lastPose.rotation));
    body->setInterpolationWorldTransform(body->getWorldTransform());
    body->setLinearVelocity(ToBt(c.storedVelocity()));
    body->setAngularVelocity(ToBt(c.storedAngularVelocity()));
}

BodyProxy::~BodyProxy() = default;

Pose BodyProxy::TransformPose() const {
    return {transform->position(), transform->rotation()};
}

void BodyProxy::RebuildShape() {
    // From here until setCollisionShape the body may still point at the freed compound, so nothing
    // may use its shape in between.
    compound_.reset();
    // Compound children are added in this same order, which is what lets PartAt map a child index
    // back to its collider.
    for (size_t i = 0; i < parts.size(); ++i) parts[i]->childIndex = static_cast<int>(i);
    btCollisionShape* shape = empty_.get();
    // A lone collider with no offset can serve as the shape directly. With an offset it still
    // needs a compound, since the body's shape has no local transform of its own.
    bool single = parts.size() == 1 && parts[0]->localToBody == btTransform::getIdentity();
    if (single) {
        shape = parts[0]->shape.get();
    } else if (!parts.empty()) {
        compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        for (ColliderProxy* p : parts) compound_->addChildShape(p->localToBody, p->shape.get());
        shape = compound_.get();
    }
    body->setCollisionShape(shape);
}

void BodyProxy::ApplySettings(const Rigidbody& c, const btVector3& gravity) {
    const bool kinematic = c.isKinematic();
    mobility = kinematic ? Mobility::Kinematic : Mobility::Dynamic;
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) {
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Zero mass gives Bullet a zero inverse mass, so contacts cannot push the body.
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        body->getCollisionShape()->calculateLocalInertia(c.mass(), inertia);
        // A body without colliders still turns: give it the inertia of a small solid ball.
        if (inertia.isZero()) inertia.setValue(0.1f * c.mass(), 0.1f * c.mass(), 0.1f * c.mass());
        body->setMassProps(c.mass(), inertia);
        // activate() cannot leave DISABLE_DEACTIVATION, so a body that was kinematic has to be
        // forced out of it or it would never sleep.
        if (body->getActivationState() == DISABLE_DEACTIVATION)
            body->forceActivationState(ACTIVE_TAG);
        body->activate(true);
        EnableContinuousCollision();
    }
    body->updateInertiaTensor();
    // Velocity-proportional drag as the engine defines it maps onto Bullet's per-second damping.
    body->setDamping(1.0f - std::exp(-c.drag()), 1.0f - std::exp(-c.angularDrag()));
    body->setGravity(c.useGravity() && !kinematic ? gravity : btVector3(0, 0, 0));
    uint32_t k = c.constraints();
    // A factor of 0 cancels solver and force effects along that world axis.
    body->setLinearFactor(btVector3(k & kFreezePositionX ? 0.0f : 1.0f,
                                    k & kFreezePositionY ? 0.0f : 1.0f,
                                    k & kFreezePositionZ ? 0.0f : 1.0f));
    body->setAngularFactor(btVector3(k & kFreezeRotationX ? 0.0f : 1.0f,
                                     k & kFreezeRotationY ? 0.0f : 1.0f,
                                     k & kFreezeRotationZ ? 0.0f : 1.0f));
}

void BodyProxy::EnableContinuousCollision() {
    // Sweep a sphere inside the shape when a step moves the body by more than a fraction of
    // its size: fast bodies neither tunnel through thin walls nor sink deep into the ground.
    btVector3 lo, hi;
    body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    // The thinnest side decides: half extents 1, 0.5 and 0.1 give a radius of 0.09 and a threshold
    // of 0.01. The lower limit keeps the threshold above zero, at which Bullet would skip the
    // sweep.
    btScalar inner = std::max(btScalar(0.01), std::min({half.x(), half.y(), half.z()}));
    body->setCcdSweptSphereRadius(inner * 0.9f);
    body->setCcdMotionThreshold(inner * 0.1f);
}

ColliderProxy* BodyProxy::PartAt(int index) const {
    if (parts.empty()) return nullptr;
    // An index outside the list, such as -1 for a shape that is not a compound, falls back to the
    // first part.
    if (index >= 0 && static_cast<size_t>(index) < parts.size())
        return parts[static_cast<size_t>(index)];
    return parts[0];
}

}  // namespace eng
