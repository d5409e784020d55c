/*
 * Lowers the offset's x each frame and copies it to the material, if set.
 */
#include "gameplay/ScrollUV.h"

#include "platform/core/Application.h"

void ScrollUV::Update() {
    offset.x -= speed * eng::Application::Current().time().deltaTime();
    if (mat) mat->mainTextureOffset = offset;
}
