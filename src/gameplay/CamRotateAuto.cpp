/*
 * Eases the camera toward the target before turning the target, so it trails; a 0.02 s frame
 * closes about 0.2 of the gap.
 */
#include "gameplay/CamRotateAuto.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

void CamRotateAuto::Update() {
    eng::Transform* cam = camObj.Get();
    eng::Transform* t = target.Get();
    if (!cam || !t) return;
    float dt = eng::Application::Current().time().deltaTime();
    cam->SetRotation(eng::Slerp(cam->rotation(), t->rotation(), 10 * dt));
    t->Rotate({0, speed * dt, 0});
}
