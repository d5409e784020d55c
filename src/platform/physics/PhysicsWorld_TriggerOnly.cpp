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
    parkedCount_ = 0;
    for (auto& bp : bodies_) {
        BodyProxy& b = *bp;
        if (!b.inWorld || b.mobility != Mobility::Kinematic) continue;
        bool park = (layers_.MaskOf(b.layer) & dynamicLayers) == 0;
        if (park == Parked(b)) {
            parkedCount_ += park;
            continue;
        }
        if (park) {
            b.body->forceActivationState(ISLAND_SLEEPING);
            b.aabbStale = true;  // it may have moved before this step parked it
            queriedFrame_ = -1;
            ++parkedCount_;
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
    lo.clear();
    hi.clear();
    btVector3 min(BT_LARGE_FLOAT, 0, BT_LARGE_FLOAT), max(-BT_LARGE_FLOAT, 0, -BT_LARGE_FLOAT);
    for (auto& pp : all) {
        ColliderProxy& t = *pp;
        if (!t.trigger || !t.inWorld) continue;
        btVector3 a, b;
        t.shape->getAabb(t.object->getWorldTransform(), a, b);
        a -= kSlack;
        b += kSlack;
        triggers.push_back(&t);
        lo.push_back(a);
        hi.push_back(b);
        min.setMin(a);
        max.setMax(b);
    }
    dirty = false;
    if (triggers.empty()) return;
    x0 = min.x();
    z0 = min.z();
    float extent = std::max(max.x() - min.x(), max.z() - min.z());
    cell = std::max(kMinCell, extent / kMaxCellsPerSide);
    nx = static_cast<int>((max.x() - x0) / cell) + 1;
    nz = static_cast<int>((max.z() - z0) / cell) + 1;
    // Counting sort of (cell, trigger) entries into one array.
    start.assign(static_cast<size_t>(nx * nz) + 1, 0);
    auto each = [&](size_t i, auto&& fn) {
        for (int z = CellZ(lo[i].z()); z <= CellZ(hi[i].z()); ++z)
            for (int x = CellX(lo[i].x()); x <= CellX(hi[i].x()); ++x) fn(z * nx + x);
    };
    for (size_t i = 0; i < triggers.size(); ++i) each(i, [&](int c) { ++start[c + 1]; });
    for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    items.resize(start.back());
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (size_t i = 0; i < triggers.size(); ++i)
        each(i, [&](int c) { items[fill[c]++] = static_cast<uint32_t>(i); });
    seen.assign(triggers.size(), 0);
}

int PhysicsWorld::TriggerGrid::CellX(float x) const {
    return std::clamp(static_cast<int>((x - x0) / cell), 0, std::max(0, nx - 1));
}
int PhysicsWorld::TriggerGrid::CellZ(float z) const {
    return std::clamp(static_cast<int>((z - z0) / cell), 0, std::max(0, nz - 1));
}

void PhysicsWorld::FindParkedTriggerPairs(std::vector<ContactPair>& found) {
    if (parkedCount_ == 0) return;
    if (triggerGrid_.dirty) triggerGrid_.Build(colliders_);
    TriggerGrid& g = triggerGrid_;
    if (g.triggers.empty()) return;
    for (auto& bp : bodies_) {
        BodyProxy& b = *bp;
        if (!Parked(b)) continue;
        const btBroadphaseProxy* bh = b.body->getBroadphaseHandle();
        for (ColliderProxy* part : b.parts) {
            ++g.stamp;
            btVector3 lo, hi;
            part->shape->getAabb(part->SimulatedPose(), lo, hi);
            for (int z = g.CellZ(lo.z()); z <= g.CellZ(hi.z()); ++z)
                for (int x = g.CellX(lo.x()); x <= g.CellX(hi.x()); ++x)
                    for (uint32_t k = g.start[z * g.nx + x]; k < g.start[z * g.nx + x + 1]; ++k) {
                        uint32_t i = g.items[k];
                        if (g.seen[i] == g.stamp) continue;
                        g.seen[i] = g.stamp;
                        if (!TestAabbAgainstAabb2(lo, hi, g.lo[i], g.hi[i])) continue;
                        ColliderProxy& t = *g.triggers[i];
                        // The broadphase's own rules (BulletWorld's pair filter).
                        const btBroadphaseProxy* th = t.object->getBroadphaseHandle();
                        if (!(th->m_collisionFilterGroup & bh->m_collisionFilterMask) ||
                            !(bh->m_collisionFilterGroup & th->m_collisionFilterMask))
                            continue;
                        if (t.owner == &b) continue;  // its own rider
                        TestTriggerPair(t, *part, found);
                    }
        }
    }
}

}  // namespace eng
