/*
 * Plays a timed shot with the HUD hidden, then switches its own object off; being disabled early
 * also brings the HUD back.
 */
#include "gameplay/SecondaryCamera.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace {

eng::GameObject* Hud() {
    eng::GameObject* canvas = eng::GameObject::FindWithTag("MainCanvas");
    if (!canvas || canvas->transform().childCount() == 0) return nullptr;
    return &canvas->transform().GetChild(0)->gameObject();
}

}  // namespace

void SecondaryCamera::Start() {
    StartCoroutine(Shot());
}

eng::Routine SecondaryCamera::Shot() {
    eng::Application::Current().time().timeScale = 1;
    hud_ = Hud();
    if (eng::GameObject* h = hud_.Get()) h->SetActive(false);
    co_await eng::WaitForSeconds{kShotSeconds};
    ShowHud();
    gameObject().SetActive(false);
}

void SecondaryCamera::OnDisable() {
    ShowHud();
}

void SecondaryCamera::ShowHud() {
    eng::GameObject* h = hud_.Get();
    if (h && !h->IsDestroyPending()) h->SetActive(true);
    // Forgetting the HUD makes a second call harmless, as when OnDisable follows the end of the
    // shot.
    hud_ = nullptr;
}
