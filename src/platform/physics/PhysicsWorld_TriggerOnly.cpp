// Kinematic bodies that can only ever meet triggers. A kinematic body touches nothing solid
// unless a dynamic body it may collide with is in the world: against static and kinematic
// colliders it neither pushes nor reports. Such a body still moves every step, and keeping
// Bullet's broadphase tree, its velocity and its pairs up to date for it is most of the cost of
// a crowd. So while no dynamic body shares a layer with it, it is parked: put to sleep in
// Bullet (no AABB upkeep, no kinematic velocity, no new pairs), and its trigger overlaps come
// from a grid of the triggers instead. Its AABB is brought up to date before a query reads the
// broadphase, and it wakes as soon as a dynamic body it may touch enters the world.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {
namespace {

constexpr float kMinCell = 8.0f;  // metres; about a trigger volume's size
constexpr int kMaxCellsPerSide = 256;
const btVector3 kSlack(0.05f, 0.05f, 0.05f);  // the exact test decides; this only culls

}  // namespace

bool PhysicsWorld::Parked(const BodyProxy& b) {
    return b.mobility == Mobility::Kinematic && b.inWorld &&
           b.body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::UpdateParking() {
    uint32_t dynamicLayers = 0;
    for (auto& b : bodies_)
        if (b->inWorld && b->mobility == Mobility::Dynamic && !b->parts.empty())
            dynamicLayers |= LayerCollisionMatrix::BitOf(b->layer);
    parked_.clear();
    for (auto& bp : bodies_) {
        BodyProxy& b = *bp;
        if (!b.inWorld || b.mobility != Mobility::Kinematic) continue;
        bool park = (layers_.MaskOf(b.layer) & dynamicLayers) == 0;
        if (park) parked_.push_back(&b);
        if (park == Parked(b)) continue;
        if (park) {
            b.body->forceActivationState(ISLAND_SLEEPING);
            b.aabbStale = true;  // it may have moved before this step parked it
            queriedFrame_ = -1;
        } else {
            // Back in the step: current AABB, and no velocity made up from the parked time.
            b.body->forceActivationState(DISABLE_DEACTIVATION);
            b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
            bt_->world().updateSingleAabb(b.body.get());
            b.aabbStale = false;
        }
    }
}

void PhysicsWorld::RefreshParkedAabbs() {
    for (auto& b : bodies_)
        if (b->aabbStale && Parked(*b)) {
            bt_->world().updateSingleAabb(b->body.get());
            b->aabbStale = false;
        }
}

void PhysicsWorld::TriggerGrid::Build(const std::vector<std::unique_ptr<ColliderProxy>>& all) {
    triggers.clear();
    btVector3 min(BT_LARGE_FLOAT, 0, BT_LARGE_FLOAT), max(-BT_LARGE_FLOAT, 0, -BT_LARGE_FLOAT);
    for (auto& pp : all) {
        ColliderProxy& t = *pp;
        if (!t.trigger || !t.inWorld) continue;
        Entry e;
        t.shape->getAabb(t.object->getWorldTransform(), e.lo, e.hi);
        e.lo -= kSlack;
        e.hi += kSlack;
        e.proxy = &t;
        e.owner = t.owner;
        const btBroadphaseProxy* h = t.object->getBroadphaseHandle();
        e.group = h->m_collisionFilterGroup;
        e.mask = h->m_collisionFilterMask;
        triggers.push_back(e);
        min.setMin(e.lo);
        max.setMax(e.hi);
    }
    dirty = false;
    if (triggers.empty()) return;
    x0 = min.x();
    z0 = min.z();
    float extent = std::max(max.x() - min.x(), max.z() - min.z());
    cell = std::max(kMinCell, extent / kMaxCellsPerSide);
    perCell = 1.0f / cell;
    nx = static_cast<int>((max.x() - x0) / cell) + 1;
    nz = static_cast<int>((max.z() - z0) / cell) + 1;
    // Counting sort of (cell, trigger) entries into one array.
    start.assign(static_cast<size_t>(nx * nz) + 1, 0);
    auto each = [&](const Entry& e, auto&& fn) {
        for (int z = CellZ(e.lo.z()); z <= CellZ(e.hi.z()); ++z)
            for (int x = CellX(e.lo.x()); x <= CellX(e.hi.x()); ++x) fn(z * nx + x);
    };
    for (const Entry& e : triggers) each(e, [&](int c) { ++start[c + 1]; });
    for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    items.resize(start.back());
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (size_t i = 0; i < triggers.size(); ++i)
        each(triggers[i], [&](int c) { items[fill[c]++] = static_cast<uint32_t>(i); });
    seen.assign(triggers.size(), 0);
}

void PhysicsWorld::FindParkedTriggerPairs(std::vector<ContactPair>& found) {
    if (parked_.empty()) return;
    if (triggerGrid_.dirty) triggerGrid_.Build(colliders_);
    if (triggerGrid_.triggers.empty()) return;
    for (BodyProxy* b : parked_)
        for (ColliderProxy* part : b->parts) TestParkedPart(*b, *part, found);
}

void PhysicsWorld::TestParkedPart(BodyProxy& b, ColliderProxy& part,
                                  std::vector<ContactPair>& found) {
    TriggerGrid& g = triggerGrid_;
    const btTransform& bodyPose = b.body->getWorldTransform();
    btVector3 lo, hi;
    const btCollisionShape& shape = *part.shape;
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        // Most movers are spheres: their bounds need only the centre (what getAabb computes).
        btVector3 centre = bodyPose(part.localToBody.getOrigin());
        btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
        lo = centre - btVector3(r, r, r);
        hi = centre + btVector3(r, r, r);
    } else {
        shape.getAabb(bodyPose * part.localToBody, lo, hi);
    }
    const int x0 = g.CellX(lo.x()), x1 = g.CellX(hi.x());
    const int z0 = g.CellZ(lo.z()), z1 = g.CellZ(hi.z());
    // A part that spans several cells meets a trigger in each: then test each trigger once.
    const bool oneCell = x0 == x1 && z0 == z1;
    if (!oneCell && ++g.stamp == 0) {
        std::fill(g.seen.begin(), g.seen.end(), 0);
        g.stamp = 1;
    }
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const int c = z * g.nx + x;
            for (uint32_t k = g.start[c]; k < g.start[c + 1]; ++k) {
                uint32_t i = g.items[k];
                if (!oneCell) {
                    if (g.seen[i] == g.stamp) continue;
                    g.seen[i] = g.stamp;
                }
                const TriggerGrid::Entry& t = g.triggers[i];
                if (!TestAabbAgainstAabb2(lo, hi, t.lo, t.hi)) continue;
                // The broadphase's own rules (BulletWorld's pair filter).
                const btBroadphaseProxy* bh = b.body->getBroadphaseHandle();
                if (!(t.group & bh->m_collisionFilterMask) ||
                    !(bh->m_collisionFilterGroup & t.mask))
                    continue;
                if (t.owner == &b) continue;  // its own rider
                TestTriggerPair(*t.proxy, t.proxy->object->getWorldTransform(), part,
                                bodyPose * part.localToBody, found);
            }
        }
}

}  // namespace eng
