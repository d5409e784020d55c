#pragma once
// The locomotion package's camera rig: orbits a pivot `height` above its target at `distance`,
// turned by look input (the "Mouse X" / "Mouse Y" axes and, on touch screens, a finger drag
// that did not start on a widget). A sphere the size of the camera's near plane is swept
// from the pivot back to the camera: on a hit with the static world (walls, buildings,
// trees; moving bodies are ignored) the camera is pulled in at once, and it eases back out
// once the way is clear, so it never sits inside a wall. It follows in LateUpdate, while the
// time scale is above 0.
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
    /// Radius of the swept sphere (metres): covers the near plane's corners.
    float collisionRadius = 0.35f;
    /// How quickly the camera returns to `distance` once nothing is in the way (per second).
    float easeOutSpeed = 2.5f;
    /// The distance behind the pivot the camera is at now (metres).
    float currentDistance() const { return current_; }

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
    void Place(Transform& t, float blend, float dt);
    float CollisionDistance(Transform& t, Vec3 pivot, Vec3 back) const;

    float yaw_ = 0;
    float pitch_ = 15.0f;
    bool placed_ = false;
    float current_ = -1;        // metres behind the pivot; < 0 before the first placement
    std::set<int> uiPointers_;  // pointers that went down on a widget
};

}  // namespace eng
