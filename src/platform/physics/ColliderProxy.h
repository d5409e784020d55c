#pragma once
// The world's record of one enabled collider: its Bullet shape and, when it is not part of a
// body's shape, its own Bullet object (a static object, or a ghost for a trigger).
#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/core/Ref.h"
#include "platform/physics/PhysicsProxy.h"

namespace eng {

class Collider;
class GameObject;
class Transform;

class ColliderProxy : public PhysicsProxy {
  public:
    explicit ColliderProxy(Collider& c);

    /// Where the collider's Transform puts the shape now (uses the built scale).
    btTransform PoseFromTransform() const { return ShapePose(TransformPose()); }
    /// Where the shape's origin is for a Transform pose.
    btTransform ShapePose(const Pose& pose) const;
    /// The Transform's pose, as compared against `lastPose`.
    Pose TransformPose() const;
    /// The shape's world transform as Bullet sees it.
    btTransform SimulatedPose() const;
    /// The Bullet object that carries the shape: its own, or its body's.
    const btCollisionObject* bulletObject() const;
    /// Sets `bodyObject` from the current owner (call whenever the owner changes).
    void UpdateBodyObject();
    bool standalone() const { return object != nullptr; }

    Ref<Collider> collider;
    /// The object of its owner's Rigidbody when that is another object than the collider's.
    Ref<GameObject> bodyObject;
    ObjectId id;
    /// The collider's own Transform: the record leaves the world before the collider's object
    /// loses its components, and the Transform goes last.
    Transform* transform;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  ///< own object when standalone
    bool inWorld = false;
    bool needsRebuild = true;  ///< shape, trigger flag or attachment to re-evaluate
    bool staticOnly = false;
    int childIndex = -1;  ///< position among the body's parts
    btTransform localToBody = btTransform::getIdentity();
    Vec3 builtScale = Vec3::One();
    Vec3 offset{};  ///< unscaled shape offset from the Transform
    Pose lastPose;
    uint64_t poseSeen = kNotSeen;   ///< the Transform's change count when lastPose was compared
    uint64_t shapeSeen = kNotSeen;  ///< ... when its scale and place on its body were compared
    bool shapeListed = false;       ///< on the world's list of shapes to look at
    bool poseListed = false;        ///< on the world's list of poses to look at
    int layer = 0;
    size_t slot = 0;  ///< index in the world's list
};

}  // namespace eng
