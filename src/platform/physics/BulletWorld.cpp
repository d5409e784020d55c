#include "platform/physics/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "platform/physics/PhysicsProxy.h"
#include "platform/physics/QuickTouch.h"

namespace eng {
namespace {

PhysicsProxy* ProxyOf(const btBroadphaseProxy* p) {
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    return static_cast<PhysicsProxy*>(o->getUserPointer());
}

// Which broadphase pairs we care about: layers that meet, and at least one side that moves
// (static-static pairs, and a static trigger on a static collider, never report anything).
// Solid pairs also need a dynamic body: kinematic and static colliders do not push each other.
// Parked kinematic bodies (nothing dynamic can touch them) need no pairs at all.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const PhysicsProxy* a = ProxyOf(p0);
        const PhysicsProxy* b = ProxyOf(p1);
        if (!a || !b) return true;
        if (a->parked || b->parked) return false;  // it meets triggers on a grid, nothing else
        if (a->owner && a->owner == b->owner) return false;  // parts and riders of one body
        bool moving = a->mobility != Mobility::Static || b->mobility != Mobility::Static;
        if (a->trigger || b->trigger) return moving;
        return a->mobility == Mobility::Dynamic || b->mobility == Mobility::Dynamic;
    }
};

// Triggers are found by our own overlap test after the step; keep the solver away from them.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if ((a->getCollisionFlags() | b->getCollisionFlags()) &
        btCollisionObject::CF_NO_CONTACT_RESPONSE)
        return;
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

// Contacts on a mesh or height field arrive with the triangle as the second object: replace
// normals that point out of an inner edge by the face normal.
bool AdjustInternalEdges(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                         const btCollisionObjectWrapper* w1, int part1, int index1) {
    btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    return true;
}

// Records whether any contact at zero or negative distance was found, and the deepest one as
// seen from the second shape (algorithms may hand the pair over swapped).
struct AnyContact : btManifoldResult {
    bool hit = false;
    BulletWorld::TouchPoint deepest;
    const btCollisionObject* first;
    AnyContact(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
        : btManifoldResult(a, b), first(a->getCollisionObject()) {
        m_closestPointDistanceThreshold = 0;
    }
    void addContactPoint(const btVector3& normalOnB, const btVector3& pointOnB,
                         btScalar depth) override {
        if (depth > 0 || (hit && depth >= deepest.depth)) return;
        hit = true;
        deepest.depth = depth;
        if (m_body0Wrap->getCollisionObject() == first) {
            deepest.onB = pointOnB;
            deepest.normalOnB = normalOnB;
        } else {
            deepest.onB = pointOnB + normalOnB * depth;
            deepest.normalOnB = -normalOnB;
        }
    }
};

// Exact answers for the commonest trigger shapes, without setting up a collision algorithm.
bool SpheresTouch(const btSphereShape& a, const btTransform& ta, const btSphereShape& b,
                  const btTransform& tb) {
    btScalar r = a.getRadius() + b.getRadius();
    return (ta.getOrigin() - tb.getOrigin()).length2() <= r * r;
}

bool SphereTouchesBox(const btSphereShape& s, const btTransform& ts, const btBoxShape& b,
                      const btTransform& tb) {
    btVector3 c = tb.invXform(ts.getOrigin());
    btVector3 h = b.getHalfExtentsWithMargin();
    btVector3 nearest(btClamped(c.x(), -h.x(), h.x()), btClamped(c.y(), -h.y(), h.y()),
                      btClamped(c.z(), -h.z(), h.z()));
    return (c - nearest).length2() <= s.getRadius() * s.getRadius();
}

std::unique_ptr<btBroadphaseInterface> MakeBroadphase() {
    auto bp = std::make_unique<btDbvtBroadphase>();
    // Find new pairs tree against tree once per update rather than per moved proxy: with many
    // bodies moving every step this is several times cheaper.
    bp->m_deferedcollide = true;
    return bp;
}

}  // namespace

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(MakeBroadphase()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())),
      ghostPairs_(std::make_unique<btGhostPairCallback>()),
      filter_(std::make_unique<PairFilter>()) {
    btOverlappingPairCache* pairs = broadphase_->getOverlappingPairCache();
    pairs->setInternalGhostPairCallback(ghostPairs_.get());
    pairs->setOverlapFilterCallback(filter_.get());
    dispatcher_->setNearCallback(&NearCallback);
    // Only awake objects' bounds are refreshed in a step; the world refreshes what it moves.
    world_->setForceUpdateAllAabbs(false);
    gContactAddedCallback = &AdjustInternalEdges;
}

BulletWorld::~BulletWorld() {
    // The world must go before the parts it was built from.
    world_.reset();
}

bool BulletWorld::Touching(const btCollisionObject* oa, const btCollisionShape* sa,
                           const btTransform& ta, const btCollisionObject* ob,
                           const btCollisionShape* sb, const btTransform& tb) {
    if (!oa || !ob || !sa || !sb) return false;
    const int ka = sa->getShapeType(), kb = sb->getShapeType();
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE)
        return SpheresTouch(*static_cast<const btSphereShape*>(sa), ta,
                            *static_cast<const btSphereShape*>(sb), tb);
    if (ka == SPHERE_SHAPE_PROXYTYPE && kb == BOX_SHAPE_PROXYTYPE)
        return SphereTouchesBox(*static_cast<const btSphereShape*>(sa), ta,
                                *static_cast<const btBoxShape*>(sb), tb);
    if (ka == BOX_SHAPE_PROXYTYPE && kb == SPHERE_SHAPE_PROXYTYPE)
        return SphereTouchesBox(*static_cast<const btSphereShape*>(sb), tb,
                                *static_cast<const btBoxShape*>(sa), ta);
    // Shapes standing in the ground: most trigger and overlap tests against a height field.
    if (kb == TERRAIN_SHAPE_PROXYTYPE &&
        SurfaceUnderCentreInside(*static_cast<const btHeightfieldTerrainShape*>(sb), tb, *sa, ta))
        return true;
    if (ka == TERRAIN_SHAPE_PROXYTYPE &&
        SurfaceUnderCentreInside(*static_cast<const btHeightfieldTerrainShape*>(sa), ta, *sb, tb))
        return true;
    // Movers inside trigger volumes.
    if (CentreInside(*sa, ta, *sb, tb) || CentreInside(*sb, tb, *sa, ta)) return true;
    return TouchingAt(oa, sa, ta, ob, sb, tb, nullptr);
}

bool BulletWorld::TouchingAt(const btCollisionObject* oa, const btCollisionShape* sa,
                             const btTransform& ta, const btCollisionObject* ob,
                             const btCollisionShape* sb, const btTransform& tb, TouchPoint* at) {
    if (!oa || !ob || !sa || !sb) return false;
    btCollisionObjectWrapper wa(nullptr, sa, oa, ta, -1, -1);
    btCollisionObjectWrapper wb(nullptr, sb, ob, tb, -1, -1);
    btCollisionAlgorithm* algo =
        dispatcher_->findAlgorithm(&wa, &wb, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algo) return false;
    AnyContact result(&wa, &wb);
    algo->processCollision(&wa, &wb, world_->getDispatchInfo(), &result);
    algo->~btCollisionAlgorithm();
    dispatcher_->freeCollisionAlgorithm(algo);
    if (result.hit && at) *at = result.deepest;
    return result.hit;
}

}  // namespace eng
