/*
 * Steps a counter by game time each frame and shows it as bar and text; no real loading is
 * measured.
 */
#include "menus/LoadingProgress.h"

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void LoadingProgress::OnEnable() {
    // Update counts game time, so a time scale left at 0 would freeze the bar at 0 %.
    eng::Application::Current().time().timeScale = 1.0f;
    if (auto* s = slider.Get()) s->SetValue(0.0f);
    if (auto* t = ShowLoadingAmount.Get()) t->SetText("0%");
    loadingProgress = 0;
}

void LoadingProgress::Update() {
    loadingProgress += eng::Application::Current().time().deltaTime() * multiplaxer;
    if (loadingProgress <= 100.0f) {
        if (auto* s = slider.Get()) s->SetValue(loadingProgress / 100.0f);
        if (auto* t = ShowLoadingAmount.Get())
            t->SetText(std::to_string(static_cast<int>(loadingProgress)) + "%");
    } else {
        gameObject().SetActive(false);
    }
}
