/*
 * Scrolls the texture sideways from total game time rather than by adding steps. At a speed of
 * 0.5, 3 s give a u offset of -1.5.
 */
#include "gameplay/WaterAnimationForMain.h"

#include "platform/core/Application.h"
#include "platform/render/Renderer.h"

void WaterAnimationForMain::Start() {
    rend = GetComponent<eng::Renderer>();
}

void WaterAnimationForMain::Update() {
    eng::Renderer* r = rend.Get();
    if (!r) return;
    float t = static_cast<float>(eng::Application::Current().time().time);
    r->material().mainTextureOffset = {-t * scrollSpeed, 0};
}
