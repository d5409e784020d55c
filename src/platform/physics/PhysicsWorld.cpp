// The physics world's bookkeeping: registration of colliders and bodies, and rebuilding their
// Bullet objects when something structural changed. Poses, events and queries live in the
// PhysicsWorld_*.cpp files.
#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/Rigidbody.h"

namespace eng {
namespace {

// Swap-removes `item` from a list of owned records that know their slot.
template <class T>
std::unique_ptr<T> TakeFromSlots(std::vector<std::unique_ptr<T>>& list, T* item) {
    size_t slot = item->slot;
    std::unique_ptr<T> owned = std::move(list[slot]);
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
    return owned;
}

bool IsPartOf(const ColliderProxy& p, const BodyProxy* b) {
    return b && std::find(b->parts.begin(), b->parts.end(), &p) != b->parts.end();
}

// The collider's pose relative to its body, from the two Transforms.
btTransform LocalToBody(const ColliderProxy& p, const BodyProxy& b) {
    const Collider& c = *p.collider;
    if (&c.gameObject() == &b.rb->gameObject())
        return btTransform(btQuaternion::getIdentity(), ToBt(Scale(p.offset, p.builtScale)));
    Pose bp = b.TransformPose();
    return ToBt(bp.position, bp.rotation).inverse() * p.PoseFromTransform();
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : bt_(std::make_unique<BulletWorld>()) {
    bt_->world().setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Bullet keeps pointers into the records: take everything out before they go.
    for (auto& p : colliders_) DetachFromBullet(*p);
    for (auto& b : bodies_) TakeOutOfBullet(*b);
    // The Transforms of records still here are alive (records leave before their objects).
    for (auto& [t, w] : watches_) w->transform->SetWatch(nullptr);
}

PhysicsWorld& PhysicsWorld::Current() {
    Application& app = Application::Current();
    if (PhysicsWorld* w = app.GetModule<PhysicsWorld>()) return *w;
    return app.AddModule<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
    Application* app = Application::TryCurrent();
    return app ? app->GetModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(Vec3 g) {
    gravity_ = g;
    bt_->world().setGravity(ToBt(g));
    for (auto& b : bodies_)
        if (Rigidbody* rb = b->rb.Get(); rb && !b->dirty) b->ApplySettings(*rb, ToBt(g));
    parkingStale_ = true;  // the settings wake kinematic bodies
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.IsIgnored(a, b) == ignore) return;
    layers_.Ignore(a, b, ignore);
    filtersDirty_ = true;
    structureDirty_ = true;
}

// ---- registration ------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    uint64_t key = KeyOf(c.Id());
    if (colliderIndex_.count(key)) return;
    auto p = std::make_unique<ColliderProxy>(c);
    p->slot = colliders_.size();
    colliderIndex_[key] = p.get();
    Follow(p.get(), nullptr, *p->transform);
    colliders_.push_back(std::move(p));
    structureDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    RemoveColliderProxy(c.Id(), nullptr, true);
}

void PhysicsWorld::ForgetCollider(ObjectId id) {
    RemoveColliderProxy(id, nullptr, false);
}

void PhysicsWorld::ColliderChanged(ObjectId id) {
    if (ColliderProxy* p = FindCollider(id)) {
        p->needsRebuild = true;
        structureDirty_ = true;
    }
}

void PhysicsWorld::RemoveColliderProxy(ObjectId id, const Scene* leaving, bool notify) {
    ColliderProxy* p = FindCollider(id);
    if (!p) return;
    DetachFromBullet(*p);
    ForgetParked();            // the record may be a parked body's part
    triggerListStale_ = true;  // the list keeps the records' order, which the removal changes
    std::erase(listening_, p);
    Unfollow(p, nullptr, *p->transform);
    if (p->shapeListed) std::erase(shapeLook_, p);
    if (p->poseListed) std::erase(poseLook_, p);
    std::vector<ContactPair> exits = triggers_.RemoveAllWith(id);
    collisions_.RemoveAllWith(id);
    colliderIndex_.erase(KeyOf(id));
    TakeFromSlots(colliders_, p);
    if (!notify) return;
    // The world is consistent again: callbacks may now change it. Inside a callback the exits
    // wait for the event in flight, so nobody hears an exit before the enter it ends.
    for (ContactPair& pair : exits) {
        if (delivering_ > 0)
            deferredExits_.push_back({std::move(pair), leaving});
        else
            DeliverTrigger(Phase::Exit, pair, leaving, false);
    }
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    uint64_t key = KeyOf(rb.Id());
    if (bodyIndex_.count(key)) return;
    auto b = std::make_unique<BodyProxy>(rb);
    b->slot = bodies_.size();
    bodyIndex_[key] = b.get();
    Follow(nullptr, b.get(), *b->transform);
    bodies_.push_back(std::move(b));
    attachmentsDirty_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    RemoveBodyProxy(rb.Id());
}

void PhysicsWorld::RemoveBodyProxy(ObjectId id) {
    BodyProxy* b = FindBody(id);
    if (!b) return;
    if (b->inWorld) WakeBodiesTouching(*b->body);
    TakeOutOfBullet(*b);
    ForgetParked();
    // Its colliders become static (or join another body) at the next rebuild.
    for (auto& p : colliders_) {
        if (p->owner != b) continue;
        if (p->standalone()) DetachFromBullet(*p);
        p->owner = nullptr;
        p->mobility = Mobility::Static;
        p->needsRebuild = true;
    }
    b->parts.clear();
    Unfollow(nullptr, b, *b->transform);
    bodyIndex_.erase(KeyOf(id));
    TakeFromSlots(bodies_, b);
    attachmentsDirty_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::BodySettingsChanged(Rigidbody& rb) {
    BodyProxy* b = FindBody(rb.Id());
    if (!b || b->dirty) return;  // a pending rebuild applies the settings anyway
    b->ApplySettings(rb, ToBt(gravity_));
    parkingStale_ = true;  // the settings wake kinematic bodies
}

void PhysicsWorld::BodyStructureChanged(ObjectId id) {
    if (BodyProxy* b = FindBody(id)) {
        b->dirty = true;
        structureDirty_ = true;
    }
}

BodyProxy* PhysicsWorld::FindBody(ObjectId id) const {
    auto it = bodyIndex_.find(KeyOf(id));
    return it == bodyIndex_.end() ? nullptr : it->second;
}

ColliderProxy* PhysicsWorld::FindCollider(ObjectId id) const {
    auto it = colliderIndex_.find(KeyOf(id));
    return it == colliderIndex_.end() ? nullptr : it->second;
}

Bounds PhysicsWorld::BoundsOf(const Collider& c) {
    ColliderProxy* p = FindCollider(c.Id());
    if (p && (p->needsRebuild || structureDirty_)) {
        RebuildStructure();
        p = FindCollider(c.Id());
    }
    if (!p || !p->shape) return Bounds(c.transform().position(), {});
    btVector3 lo, hi;
    p->shape->getAabb(p->PoseFromTransform(), lo, hi);
    return Bounds::MinMax(FromBt(lo), FromBt(hi));
}

void PhysicsWorld::OnSceneUnloading(Scene& scene) {
    // Collect first: removal delivers exits, and those callbacks may change the lists.
    std::vector<ObjectId> colliders, bodies;
    for (auto& p : colliders_)
        if (Collider* c = p->collider.Get(); c && &c->gameObject().scene() == &scene)
            colliders.push_back(p->id);
    for (auto& b : bodies_)
        if (Rigidbody* rb = b->rb.Get(); rb && &rb->gameObject().scene() == &scene)
            bodies.push_back(b->id);
    for (ObjectId id : colliders) RemoveColliderProxy(id, &scene, true);
    for (ObjectId id : bodies) RemoveBodyProxy(id);
}

// ---- structure ---------------------------------------------------------------------------

void PhysicsWorld::Prepare(bool applyMoves, bool refreshAabbs) {
    DetectChanges();
    if (structureDirty_ || attachmentsDirty_ || filtersDirty_) RebuildStructure();
    PushPoses(applyMoves, refreshAabbs);
}

void PhysicsWorld::DetectChanges() {
    // Layer and scale are plain fields of the scene objects. Scale changes only with the
    // collider's Transform, a part's place on its body only with that or the body's: only the
    // colliders whose Transforms moved since the last look (or that were rebuilt) are looked
    // at, and every collider only after some object's layer was set. (The counts only grow, so
    // their sum is unchanged only when both are; a new owner rebuilds and forgets the sum.)
    const bool relayered = GameObject::layerChanges() != layersSeen_;
    layersSeen_ = GameObject::layerChanges();
    CollectMoves();
    if (relayered) {
        for (auto& p : colliders_) LookAtShape(*p, true);
    } else {
        SortBySlot(shapeLook_);
        for (ColliderProxy* p : shapeLook_) LookAtShape(*p, false);
    }
    for (ColliderProxy* p : shapeLook_) p->shapeListed = false;
    shapeLook_.clear();
    if (!relayered) return;
    for (auto& b : bodies_) {
        Rigidbody* rb = b->rb.Get();
        if (rb && rb->gameObject().layer() != b->layer) {
            b->dirty = true;
            structureDirty_ = true;
        }
    }
}

void PhysicsWorld::LookAtShape(ColliderProxy& p, bool relayered) {
    if (p.needsRebuild) return;
    const bool part = !p.standalone() && p.owner;
    const uint64_t changes =
        p.transform->worldChanges() + (part ? p.owner->transform->worldChanges() : 0);
    if (!relayered && changes == p.shapeSeen) return;
    p.shapeSeen = changes;  // what follows reads the Transforms
    Collider* c = p.collider.Get();
    if (!c) return;
    if (c->layer() != p.layer) {
        p.layer = c->layer();
        if (!part) p.needsRebuild = true;  // a part filters with its body's layer
    }
    if (c->transform().lossyScale() != p.builtScale) p.needsRebuild = true;
    if (part && !p.needsRebuild && &c->gameObject() != &p.owner->rb->gameObject() &&
        !NearlyEqual(LocalToBody(p, *p.owner), p.localToBody))
        p.owner->dirty = true;
    if (p.needsRebuild || (part && p.owner->dirty)) structureDirty_ = true;
}

void PhysicsWorld::RebuildStructure() {
    UpdateMobilities();
    for (auto& p : colliders_)
        if (attachmentsDirty_ || p->needsRebuild) ResolveAttachment(*p);
    attachmentsDirty_ = false;
    for (auto& p : colliders_)
        if (p->needsRebuild) RebuildCollider(*p);
    for (auto& b : bodies_)
        if (b->dirty) RebuildBody(*b);
    if (filtersDirty_) ReaddAll();
    filtersDirty_ = false;
    structureDirty_ = false;
    parkingStale_ = true;
}

void PhysicsWorld::UpdateMobilities() {
    for (auto& b : bodies_) {
        if (!b->dirty) continue;
        Rigidbody* rb = b->rb.Get();
        Mobility m = rb && rb->isKinematic() ? Mobility::Kinematic : Mobility::Dynamic;
        if (m == b->mobility) continue;
        b->mobility = m;
        // Triggers riding on the body are filtered by its mobility: re-add them.
        for (auto& p : colliders_)
            if (p->owner == b.get() && p->standalone()) p->needsRebuild = true;
    }
}

void PhysicsWorld::ResolveAttachment(ColliderProxy& p) {
    Collider* c = p.collider.Get();
    if (!c) return;
    Rigidbody* rb = c->attachedRigidbody();
    BodyProxy* body = rb ? FindBody(rb->Id()) : nullptr;
    BodyProxy* owner = c->staticOnly() ? nullptr : body;
    bool wantPart = owner && !c->isTrigger();
    bool isPart = IsPartOf(p, p.owner);
    if (!p.needsRebuild && owner == p.owner && wantPart == isPart) return;
    DetachFromBullet(p);
    p.owner = owner;
    p.needsRebuild = true;
    if (wantPart) {
        TakeOutOfBullet(*owner);
        owner->parts.push_back(&p);
        owner->dirty = true;
    }
}

void PhysicsWorld::RebuildCollider(ColliderProxy& p) {
    Collider* c = p.collider.Get();
    if (!c) return;
    // Owners change only through a rebuild (attachment, a body leaving).
    p.UpdateBodyObject();
    bool part = IsPartOf(p, p.owner);
    // Bullet must not hold the old shape while it is replaced.
    if (part) {
        TakeOutOfBullet(*p.owner);
        p.owner->dirty = true;
    } else {
        DetachFromBullet(p);
    }
    p.trigger = c->isTrigger();
    p.staticOnly = c->staticOnly();
    p.layer = c->layer();
    p.builtScale = c->transform().lossyScale();
    p.shapeSeen = p.poseSeen = kNotSeen;
    ListForShape(p);  // compared anew at the next look
    ListForPose(p);
    p.offset = c->ShapeOffset();
    p.shape = c->BuildShape(p.builtScale);
    p.needsRebuild = false;
    if (part) {
        p.mobility = p.owner->mobility;
        p.localToBody = LocalToBody(p, *p.owner);
        return;
    }
    p.mobility = p.owner ? p.owner->mobility : Mobility::Static;
    if (!p.shape) return;
    std::unique_ptr<btCollisionObject> obj;
    if (p.trigger) {
        obj = std::make_unique<btGhostObject>();
        obj->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                               btCollisionObject::CF_STATIC_OBJECT);
    } else {
        obj = std::make_unique<btCollisionObject>();
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        // Meshes and height fields fix contact normals on their inner edges (BulletWorld).
        if (p.staticOnly) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        obj->setCollisionFlags(flags);
        obj->setFriction(0.6f);
    }
    obj->setCollisionShape(p.shape.get());
    obj->setUserPointer(static_cast<PhysicsProxy*>(&p));
    obj->setWorldTransform(p.PoseFromTransform());
    p.lastPose = p.TransformPose();
    p.object = std::move(obj);
    AddToBullet(p);
}

void PhysicsWorld::RebuildBody(BodyProxy& b) {
    Rigidbody* rb = b.rb.Get();
    if (!rb) return;
    TakeOutOfBullet(b);
    b.layer = rb->gameObject().layer();
    for (ColliderProxy* p : b.parts) {
        p->mobility = b.mobility;
        p->localToBody = LocalToBody(*p, b);
    }
    b.RebuildShape();
    b.ApplySettings(*rb, ToBt(gravity_));
    b.dirty = false;
    AddToBullet(b);
}

void PhysicsWorld::ReaddAll() {
    // Bullet filters pairs only when they form: take everything out and put it back.
    for (auto& p : colliders_)
        if (p->inWorld) {
            bt_->world().removeCollisionObject(p->object.get());
            if (p->trigger) triggerGrid_.dirty = true;
            p->inWorld = false;
            AddToBullet(*p);
        }
    for (auto& b : bodies_)
        if (b->inWorld) {
            TakeOutOfBullet(*b);
            AddToBullet(*b);
            if (b->mobility == Mobility::Dynamic) b->body->activate(true);  // may lose support
        }
}

void PhysicsWorld::WakeBodiesTouching(const btCollisionObject& gone) {
    // Sleeping bodies do not notice that what held them up went away.
    btVector3 lo, hi;
    gone.getCollisionShape()->getAabb(gone.getWorldTransform(), lo, hi);
    btVector3 slack(0.05f, 0.05f, 0.05f);
    lo -= slack;
    hi += slack;
    for (auto& b : bodies_) {
        if (!b->inWorld || b->mobility != Mobility::Dynamic || b->body.get() == &gone) continue;
        btVector3 blo, bhi;
        b->body->getAabb(blo, bhi);
        if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) b->body->activate(true);
    }
}

void PhysicsWorld::AddToBullet(ColliderProxy& p) {
    if (p.inWorld || !p.object) return;
    bt_->world().addCollisionObject(p.object.get(),
                                    static_cast<int>(LayerCollisionMatrix::BitOf(p.layer)),
                                    static_cast<int>(layers_.MaskOf(p.layer)));
    // Bullet refreshes the bounds of awake objects only; the world refreshes these itself
    // whenever it moves them (PushStandalone), as Bullet does for its own static bodies.
    p.object->forceActivationState(ISLAND_SLEEPING);
    p.inWorld = true;
    if (p.trigger) triggerGrid_.dirty = triggerListStale_ = true;
    NoteListening(p);
}

void PhysicsWorld::AddToBullet(BodyProxy& b) {
    if (b.inWorld) return;
    // A body without solid colliders still falls, but meets nothing.
    int mask = b.parts.empty() ? 0 : static_cast<int>(layers_.MaskOf(b.layer));
    bt_->world().addRigidBody(b.body.get(), static_cast<int>(LayerCollisionMatrix::BitOf(b.layer)),
                              mask);
    b.inWorld = true;
}

void PhysicsWorld::DetachFromBullet(ColliderProxy& p) {
    if (p.standalone()) {
        if (p.inWorld && !p.trigger) WakeBodiesTouching(*p.object);
        if (p.inWorld) bt_->world().removeCollisionObject(p.object.get());
        if (p.inWorld && p.trigger) triggerGrid_.dirty = triggerListStale_ = true;
        p.object.reset();
    } else if (p.owner) {
        BodyProxy& b = *p.owner;
        auto it = std::find(b.parts.begin(), b.parts.end(), &p);
        if (it != b.parts.end()) {
            TakeOutOfBullet(b);
            b.parts.erase(it);
            b.RebuildShape();  // drop the compound's pointer to this shape now
            b.dirty = true;
            structureDirty_ = true;
        }
    }
    p.inWorld = false;
    p.childIndex = -1;
}

void PhysicsWorld::TakeOutOfBullet(BodyProxy& b) {
    if (!b.inWorld) return;
    bt_->world().removeRigidBody(b.body.get());
    b.inWorld = false;
}

}  // namespace eng
