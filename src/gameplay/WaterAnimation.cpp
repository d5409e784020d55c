/*
 * Slides the texture by working out its offset from total game time, so frame rate does not change
 * the speed. At 0.5, 4 s give -2.
 */
#include "gameplay/WaterAnimation.h"

#include "platform/core/Application.h"
#include "platform/render/Renderer.h"

void WaterAnimation::Start() {
    rend = GetComponent<eng::Renderer>();
}

void WaterAnimation::Update() {
    eng::Renderer* r = rend.Get();
    if (!r) return;
    float t = static_cast<float>(eng::Application::Current().time().time);
    r->material().mainTextureOffset = {0, -t * scrollSpeed};
}
