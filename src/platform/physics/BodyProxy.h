#pragma once
// The world's record of one enabled Rigidbody: its Bullet body and the colliders that make up
// its shape. Internal to the physics module.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsProxy.h"

namespace eng {

class ColliderProxy;
class Rigidbody;
class Transform;

class BodyProxy : public PhysicsProxy {
  public:
    explicit BodyProxy(Rigidbody& rb);
    ~BodyProxy();

    /// Rebuilds the shape from `parts`; call while the body is out of the Bullet world.
    void RebuildShape();
    /// Mass, drag, gravity, axis locks and mobility from the component.
    void ApplySettings(const Rigidbody& c, const btVector3& gravity);
    /// The collider of compound child `index`, or the only one; null without colliders.
    ColliderProxy* PartAt(int index) const;
    /// The Transform's pose, as compared against `lastPose`.
    Pose TransformPose() const;

    Ref<Rigidbody> rb;
    ObjectId id;
    /// The body's Transform (the record leaves the world before its object's components go).
    Transform* transform;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> parts;  ///< owned by the world
    bool inWorld = false;
    bool dirty = true;  ///< shape or mobility must be rebuilt before the next use
    Pose lastPose;
    uint64_t poseSeen = kNotSeen;  ///< the Transform's change count when lastPose was compared
    bool aabbStale = false;        ///< parked and moved since Bullet last saw its bounds
    btVector3 preStepVelocity{0, 0, 0};
    int layer = 0;
    size_t slot = 0;

  private:
    void EnableContinuousCollision();

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btEmptyShape> empty_;
};

}  // namespace eng
