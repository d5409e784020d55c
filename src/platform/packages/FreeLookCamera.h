#pragma once
// The locomotion package's camera rig: orbits a pivot `height` above its target at `distance`,
// turned by look input (the "Mouse X" / "Mouse Y" axes and, on touch screens, a finger drag
// that did not start on a widget), and pulled in front of whatever a ray from the pivot meets
// on the way back. It follows in LateUpdate, while the time scale is above 0.
//
// Extension: derive and override FollowTarget (what to follow this frame) and LookInput (the
// turn input this frame, in axis units: yaw += x * turnSpeed, pitch -= y * turnSpeed).
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class FreeLookCamera : public Component {
  public:
    Ref<Transform> target;
    float distance = 6.0f;  ///< metres behind the pivot
    float height = 1.5f;    ///< pivot above the target
    /// Degrees per unit of look input.
    float turnSpeed = 1.5f;
    /// Look units per screen pixel of a drag.
    float dragSensitivity = 0.1f;
    float minPitch = -10.0f;
    float maxPitch = 60.0f;
    /// How quickly the rig catches up (per second); 0 snaps.
    float followSpeed = 10.0f;
    std::string lookXAxis = "Mouse X";
    std::string lookYAxis = "Mouse Y";
    bool dragToLook = true;
    bool collide = true;
    uint32_t collisionLayers = ~0u;
    /// Metres kept between the camera and what it hits.
    float collisionOffset = 0.2f;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    void SetAngles(float yawDegrees, float pitchDegrees);
    /// Jumps to the rig's place now (after a teleport of the target).
    void Snap();

    void Start() override;
    void LateUpdate() override;

  protected:
    virtual Transform* FollowTarget() { return target.Get(); }
    virtual Vec2 LookInput();
    /// The drag of fingers (and the mouse) that did not go down on a widget, in pixels.
    Vec2 DragDelta();

  private:
    void Place(Transform& t, float blend);
    float CollisionDistance(Transform& t, Vec3 pivot, Vec3 back) const;

    float yaw_ = 0;
    float pitch_ = 15.0f;
    bool placed_ = false;
    std::set<int> uiPointers_;  // pointers that went down on a widget
};

}  // namespace eng
