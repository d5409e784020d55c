/*
 * Keeps a body's settings and motion in the component and passes changes on to the Bullet body
 * that PhysicsWorld holds under the component's id. Setters store the value first, then notify the
 * world or write to the Bullet body if there is one. On disable the velocities are copied back
 * before the body is removed.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Looked up afresh on each call, so no pointer is kept across a rebuild of the body. Null without
// a world, a proxy or a Bullet body.
btRigidBody* BodyOf(const Rigidbody& rb) {
    PhysicsWorld* w = PhysicsWorld::Find();
    BodyProxy* p = w ? w->FindBody(rb.Id()) : nullptr;
    return p ? p->body.get() : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->ForgetBody(Id());
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (btRigidBody* b = BodyOf(*this)) {
        velocity_ = FromBt(b->getLinearVelocity());
        angularVelocity_ = FromBt(b->getAngularVelocity());
    }
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveBody(*this);
}

void Rigidbody::Changed() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->BodySettingsChanged(*this);
}

void Rigidbody::SetMass(float kg) {
    // The floor keeps the divisions by mass_ in AddForce finite: a mass of 0 becomes 0.0001 kg.
    mass_ = std::max(kg, 1e-4f);
    Changed();
}

void Rigidbody::SetIsKinematic(bool on) {
    if (on == isKinematic_) return;
    // Read before the flag flips and the world is told, while the body is still in its old mode.
    if (btRigidBody* b = BodyOf(*this)) velocity_ = FromBt(b->getLinearVelocity());
    isKinematic_ = on;
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->BodyStructureChanged(Id());
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    Changed();
}

void Rigidbody::SetConstraints(uint32_t flags) {
    constraints_ = flags & kFreezeAll;
    Changed();
}

void Rigidbody::SetFreezeRotation(bool on) {
    // Position bits stay as they were: with only kFreezePositionY (4) set, turning this on gives 4
    // | 112 = 116.
    SetConstraints(on ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

void Rigidbody::SetVelocity(Vec3 v) {
    velocity_ = v;
    if (btRigidBody* b = BodyOf(*this); b && !isKinematic_) {
        b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
        // Bullet does not move a sleeping body, so without this the new velocity would have no
        // effect on one.
        b->activate(true);
    }
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    if (btRigidBody* b = BodyOf(*this); b && !isKinematic_) {
        b->setAngularVelocity(ToBt(w) * b->getAngularFactor());
        b->activate(true);
    }
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody* b = BodyOf(*this);
    if (!b) {
        // Outside the world only the instant modes can be remembered.
        if (mode == ForceMode::Impulse) velocity_ += force / mass_;
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        return;
    }
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides a force by the body's mass, so this cancels it: 2 m/s^2 on 3 kg goes
            // in as 6 N.
            b->applyCentralForce(f * mass_);
            break;
        // By our own mass: Bullet's may still be the old one until the body is rebuilt.
        case ForceMode::Impulse:
            f /= mass_;
            // An impulse is now a velocity change: 10 N*s on 2 kg adds 5 m/s.
            [[fallthrough]];
        case ForceMode::VelocityChange:
            b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::MovePosition(Vec3 p) {
    move_.position = p;
}

Rigidbody::PendingMove Rigidbody::TakeMove() {
    PendingMove m = move_;
    // Clearing makes each request count once; of several MovePosition calls between steps, the
    // last wins.
    move_ = {};
    return m;
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = BodyOf(*this);
    // A parked kinematic body sleeps in Bullet only (see PhysicsWorld_TriggerOnly.cpp).
    return b && !isKinematic_ && b->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace eng
