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
    return b.parked && b.mobility == Mobility::Kinematic && b.inWorld;
}

void PhysicsWorld::UpdateParking() {
    if (!parkingStale_) return;
    parkingStale_ = false;
    uint32_t dynamicLayers = 0;
    dynamic_.clear();
    for (auto& b : bodies_) {
        if (!b->inWorld || b->mobility != Mobility::Dynamic) continue;
        dynamic_.push_back(b.get());
        if (!b->parts.empty()) dynamicLayers |= LayerCollisionMatrix::BitOf(b->layer);
    }
    parked_.clear();
    for (auto& bp : bodies_) {
        BodyProxy& b = *bp;
        if (!b.inWorld || b.mobility != Mobility::Kinematic) continue;
        const bool park = (layers_.MaskOf(b.layer) & dynamicLayers) == 0;
        const bool wasParked = b.parked;  // as the pair filter saw it
        b.parked = park;
        // Parked bodies have no broadphase pairs (BulletWorld's filter): going in, the body
        // leaves and rejoins the broadphase to drop those it had; coming out, to find its
        // pairs at the next update even if it never moves.
        if (park != wasParked) {
            TakeOutOfBullet(b);
            AddToBullet(b);
        }
        // Bullet's own state decides too: a rebuild or new settings may have woken the body.
        const bool asleep = b.body->getActivationState() == ISLAND_SLEEPING;
        if (park && !asleep) {
            b.body->forceActivationState(ISLAND_SLEEPING);
            b.aabbStale = true;  // it may have moved since Bullet last saw its bounds
            queriedFrame_ = -1;
        } else if (!park && (asleep || wasParked)) {
            // Back in the step: current AABB, and no velocity made up from the parked time.
            b.body->forceActivationState(DISABLE_DEACTIVATION);
            b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
            bt_->world().updateSingleAabb(b.body.get());
            b.aabbStale = false;
        }
        if (park) ListParked(b);
    }
}

void PhysicsWorld::ListParked(BodyProxy& b) {
    const btBroadphaseProxy* h = b.body->getBroadphaseHandle();
    for (ColliderProxy* part : b.parts) {
        ParkedPart p;
        p.centre = part->localToBody.getOrigin();
        p.centred = p.centre.isZero();
        p.bodyPose = &b.body->getWorldTransform();
        p.body = &b;
        p.part = part;
        p.radius = part->shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE
                       ? static_cast<const btSphereShape&>(*part->shape).getRadius()
                       : -1;
        p.group = h->m_collisionFilterGroup;
        p.mask = h->m_collisionFilterMask;
        parked_.push_back(p);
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
    // The triggers as they are now; most often the same ones as last time, a few moved.
    std::vector<Entry> was = std::move(triggers);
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
    const float oldX0 = x0, oldZ0 = z0, oldCell = cell;
    const int oldNx = nx, oldNz = nz;
    x0 = min.x();
    z0 = min.z();
    float extent = std::max(max.x() - min.x(), max.z() - min.z());
    cell = std::max(kMinCell, extent / kMaxCellsPerSide);
    perCell = 1.0f / cell;
    nx = static_cast<int>((max.x() - x0) / cell) + 1;
    nz = static_cast<int>((max.z() - z0) / cell) + 1;
    for (Entry& e : triggers) {
        e.cx0 = CellX(e.lo.x());
        e.cx1 = CellX(e.hi.x());
        e.cz0 = CellZ(e.lo.z());
        e.cz1 = CellZ(e.hi.z());
    }
    seen.assign(triggers.size(), 0);
    // The same grid over the same triggers: only those that changed cells move in the list.
    const bool sameGrid =
        x0 == oldX0 && z0 == oldZ0 && cell == oldCell && nx == oldNx && nz == oldNz &&
        was.size() == triggers.size() &&
        std::equal(was.begin(), was.end(), triggers.begin(),
                   [](const Entry& a, const Entry& b) { return a.proxy == b.proxy; });
    if (sameGrid) {
        for (uint32_t k = 0; k < triggers.size(); ++k) {
            const Entry &a = was[k], &b = triggers[k];
            if (a.cx0 == b.cx0 && a.cx1 == b.cx1 && a.cz0 == b.cz0 && a.cz1 == b.cz1) continue;
            std::swap(triggers[k], was[k]);
            Leave(k);
            std::swap(triggers[k], was[k]);
            Enter(k);
        }
        return;
    }
    // The (cell, trigger) pairs of the cells each trigger covers, by cell, then trigger: a
    // few per trigger, however large the grid (a grid over a large open world has tens of
    // thousands of cells, and a trigger riding a mover moves every step).
    cells.clear();
    for (uint32_t k = 0; k < triggers.size(); ++k) {
        const Entry& e = triggers[k];
        for (int z = e.cz0; z <= e.cz1; ++z)
            for (int x = e.cx0; x <= e.cx1; ++x)
                cells.push_back({static_cast<uint32_t>(z * nx + x), k});
    }
    std::sort(cells.begin(), cells.end());
}

void PhysicsWorld::TriggerGrid::Enter(uint32_t i) {
    const Entry& e = triggers[i];
    for (int z = e.cz0; z <= e.cz1; ++z)
        for (int x = e.cx0; x <= e.cx1; ++x) {
            const CellEntry c{static_cast<uint32_t>(z * nx + x), i};
            cells.insert(std::lower_bound(cells.begin(), cells.end(), c), c);
        }
}

void PhysicsWorld::TriggerGrid::Leave(uint32_t i) {
    const Entry& e = triggers[i];
    for (int z = e.cz0; z <= e.cz1; ++z)
        for (int x = e.cx0; x <= e.cx1; ++x) {
            const CellEntry c{static_cast<uint32_t>(z * nx + x), i};
            auto it = std::lower_bound(cells.begin(), cells.end(), c);
            if (it != cells.end() && it->cell == c.cell && it->trigger == i) cells.erase(it);
        }
}

void PhysicsWorld::FindParkedTriggerPairs(std::vector<ContactPair>& found) {
    if (parked_.empty()) return;
    if (triggerGrid_.dirty) triggerGrid_.Build(colliders_);
    if (triggerGrid_.triggers.empty()) return;
    for (const ParkedPart& p : parked_) TestParkedPart(p, found);
}

void PhysicsWorld::TestParkedPart(const ParkedPart& p, std::vector<ContactPair>& found) {
    TriggerGrid& g = triggerGrid_;
    const btTransform& bodyPose = *p.bodyPose;
    // Most movers are spheres, most of them centred on their body: a sphere's bounds and
    // exact tests need only its centre (its turn changes nothing).
    const bool sphere = p.radius >= 0;
    btTransform pose;
    btVector3 lo, hi;
    if (sphere) {
        pose.setBasis(bodyPose.getBasis());
        pose.setOrigin(p.centred ? bodyPose.getOrigin() : bodyPose(p.centre));
        btVector3 r(p.radius, p.radius, p.radius);
        lo = pose.getOrigin() - r;
        hi = pose.getOrigin() + r;
    } else {
        pose = bodyPose * p.part->localToBody;
        p.part->shape->getAabb(pose, lo, hi);
    }
    const int x0 = g.CellX(lo.x()), x1 = g.CellX(hi.x());
    const int z0 = g.CellZ(lo.z()), z1 = g.CellZ(hi.z());
    // A part that spans several cells meets a trigger in each: then test each trigger once.
    const bool oneCell = x0 == x1 && z0 == z1;
    if (!oneCell && ++g.stamp == 0) {
        std::fill(g.seen.begin(), g.seen.end(), 0);
        g.stamp = 1;
    }
    for (int z = z0; z <= z1; ++z) {
        // The row's cells are consecutive: their entries too, in the order of the cells.
        const uint32_t first = static_cast<uint32_t>(z * g.nx + x0);
        const uint32_t last = static_cast<uint32_t>(z * g.nx + x1);
        auto it = std::lower_bound(
            g.cells.begin(), g.cells.end(), first,
            [](const TriggerGrid::CellEntry& e, uint32_t cell) { return e.cell < cell; });
        for (; it != g.cells.end() && it->cell <= last; ++it) {
            const uint32_t i = it->trigger;
            if (!oneCell) {
                if (g.seen[i] == g.stamp) continue;
                g.seen[i] = g.stamp;
            }
            const TriggerGrid::Entry& t = g.triggers[i];
            if (!TestAabbAgainstAabb2(lo, hi, t.lo, t.hi)) continue;
            // The broadphase's own rules (BulletWorld's pair filter).
            if (!(t.group & p.mask) || !(p.group & t.mask)) continue;
            if (t.owner == p.body) continue;  // its own rider
            TestTriggerPair(*t.proxy, t.proxy->object->getWorldTransform(), *p.part, pose, found);
        }
    }
}

}  // namespace eng
