/*
 * Turns look input into yaw and pitch, and those into a camera position behind a pivot above the
 * target. Each LateUpdate reads LookInput, clamps the pitch through SetAngles and calls Place,
 * which asks CollisionDistance how far back the camera may sit. Snap also goes through Place, but
 * with a full blend and the stored distance reset, so nothing is eased.
 */
#include "platform/packages/FreeLookCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"

namespace eng {

void FreeLookCamera::SetAngles(float yawDegrees, float pitchDegrees) {
    yaw_ = yawDegrees;
    pitch_ = std::clamp(pitchDegrees, minPitch, maxPitch);
}

void FreeLookCamera::Start() {
    if (Transform* t = FollowTarget()) yaw_ = t->eulerAngles().y;
    Snap();
}

void FreeLookCamera::Snap() {
    if (Transform* t = FollowTarget()) {
        current_ = -1;
        Place(*t, 1.0f, 0);
    }
}

Vec2 FreeLookCamera::DragDelta() {
    Vec2 sum;
    EventSystem* events = App().GetModule<EventSystem>();
    for (const PointerState& p : Input::Get().pointers()) {
        // A pointer that goes down on a widget stays in the set until it is released, so sliding
        // off a button does not start turning the camera.
        if (p.pressed && events && events->IsPointerOverGameObject(p.id)) uiPointers_.insert(p.id);
        bool onWidget = uiPointers_.count(p.id) > 0;
        if (p.released || !p.held) uiPointers_.erase(p.id);
        if (p.held && !p.pressed && !onWidget) sum += p.delta;
    }
    return sum;
}

Vec2 FreeLookCamera::LookInput() {
    Input& in = Input::Get();
    Vec2 look{lookXAxis.empty() ? 0.0f : in.GetAxis(lookXAxis),
              lookYAxis.empty() ? 0.0f : in.GetAxis(lookYAxis)};
    if (dragToLook) look += DragDelta() * dragSensitivity;
    return look;
}

void FreeLookCamera::LateUpdate() {
    if (App().time().timeScale <= 0) return;
    Transform* t = FollowTarget();
    if (!t) return;
    Vec2 look = LookInput();
    SetAngles(yaw_ + look.x * turnSpeed, pitch_ - look.y * turnSpeed);
    float dt = App().time().unscaledDeltaTime;
    // The exponential makes the catch-up independent of frame rate: followSpeed 10 over 0.1 s
    // covers 1 - e^-1, about 63% of the gap. Unscaled time keeps the camera's pace during slow
    // motion.
    Place(*t, followSpeed > 0 && placed_ ? 1.0f - std::exp(-followSpeed * dt) : 1.0f, dt);
}

float FreeLookCamera::CollisionDistance(Transform& t, Vec3 pivot, Vec3 back) const {
    if (!collide) return distance;
    auto hits = PhysicsWorld::Current().SphereCastAll(pivot, collisionRadius, back, distance,
                                                      collisionLayers, false);
    for (const RaycastHit& h : hits) {
        Collider* c = h.collider.Get();
        if (!c || c->transform().IsChildOf(t)) continue;  // the target itself
        if (h.rigidbody()) continue;                      // prey, vehicles: they move on
        // A hit at 2 m with an offset of 0.2 places the camera at 1.8 m; the floor of 0.3 keeps it
        // from reaching the pivot.
        return std::max(0.3f, h.distance - collisionOffset);
    }
    return distance;
}

void FreeLookCamera::Place(Transform& t, float blend, float dt) {
    Vec3 pivot = t.position() + Vec3::Up() * height;
    Quat rot = Quat::Euler(pitch_, yaw_, 0);
    Vec3 back = rot * -Vec3::Forward();
    // In at once when something is in the way, back out gently when it is gone.
    const float clear = CollisionDistance(t, pivot, back);
    // A negative current_ marks the first placement or a Snap, which take the clear distance
    // without easing.
    if (current_ < 0 || clear < current_)
        current_ = clear;
    else
        current_ += (clear - current_) * (1.0f - std::exp(-easeOutSpeed * dt));
    Vec3 want = pivot + back * current_;
    // Pulled in, the camera keeps to the swept line (no lag through the wall).
    Vec3 pos = current_ < distance - 1e-3f ? want : Lerp(transform().position(), want, blend);
    transform().SetPosition(pos);
    Vec3 look = pivot - pos;
    // With the camera practically on the pivot there is no direction to look in, so the old
    // rotation stays.
    if (look.SqrLength() > 1e-6f) transform().SetRotation(Quat::LookRotation(look.Normalized()));
    placed_ = true;
}

}  // namespace eng
