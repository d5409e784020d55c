/*
 * Advances an angle with frame time and applies it to the rotation captured on enable, so rounding
 * errors do not build up from frame to frame.
 */
#include "gameplay/DogRotationLevlScript.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

void DogRotationLevlScript::OnEnable() {
    start_ = transform().localRotation();
    elapsed_ = 0;
}

void DogRotationLevlScript::Update() {
    elapsed_ += eng::Application::Current().time().deltaTime();
    if (elapsed_ >= kTurnSeconds) elapsed_ -= kTurnSeconds;
    // At 0.5 s of a 2 s turn this gives 90 degrees.
    float degrees = 360 * elapsed_ / kTurnSeconds;
    transform().SetLocalRotation(start_ * eng::Quat::AngleAxis(degrees, eng::Vec3::Up()));
}
