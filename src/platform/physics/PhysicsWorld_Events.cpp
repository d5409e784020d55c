// After a step: which trigger pairs overlap and which solid pairs touch, compared with the
// previous step, and the callbacks that follow. Detection reads Bullet; delivery only reads
// the collected lists, so callbacks are free to change the world.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>

#include <unordered_map>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {
namespace {

// Calls `call(component, otherCollider)` on each enabled behaviour of `target` (only those that
// define OnTriggerStay when `stay`). Whether the object hears the event at all is decided once,
// before its first behaviour: it must be alive, active and the event must still hold (`valid`).
// From then on every behaviour of the snapshot hears it, even when an earlier one switches the
// object or the other side off, or destroys either (destruction waits for the frame's end): each
// behaviour of an object answers the same contact.
template <class Valid, class Call>
void SendToObject(const Ref<GameObject>& target, const Ref<Collider>& other, const Scene* leaving,
                  const Valid& valid, const Call& call, bool stay = false) {
    GameObject* go = target.Get();
    if (!go || (leaving && &go->scene() == leaving)) return;
    if (go->IsDestroyPending() || !go->activeInHierarchy() || !valid()) return;
    // Most objects have a handful of components: no allocation for those.
    constexpr size_t kInline = 16;
    ObjectId inlineIds[kInline];
    std::vector<ObjectId> heapIds;
    ObjectId* ids = inlineIds;
    if (go->components().size() > kInline) {
        heapIds.resize(go->components().size());
        ids = heapIds.data();
    }
    size_t n = 0;
    for (auto& c : go->components())
        if (c->isActiveAndEnabled() && (!stay || c->definesTriggerStay())) ids[n++] = c->Id();
    for (size_t k = 0; k < n; ++k) {
        auto* c = static_cast<Component*>(ObjectRegistry::Resolve(ids[k]));
        Collider* o = other.Get();
        if (!o) return;
        if (c) call(*c, *o);
    }
}

// The objects that hear about `self`: its own, and its body's when that is another one.
template <class Valid, class Call>
void SendToSide(const Ref<Collider>& self, const Ref<GameObject>& body, const Ref<Collider>& other,
                const Scene* leaving, const Valid& valid, const Call& call, bool stay = false) {
    Collider* s = self.Get();
    if (!s) return;
    SendToObject(Ref<GameObject>(&s->gameObject()), other, leaving, valid, call, stay);
    if (!body.Id().IsNull()) SendToObject(body, other, leaving, valid, call, stay);
}

PhysicsProxy* TagOf(const btCollisionObject* o) {
    return static_cast<PhysicsProxy*>(o->getUserPointer());
}

// The collider behind a contact on `tag`: the standalone collider, or the body's child.
ColliderProxy* ColliderAt(PhysicsProxy* tag, int childIndex) {
    if (!tag) return nullptr;
    if (tag->isBody) return static_cast<BodyProxy*>(tag)->PartAt(childIndex);
    return static_cast<ColliderProxy*>(tag);
}

btVector3 ContactVelocity(const PhysicsProxy* tag) {
    if (!tag || !tag->isBody) return btVector3(0, 0, 0);
    auto* b = static_cast<const BodyProxy*>(tag);
    // A kinematic body's velocity comes from this step's move; a dynamic one's from before it.
    return b->mobility == Mobility::Kinematic ? b->body->getLinearVelocity() : b->preStepVelocity;
}

struct CollisionRecord {
    ContactPair pair;
    Collision forA, forB;
};

// Takes a list kept between steps for the length of a scope and puts it back after, so its
// storage serves the next step too. A step nested in a callback finds the home list empty.
template <class T>
class Borrowed {
  public:
    explicit Borrowed(T& home) : home_(home), value_(std::move(home)) {}
    ~Borrowed() { home_ = std::move(value_); }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

  private:
    T& home_;
    T value_;
};

}  // namespace

template <class F>
void PhysicsWorld::AsOneEvent(const F& deliver) {
    ++delivering_;
    deliver();
    if (delivering_ > 1) {
        --delivering_;
        return;
    }
    // The outermost event sends the exits its callbacks caused, each as an event of its own;
    // exits those cause join the end of the queue.
    for (size_t i = 0; i < deferredExits_.size(); ++i) {
        DeferredExit e = deferredExits_[i];  // a copy: the queue may grow meanwhile
        DeliverTrigger(Phase::Exit, e.pair, e.leaving, false);
    }
    deferredExits_.clear();
    --delivering_;
}

void PhysicsWorld::FixedStep(float dt) {
    Prepare(true, false);
    UpdateParking();
    // Only dynamic bodies' contacts read it (kinematic ones use this step's velocity).
    for (BodyProxy* b : dynamic_) b->preStepVelocity = b->body->getLinearVelocity();
    bt_->world().stepSimulation(dt, 0, dt);
    WriteBackDynamicBodies();
    DetectAndDeliver();
}

void PhysicsWorld::DetectAndDeliver() {
    // Contacts first: the overlap tests below create and free temporary manifolds.
    std::vector<CollisionRecord> records;
    std::vector<ContactPair> touching;
    std::unordered_map<PairKey, size_t, PairKeyHash> byKey;
    btCollisionDispatcher& d = bt_->dispatcher();
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        PhysicsProxy* ta = TagOf(m->getBody0());
        PhysicsProxy* tb = TagOf(m->getBody1());
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& cp = m->getContactPoint(j);
            ColliderProxy* a = ColliderAt(ta, cp.m_index0);
            ColliderProxy* b = ColliderAt(tb, cp.m_index1);
            if (!a || !b || a == b) continue;
            PairKey key = PairKey::Of(a->id, b->id);
            auto [it, fresh] = byKey.try_emplace(key, records.size());
            if (fresh) {
                CollisionRecord r;
                r.pair = {key,           a->collider,
                          b->collider,   static_cast<int>(records.size()),
                          a->bodyObject, b->bodyObject};
                Vec3 va = FromBt(ContactVelocity(ta)), vb = FromBt(ContactVelocity(tb));
                r.forA = {
                    b->collider, b->owner ? Ref<Rigidbody>(b->owner->rb) : nullptr, vb - va, {}};
                r.forB = {
                    a->collider, a->owner ? Ref<Rigidbody>(a->owner->rb) : nullptr, va - vb, {}};
                touching.push_back(r.pair);
                records.push_back(std::move(r));
            }
            CollisionRecord& r = records[it->second];
            bool swapped = r.pair.a.Id() != a->id;
            Vec3 mid = FromBt((cp.m_positionWorldOnA + cp.m_positionWorldOnB) * 0.5f);
            Vec3 n = FromBt(cp.m_normalWorldOnB);  // points from body 1 towards body 0
            if (swapped) n = -n;
            r.forA.contacts.push_back({mid, n, cp.getDistance()});
            r.forB.contacts.push_back({mid, -n, cp.getDistance()});
        }
    }
    for (const KinematicTouch& t : FindKinematicTouches()) {
        PairKey key = PairKey::Of(t.part->id, t.listener->id);
        if (!byKey.try_emplace(key, records.size()).second) continue;
        CollisionRecord r;
        r.pair = {key,
                  t.part->collider,
                  t.listener->collider,
                  static_cast<int>(records.size()),
                  t.part->bodyObject,
                  t.listener->bodyObject};
        Vec3 v = FromBt(ContactVelocity(t.part->owner));
        r.forA = {t.listener->collider, nullptr, -v, {{t.point, t.normal, t.separation}}};
        r.forB = {t.part->collider,
                  Ref<Rigidbody>(t.part->owner->rb),
                  v,
                  {{t.point, -t.normal, t.separation}}};
        touching.push_back(r.pair);
        records.push_back(std::move(r));
    }
    Borrowed<ContactTracker::Changes> contacts(contactScratch_);
    collisions_.Update(touching, *contacts);
    Borrowed<ContactTracker::Changes> overlaps(overlapScratch_);
    {
        Borrowed<std::vector<ContactPair>> found(foundScratch_);
        found->clear();
        FindTriggerPairs(*found);
        triggers_.Update(*found, *overlaps);
    }

    for (const ContactPair& p : overlaps->exited) DeliverTrigger(Phase::Exit, p, nullptr, false);
    for (const ContactPair& p : overlaps->entered) DeliverTrigger(Phase::Enter, p, nullptr, true);
    if (Application* app = Application::TryCurrent(); !app || app->triggerStayListeners() > 0)
        for (const ContactPair& p : overlaps->stayed) DeliverTrigger(Phase::Stay, p, nullptr, true);
    for (const ContactPair& p : contacts->entered) {
        const CollisionRecord& r = records[static_cast<size_t>(p.data)];
        auto valid = [&] { return collisions_.Contains(p.key); };
        AsOneEvent([&] {
            SendToSide(p.a, p.bodyOfA, p.b, nullptr, valid,
                       [&](Component& c, Collider&) { c.OnCollisionEnter(r.forA); });
            SendToSide(p.b, p.bodyOfB, p.a, nullptr, valid,
                       [&](Component& c, Collider&) { c.OnCollisionEnter(r.forB); });
        });
    }
}

const std::vector<ColliderProxy*>& PhysicsWorld::InWorldTriggers() {
    if (triggerListStale_) {
        triggerList_.clear();
        for (auto& p : colliders_)
            if (p->trigger && p->inWorld) triggerList_.push_back(p.get());
        triggerListStale_ = false;
    }
    return triggerList_;
}

void PhysicsWorld::FindTriggerPairs(std::vector<ContactPair>& found) {
    for (ColliderProxy* t : InWorldTriggers()) {
        ColliderProxy& p = *t;
        auto* ghost = static_cast<btGhostObject*>(p.object.get());
        const btTransform& pose = p.object->getWorldTransform();
        for (int i = 0; i < ghost->getNumOverlappingObjects(); ++i) {
            PhysicsProxy* tag = TagOf(ghost->getOverlappingObject(i));
            if (!tag) continue;
            if (tag->isBody) {
                // A parked body's bounds here are old; the trigger grid below has it.
                if (Parked(*static_cast<BodyProxy*>(tag))) continue;
                for (ColliderProxy* part : static_cast<BodyProxy*>(tag)->parts)
                    TestTriggerPair(p, pose, *part, part->SimulatedPose(), found);
                continue;
            }
            auto* q = static_cast<ColliderProxy*>(tag);
            // Two triggers see each other: test the pair from one side only.
            if (q->trigger && KeyOf(q->id) < KeyOf(p.id)) continue;
            TestTriggerPair(p, pose, *q, q->SimulatedPose(), found);
        }
    }
    FindParkedTriggerPairs(found);
}

void PhysicsWorld::TestTriggerPair(ColliderProxy& trigger, const btTransform& triggerPose,
                                   ColliderProxy& other, const btTransform& otherPose,
                                   std::vector<ContactPair>& found) {
    if (layers_.IsIgnored(trigger.layer, other.layer)) return;
    if (!bt_->Touching(trigger.object.get(), trigger.shape.get(), triggerPose, other.bulletObject(),
                       other.shape.get(), otherPose))
        return;
    found.push_back({PairKey::Of(trigger.id, other.id), trigger.collider, other.collider, -1,
                     trigger.bodyObject, other.bodyObject});
}

void PhysicsWorld::DeliverTrigger(Phase phase, const ContactPair& pair, const Scene* leaving,
                                  bool requireCurrent) {
    auto valid = [&] { return !requireCurrent || triggers_.Contains(pair.key); };
    auto call = [phase](Component& c, Collider& other) {
        switch (phase) {
            case Phase::Enter:
                c.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                c.OnTriggerStay(other);
                break;
            case Phase::Exit:
                c.OnTriggerExit(other);
                break;
        }
    };
    const bool stay = phase == Phase::Stay;
    AsOneEvent([&] {
        SendToSide(pair.a, pair.bodyOfA, pair.b, leaving, valid, call, stay);
        SendToSide(pair.b, pair.bodyOfB, pair.a, leaving, valid, call, stay);
    });
}

}  // namespace eng
