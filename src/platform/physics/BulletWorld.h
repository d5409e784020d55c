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
