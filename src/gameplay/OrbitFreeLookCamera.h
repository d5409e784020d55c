#pragma once
// The package's follow camera with the game's victory orbit: once `isAutoRotate` is set the
// camera follows `SecondTarget` and turns on its own; otherwise it follows `originalTarget`
// under the player's look input.
#include "platform/packages/FreeLookCamera.h"

class OrbitFreeLookCamera : public eng::FreeLookCamera {
  public:
    /// Never cleared within a scene.
    bool isAutoRotate = false;
    eng::Ref<eng::Transform> SecondTarget;
    eng::Ref<eng::Transform> originalTarget;
    /// Horizontal look input while orbiting, in axis units per frame.
    static constexpr float kOrbitLook = 0.05f;

  protected:
    eng::Transform* FollowTarget() override;
    eng::Vec2 LookInput() override;
};
