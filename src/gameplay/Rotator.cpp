/*
 * Reads the yaw back each frame, adds the curve's step and zeroes pitch and roll.
 */
#include "gameplay/Rotator.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

void Rotator::Update() {
    time += eng::Application::Current().time().deltaTime();
    float yaw = transform().eulerAngles().y;
    transform().SetRotation(eng::Quat::Euler(0, yaw + curve.Evaluate(time) * speed, 0));
}
