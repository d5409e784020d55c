#pragma once
// Base of the collision shapes. A collider takes part in the physics world while it is enabled
// and its object is active. With an enabled Rigidbody on its object or an ancestor it moves
// with that body; without one it is static, and when its Transform is moved it teleports there
// before the next step. Colliders follow their Transform's world pose and lossy scale.
// A trigger reports overlaps (OnTriggerEnter / Stay / Exit) and never pushes anything.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class btCollisionShape;

namespace eng {

class Rigidbody;

class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool on);
    /// The nearest enabled and active Rigidbody on this object or an ancestor; null = static.
    Rigidbody* attachedRigidbody() const;
    /// The layer of the owning game object (0..31).
    int layer() const;
    /// World-space box around the collider at its Transform's current pose.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

    // --- used by the physics world ---
    /// Builds the Bullet shape for world scale `scale`, about the shape's own origin; null when
    /// there is nothing to collide with (an empty mesh).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) const = 0;
    /// Offset of the shape's origin from the Transform, in unscaled local units.
    virtual Vec3 ShapeOffset() const { return {}; }
    /// Mesh and terrain colliders stay static even under a Rigidbody.
    virtual bool staticOnly() const { return false; }

  protected:
    /// Tells the world the shape changed; it is rebuilt before the next step or query.
    void ShapeChanged();

  private:
    bool isTrigger_ = false;
};

}  // namespace eng
