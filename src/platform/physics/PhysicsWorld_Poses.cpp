// Poses between Transforms and Bullet: before a step (and before queries) what the game moved
// goes in; after a step the dynamic bodies' poses come out.
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

void PhysicsWorld::PushPoses(bool applyMoves, bool refreshAabbs) {
    for (auto& bp : bodies_) {
        BodyProxy& b = *bp;
        Rigidbody* rb = b.rb.Get();
        if (!rb || !b.inWorld) continue;
        btRigidBody& body = *b.body;
        bool moved = false;
        if (const uint64_t changes = b.transform->worldChanges(); changes != b.poseSeen) {
            Pose now = b.TransformPose();
            b.poseSeen = changes;
            if (!(now == b.lastPose)) {
                // The game set the Transform: a teleport, which gives the body no velocity.
                btTransform xf = ToBt(now.position, now.rotation);
                body.setWorldTransform(xf);
                body.setInterpolationWorldTransform(xf);
                b.lastPose = now;
                moved = true;
            }
        }
        Rigidbody::PendingMove m = applyMoves ? rb->TakeMove() : Rigidbody::PendingMove{};
        if (m.position) {
            btTransform xf = body.getWorldTransform();
            xf.setOrigin(ToBt(*m.position));
            // Kinematic: Bullet derives the velocity from the previous pose, so it pushes.
            body.setWorldTransform(xf);
            if (b.mobility == Mobility::Dynamic) body.setInterpolationWorldTransform(xf);
            rb->transform().SetPosition(*m.position);
            b.lastPose = b.TransformPose();
            b.poseSeen = b.transform->worldChanges();
            moved = true;
        }
        if (!moved) continue;
        if (b.mobility == Mobility::Dynamic) body.activate(true);
        if (refreshAabbs) {
            bt_->world().updateSingleAabb(&body);
            b.aabbStale = false;
        } else if (Parked(b)) {
            // The step leaves parked bodies' bounds alone: a query brings them up to date.
            b.aabbStale = true;
            queriedFrame_ = -1;
        }
    }
    for (auto& p : colliders_)
        if (p->inWorld) PushStandalone(*p);
}

void PhysicsWorld::PushStandalone(ColliderProxy& p) {
    // Unchanged since the last comparison: the pose Bullet has is still the Transform's.
    const uint64_t changes = p.transform->worldChanges();
    if (changes == p.poseSeen) return;
    Pose now = p.TransformPose();
    p.poseSeen = changes;
    if (now == p.lastPose) return;
    p.object->setWorldTransform(p.ShapePose(now));
    p.lastPose = now;
    // Bullet updates only moving bodies' bounds in its step (see BulletWorld).
    bt_->world().updateSingleAabb(p.object.get());
    if (p.trigger) triggerGrid_.dirty = true;
}

void PhysicsWorld::WriteBackDynamicBodies() {
    bool moved = false;
    // The step's list of dynamic bodies (UpdateParking), not every body.
    for (BodyProxy* bp : dynamic_) {
        BodyProxy& b = *bp;
        Rigidbody* rb = b.rb.Get();
        if (!rb || !b.inWorld || b.mobility != Mobility::Dynamic || !b.body->isActive()) continue;
        const btTransform& xf = b.body->getWorldTransform();
        Transform& t = rb->transform();
        t.SetPosition(FromBt(xf.getOrigin()));
        t.SetRotation(FromBt(xf.getRotation()));
        // Read back what the Transform holds, so rounding is not mistaken for a game move.
        b.lastPose = b.TransformPose();
        b.poseSeen = b.transform->worldChanges();
        // Bullet updated this AABB before moving the body; the overlap test needs the new one.
        bt_->world().updateSingleAabb(b.body.get());
        moved = true;
    }
    if (!moved) return;
    // Triggers riding on dynamic bodies follow them now, so this step's overlaps see them there.
    for (auto& p : colliders_)
        if (p->inWorld && p->owner && p->owner->mobility == Mobility::Dynamic) PushStandalone(*p);
    // The broadphase finds new pairs only when it updates (see BulletWorld): once more, so that
    // triggers see where the bodies went in this step.
    bt_->world().computeOverlappingPairs();
}

void PhysicsWorld::PrepareForQuery() {
    Application* app = Application::TryCurrent();
    long frame = app ? app->time().frameCount : 0;
    if (!structureDirty_ && !attachmentsDirty_ && !filtersDirty_ && frame == queriedFrame_) return;
    queriedFrame_ = frame;
    Prepare(false, true);
    RefreshParkedAabbs();
}

}  // namespace eng
