/*
 * Sets up the viewpoint lesson once in Start and takes it down through ButtonClicked or
 * SkipTutorial. Start does nothing in free mode, on other levels or once the tutorial flag is set.
 */
#include "session/TutorialLevel1.h"

#include "gameplay/GameModes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "profile/PrefsManager.h"
#include "session/TutorialLevels.h"

eng::GameObject* TutorialLevel1::FirstChild() const {
    return transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

void TutorialLevel1::Start() {
    if (PrefsManager::GetCurrentLevel() != tutorial::kViewpointLevel || gamemode::IsFree() ||
        PrefsManager::GetTutorial() != 0)
        return;
    if (eng::GameObject* first = FirstChild()) {
        first->SetActive(true);
        // Each direct child is switched on as well, since activating the parent leaves a child's
        // own inactive state as it was.
        for (eng::Transform* child : first->transform().children())
            child->gameObject().SetActive(true);
    }
    for (const auto& ref : ObjectDiable)
        if (eng::GameObject* go = ref.Get()) go->SetActive(false);
    eng::GameObject* cam = Camera.Get();
    eng::GameObject* view = position.Get();
    // The pose is copied once, and only when both objects exist.
    if (cam && view)
        cam->transform().SetPositionAndRotation(view->transform().position(),
                                                view->transform().rotation());
}

void TutorialLevel1::ButtonClicked() {
    // Hides the explanation alone; the ObjectDiable entries are switched back on by SkipTutorial.
    if (eng::GameObject* first = FirstChild()) first->SetActive(false);
}

void TutorialLevel1::SkipTutorial() {
    ButtonClicked();
    for (const auto& ref : ObjectDiable)
        if (eng::GameObject* go = ref.Get()) go->SetActive(true);
    for (const auto& ref : hideOnSkip)
        if (eng::GameObject* go = ref.Get()) go->SetActive(false);
    // Start tests this flag, as does TutorialLevel, so a skip here also stops the later steps from
    // opening by themselves.
    PrefsManager::SetTutorial(1);
}
