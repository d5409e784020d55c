/*
 * Keeps the bar's visibility in alpha_, which SetAlpha() copies to the canvas group. Show() fills
 * the bar and starts a countdown; Update() runs it down, then lowers alpha_ until the bar is
 * hidden and its updates return early.
 */
#include "platform/packages/AIHealthBar.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace eng {

void AIHealthBar::Awake() {
    SetAlpha(0);
}

void AIHealthBar::Show(float fraction) {
    if (Image* f = fill.Get()) f->SetFillAmount(fraction);
    SetAlpha(1);
    visibleLeft_ = visibleSeconds;
    fading_ = false;
}

void AIHealthBar::FadeOut() {
    if (!shown()) return;
    visibleLeft_ = 0;
    fading_ = true;
}

void AIHealthBar::Hide() {
    SetAlpha(0);
    fading_ = false;
    visibleLeft_ = 0;
}

float AIHealthBar::fraction() const {
    Image* f = fill.Get();
    return f ? f->fillAmount() : 0.0f;
}

void AIHealthBar::Update() {
    if (!shown()) return;
    float dt = App().time().deltaTime();
    if (!fading_) {
        visibleLeft_ -= dt;
        if (visibleLeft_ > 0) return;
        fading_ = true;
    }
    // With fadeSeconds at 0.5, a frame of 0.1 s takes off 0.2, so the fade lasts five frames; a
    // fade time of 0 hides the bar in one step.
    float step = fadeSeconds > 0 ? dt / fadeSeconds : 1.0f;
    SetAlpha(std::max(0.0f, alpha_ - step));
    if (alpha_ <= 0) fading_ = false;
}

void AIHealthBar::SetAlpha(float a) {
    alpha_ = a;
    if (CanvasGroup* g = group.Get()) g->SetAlpha(a);
}

}  // namespace eng
