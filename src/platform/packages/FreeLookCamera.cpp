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
    if (Transform* t = FollowTarget()) Place(*t, 1.0f);
}

Vec2 FreeLookCamera::DragDelta() {
    Vec2 sum;
    EventSystem* events = App().GetModule<EventSystem>();
    for (const PointerState& p : Input::Get().pointers()) {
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
    Place(*t, followSpeed > 0 && placed_ ? 1.0f - std::exp(-followSpeed * dt) : 1.0f);
}

float FreeLookCamera::CollisionDistance(Transform& t, Vec3 pivot, Vec3 back) const {
    if (!collide) return distance;
    auto hits = PhysicsWorld::Current().RaycastAll(pivot, back, distance, collisionLayers, false);
    for (const RaycastHit& h : hits) {
        Collider* c = h.collider.Get();
        if (!c || c->transform().IsChildOf(t)) continue;  // the target itself
        return std::max(0.3f, h.distance - collisionOffset);
    }
    return distance;
}

void FreeLookCamera::Place(Transform& t, float blend) {
    Vec3 pivot = t.position() + Vec3::Up() * height;
    Quat rot = Quat::Euler(pitch_, yaw_, 0);
    Vec3 back = rot * -Vec3::Forward();
    Vec3 want = pivot + back * CollisionDistance(t, pivot, back);
    Vec3 pos = Lerp(transform().position(), want, blend);
    transform().SetPosition(pos);
    Vec3 look = pivot - pos;
    if (look.SqrLength() > 1e-6f) transform().SetRotation(Quat::LookRotation(look.Normalized()));
    placed_ = true;
}

}  // namespace eng
