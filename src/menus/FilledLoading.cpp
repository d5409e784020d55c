/*
 * Advances the fill of the first child's image each frame until stratpoint, growing by 60 a
 * second, reaches endpoint; the default of 50 takes about 0.83 seconds.
 */
#include "menus/FilledLoading.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

void FilledLoading::OnEnable() {
    auto children = gameObject().childObjects();
    image = children.empty() ? nullptr : children[0]->GetComponent<eng::Image>();
}

void FilledLoading::Start() {
    // Update advances by scaled time, so a time scale left at 0 would freeze the fill.
    eng::Application::Current().time().timeScale = 1.0f;
}

void FilledLoading::Update() {
    if (stratpoint >= endpoint) return;
    float dt = eng::Application::Current().time().deltaTime();
    stratpoint += 60.0f * dt;
    if (eng::Image* img = image.Get()) img->SetFillAmount(img->fillAmount() + 20.0f * dt / 200.0f);
}

// Resets both the image and the progress, so the next activation starts from empty.
void FilledLoading::OnDisable() {
    if (eng::Image* img = image.Get()) img->SetFillAmount(0.0f);
    stratpoint = 0;
}
