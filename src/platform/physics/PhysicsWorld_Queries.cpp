// Ray and overlap queries. Layer masks are checked per collider (a body's child colliders keep
// their own layers here); triggers are skipped unless asked for.
#include <algorithm>
#include <unordered_map>

#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Caps every ray and sweep, so an infinite maxDistance still gives a finite end point; a zero
// direction component times infinity would otherwise put NaN into it. Hit fractions are relative
// to the capped length.
constexpr float kLongestRay = 1e6f;

// The mask is tested as one bit per layer, independent of which layers collide with each other in
// the simulation. A trigger has to pass both the flag and the mask.
bool Wanted(const ColliderProxy& c, uint32_t layerMask, bool queryTriggers) {
    return (queryTriggers || !c.trigger) && (layerMask & LayerCollisionMatrix::BitOf(c.layer));
}

// Broadphase filter shared by ray and sweep queries: bodies with parts, wanted colliders.
bool NeedsCollision(const btBroadphaseProxy* proxy, uint32_t mask, bool triggers) {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    auto* tag = static_cast<PhysicsProxy*>(o->getUserPointer());
    if (!tag) return false;
    // A body is let through whatever its layer, since its parts may sit on other layers. The
    // collectors apply the mask once the part that was hit is known.
    if (tag->isBody) return !static_cast<BodyProxy*>(tag)->parts.empty();
    return Wanted(*static_cast<ColliderProxy*>(tag), mask, triggers);
}

// The collider a hit landed on: a body's child through the shape info's triangle index,
// which is how Bullet reports a compound's child.
ColliderProxy* HitCollider(const btCollisionObject* o,
                           const btCollisionWorld::LocalShapeInfo* info) {
    // The tag is used without a null check: the collectors' needsCollision has already turned away
    // objects that carry none.
    auto* tag = static_cast<PhysicsProxy*>(o->getUserPointer());
    if (!tag->isBody) return static_cast<ColliderProxy*>(tag);
    return static_cast<BodyProxy*>(tag)->PartAt(info ? info->m_triangleIndex : -1);
}

// Only the basis is applied to a local normal, because a direction must turn with the object but
// not shift with its position. safeNormalize avoids dividing by zero when the normal has almost no
// length.
btVector3 WorldNormal(const btCollisionObject* o, const btVector3& n, bool inWorld) {
    btVector3 w = inWorld ? n : o->getWorldTransform().getBasis() * n;
    return w.safeNormalize();
}

// The fraction runs from 0 at the start of the ray or sweep to 1 at its end; ToHit turns it into a
// distance. The collider pointer is borrowed and serves only while the query runs.
struct RawHit {
    ColliderProxy* collider = nullptr;
    float fraction = 1;
    btVector3 normal;
};

struct RayCollector : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    bool triggers;
    bool all;
    std::vector<RawHit> hits;  // all hits, or the nearest so far

    RayCollector(uint32_t m, bool t, bool a) : mask(m), triggers(t), all(a) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return NeedsCollision(proxy, mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        ColliderProxy* c = HitCollider(r.m_collisionObject, r.m_localShapeInfo);
        // Returning the fraction unchanged means a rejected collider does not shorten the ray, so
        // a wanted one behind it can still be hit.
        if (!c || !Wanted(*c, mask, triggers)) return m_closestHitFraction;
        RawHit h{c, static_cast<float>(r.m_hitFraction),
                 WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)};
        m_collisionObject = r.m_collisionObject;
        if (all) {
            // The closest fraction stays as it was, so Bullet goes on reporting colliders farther
            // along the ray.
            hits.push_back(h);
            return m_closestHitFraction;
        }
        // Bullet reports only what is nearer than the closest fraction so far, so each accepted
        // hit replaces the last: after 0.6 and then 0.25, only the 0.25 hit is held, and anything
        // beyond it is skipped.
        hits.assign(1, h);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Every collider a swept sphere meets, with the fraction of the sweep at first contact.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    uint32_t mask;
    bool triggers;
    std::vector<RawHit> hits;

    SweepCollector(uint32_t m, bool t) : mask(m), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return NeedsCollision(proxy, mask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        ColliderProxy* c = HitCollider(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!c || !Wanted(*c, mask, triggers)) return m_closestHitFraction;
        hits.push_back({c, static_cast<float>(r.m_hitFraction),
                        WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld)});
        return m_closestHitFraction;  // keep sweeping: every hit is wanted
    }
};

// Only gathers candidates whose bounds meet the box. Layers, triggers and missing tags are not
// looked at here, so the caller has to filter.
struct AabbCollector : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// The length must be the one the ray was cast with, after the cap. A fraction of 0.25 on a length
// of 40 gives a distance of 10.
RaycastHit ToHit(const RawHit& h, Vec3 origin, Vec3 dir, float length) {
    RaycastHit out;
    out.distance = h.fraction * length;
    out.point = origin + dir * out.distance;
    out.normal = FromBt(h.normal);
    out.collider = h.collider->collider;
    return out;
}

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit,
                           uint32_t layerMask, bool queryTriggers) {
    Vec3 dir = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (dir.SqrLength() == 0 || !(maxDistance > 0)) return false;
    // Brings poses the game has changed into Bullet before the test; without it the ray could meet
    // colliders where they used to be.
    PrepareForQuery();
    float length = std::min(maxDistance, kLongestRay);
    RayCollector cb(layerMask, queryTriggers, false);
    bt_->world().rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    if (cb.hits.empty()) return false;
    if (hit) *hit = ToHit(cb.hits[0], origin, dir, length);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, bool queryTriggers) {
    std::vector<RaycastHit> out;
    Vec3 dir = direction.Normalized();
    if (dir.SqrLength() == 0 || !(maxDistance > 0)) return out;
    PrepareForQuery();
    float length = std::min(maxDistance, kLongestRay);
    RayCollector cb(layerMask, queryTriggers, true);
    bt_->world().rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    // One hit per collider, its nearest.
    std::unordered_map<ColliderProxy*, RawHit> nearest;
    for (const RawHit& h : cb.hits) {
        // The first hit on a collider is stored and a later one replaces it only if nearer:
        // fractions 0.5, 0.3, 0.7 leave 0.3.
        auto [it, fresh] = nearest.try_emplace(h.collider, h);
        if (!fresh && h.fraction < it->second.fraction) it->second = h;
    }
    for (auto& [c, h] : nearest) out.push_back(ToHit(h, origin, dir, length));
    // The map yields its entries in no useful order, so the nearest-first result depends on this
    // sort. Hits at equal distance may come in either order.
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance, uint32_t layerMask,
                                                    bool queryTriggers) {
    std::vector<RaycastHit> out;
    Vec3 dir = direction.Normalized();
    if (dir.SqrLength() == 0 || !(maxDistance > 0) || !(radius > 0)) return out;
    PrepareForQuery();
    float length = std::min(maxDistance, kLongestRay);
    btSphereShape sphere(radius);
    SweepCollector cb(layerMask, queryTriggers);
    // Both ends share the identity rotation, so the sweep is a pure translation; turning a sphere
    // would change nothing.
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    bt_->world().convexSweepTest(&sphere, from, to, cb);
    std::unordered_map<ColliderProxy*, RawHit> nearest;
    for (const RawHit& h : cb.hits) {
        auto [it, fresh] = nearest.try_emplace(h.collider, h);
        if (!fresh && h.fraction < it->second.fraction) it->second = h;
    }
    for (auto& [c, h] : nearest) out.push_back(ToHit(h, origin, dir, length));
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Collider*> PhysicsWorld::SphereOverlap(Vec3 center, float radius, uint32_t layerMask,
                                                   bool queryTriggers) {
    std::vector<Collider*> out;
    // Unlike the sphere cast, a radius of zero is accepted here and acts as a point test; negative
    // and NaN radii return an empty list.
    if (!(radius >= 0)) return out;
    PrepareForQuery();
    // Keeps the exact test from working with a sphere of no size: radius 0 is tested as 0.0001.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world, so it cannot turn up among its own candidates.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    btTransform at(btQuaternion::getIdentity(), ToBt(center));
    probe.setWorldTransform(at);
    AabbCollector candidates;
    btVector3 r(radius, radius, radius);
    bt_->broadphase().aabbTest(ToBt(center) - r, ToBt(center) + r, candidates);
    // The cheap layer and trigger check comes before the exact shape test. A collider whose handle
    // no longer resolves is dropped, so the result holds no null pointers.
    auto test = [&](ColliderProxy& c) {
        if (!Wanted(c, layerMask, queryTriggers)) return;
        if (!bt_->Touching(&probe, &sphere, at, c.bulletObject(), c.shape.get(), c.SimulatedPose()))
            return;
        if (Collider* col = c.collider.Get()) out.push_back(col);
    };
    for (const btCollisionObject* o : candidates.objects) {
        auto* tag = static_cast<PhysicsProxy*>(o->getUserPointer());
        if (!tag) continue;
        if (tag->isBody) {
            // The broadphase box covers the whole body, so each part is tested by itself: only
            // those that touch the sphere and pass the mask are returned.
            for (ColliderProxy* part : static_cast<BodyProxy*>(tag)->parts) test(*part);
        } else {
            test(*static_cast<ColliderProxy*>(tag));
        }
    }
    return out;
}

}  // namespace eng
