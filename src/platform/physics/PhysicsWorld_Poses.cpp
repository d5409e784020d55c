// Poses between Transforms and Bullet: before a step (and before queries) what the game moved
// goes in; after a step the dynamic bodies' poses come out.
#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

// ---- which Transforms moved ----------------------------------------------------------------

void PhysicsWorld::Follow(ColliderProxy* p, BodyProxy* b, Transform& t) {
    std::unique_ptr<PoseWatch>& w = watches_[&t];
    if (!w) {
        w = std::make_unique<PoseWatch>();
        w->queue = &moved_;
        w->transform = &t;
        t.SetWatch(w.get());
    }
    if (p) w->colliders.push_back(p);
    if (b) w->bodies.push_back(b);
}

void PhysicsWorld::Unfollow(ColliderProxy* p, BodyProxy* b, Transform& t) {
    auto it = watches_.find(&t);
    if (it == watches_.end()) return;
    PoseWatch& w = *it->second;
    std::erase(w.colliders, p);
    std::erase(w.bodies, b);
    if (!w.colliders.empty() || !w.bodies.empty()) return;
    t.SetWatch(nullptr);
    if (w.queued) std::erase(moved_, &w);
    watches_.erase(it);
}

void PhysicsWorld::CollectMoves() {
    for (TransformWatch* tw : moved_) {
        auto& w = static_cast<PoseWatch&>(*tw);
        w.queued = false;
        for (ColliderProxy* p : w.colliders) {
            ListForShape(*p);
            ListForPose(*p);
        }
        // A part's place on its body follows the body's Transform too.
        for (BodyProxy* b : w.bodies)
            for (ColliderProxy* part : b->parts) ListForShape(*part);
    }
    moved_.clear();
}

void PhysicsWorld::ListForShape(ColliderProxy& p) {
    if (p.shapeListed) return;
    p.shapeListed = true;
    shapeLook_.push_back(&p);
}

void PhysicsWorld::ListForPose(ColliderProxy& p) {
    if (p.poseListed) return;
    p.poseListed = true;
    poseLook_.push_back(&p);
}

void PhysicsWorld::SortBySlot(std::vector<ColliderProxy*>& list) {
    std::sort(list.begin(), list.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->slot < b->slot; });
}

// ---- into and out of Bullet ----------------------------------------------------------------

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
    // The colliders whose Transforms moved (a body's MovePosition above included), in the
    // world's order; the others still have the pose Bullet has.
    CollectMoves();
    SortBySlot(poseLook_);
    for (ColliderProxy* p : poseLook_) {
        p->poseListed = false;
        if (p->inWorld) PushStandalone(*p);
    }
    poseLook_.clear();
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
    // (The others moved stay listed for the next push.)
    CollectMoves();
    SortBySlot(poseLook_);
    for (ColliderProxy* p : poseLook_)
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
