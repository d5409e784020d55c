/*
 * Keeps its own running yaw and overwrites the object's rotation with it each frame.
 */
#include "gameplay/Rotate.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * eng::Application::Current().time().deltaTime();
    transform().SetEulerAngles(angle);
}
