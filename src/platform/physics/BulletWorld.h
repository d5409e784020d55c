#pragma once
// The Bullet objects behind the physics world: configuration, dispatcher, broadphase, solver
// and dynamics world, plus our pair filter and an exact overlap test. Internal to the module.
#include <btBulletDynamicsCommon.h>

#include <memory>

class btGhostPairCallback;

namespace eng {

class BulletWorld {
  public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    btBroadphaseInterface& broadphase() { return *broadphase_; }

    /// True when shape `sa` at `ta` (carried by `oa`) overlaps or touches `sb` at `tb`. Exact,
    /// unlike the broadphase and contact manifolds, which lag by a step or more.
    bool Touching(const btCollisionObject* oa, const btCollisionShape* sa, const btTransform& ta,
                  const btCollisionObject* ob, const btCollisionShape* sb, const btTransform& tb);

    /// Where two touching shapes meet: the deepest point found, on b's surface.
    struct TouchPoint {
        btVector3 onB{0, 0, 0};
        btVector3 normalOnB{0, 1, 0};  ///< points from b towards a
        btScalar depth = 0;            ///< negative while they overlap
    };
    /// As Touching, and where: `at` gets the deepest contact point when they touch.
    bool TouchingAt(const btCollisionObject* oa, const btCollisionShape* sa, const btTransform& ta,
                    const btCollisionObject* ob, const btCollisionShape* sb, const btTransform& tb,
                    TouchPoint* at);

  private:
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btGhostPairCallback> ghostPairs_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
};

}  // namespace eng
