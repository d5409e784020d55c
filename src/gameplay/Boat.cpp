/*
 * Derives height and roll from absolute game time rather than adding up steps, so the motion
 * cannot drift; x, z, pitch and yaw are kept.
 */
#include "gameplay/Boat.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

void Boat::Start() {
    orgY = transform().position().y;
}

void Boat::Update() {
    float t = static_cast<float>(eng::Application::Current().time().time);
    eng::Vec3 p = transform().position();
    transform().SetPosition({p.x, orgY + moveDis * std::sin(t * waveSpeed), p.z});
    eng::Vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, 3 * std::sin(t * waveSpeed + 1.5f)});
}
