/*
 * Walks through the steps with `counter`, which ButtonClicked raises and EnableObjectNow reads
 * after the pause. Every access goes through StepPanel, so a missing panel counts as zero steps
 * and the sequence simply ends. The stored tutorial flag keeps Start from opening it again.
 */
#include "session/TutorialLevel.h"

#include "gameplay/GameModes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "profile/PrefsManager.h"
#include "session/TutorialLevels.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

constexpr int kLastShownStep = 2;  // EnableObjectNow shows steps 0..2 only
constexpr int kTouchPadStep = 2;   // the step that brings the movement stick back

}  // namespace

eng::GameObject* TutorialLevel::StepPanel() const {
    return transform().childCount() > 0 ? &transform().GetChild(0)->gameObject() : nullptr;
}

int TutorialLevel::StepCount() const {
    eng::GameObject* panel = StepPanel();
    return panel ? panel->transform().childCount() : 0;
}

void TutorialLevel::HideSteps() {
    if (eng::GameObject* panel = StepPanel())
        for (eng::Transform* step : panel->transform().children())
            step->gameObject().SetActive(false);
}

void TutorialLevel::Start() {
    if (PrefsManager::GetCurrentLevel() != tutorial::kStepsLevel ||
        PrefsManager::GetTutorial() != 0 || gamemode::IsFree())
        return;
    counter = 0;
    EnableObjectNow();
    SetActive(TouchPad, false);
}

void TutorialLevel::ButtonClicked() {
    // Raised before anything is shown: on a level where Start returned early, counter is still 0,
    // so the first call leads to step 1.
    ++counter;
    HideSteps();
    eng::GameObject* panel = StepPanel();
    if (counter < StepCount()) {
        if (counter == kTouchPadStep) SetActive(TouchPad, true);
        if (panel) panel->SetActive(false);
        Invoke(&TutorialLevel::EnableObjectNow, kStepPause);
        return;
    }
    if (panel) panel->SetActive(false);
    // Finishing on an earlier level leaves the flag at 0, so the tutorials of later levels still
    // open.
    if (PrefsManager::GetCurrentLevel() == tutorial::kLastLevel) PrefsManager::SetTutorial(1);
}

void TutorialLevel::ShowAfterTime(float time) {
    Invoke(&TutorialLevel::ButtonClicked, time);
}

void TutorialLevel::EnableObjectNow() {
    eng::GameObject* panel = StepPanel();
    if (!panel) return;
    panel->SetActive(true);
    // With four steps, counter 3 opens the panel with no step in it; the second test keeps
    // GetChild within the children that exist.
    if (counter <= kLastShownStep && counter < StepCount())
        panel->transform().GetChild(counter)->gameObject().SetActive(true);
}

void TutorialLevel::Offobjective() {
    HideSteps();
    if (eng::GameObject* panel = StepPanel()) panel->SetActive(false);
}

void TutorialLevel::SkipTutorial() {
    // Must come first in effect: a pending EnableObjectNow would reopen the panel after the skip.
    CancelInvoke();
    Offobjective();
    SetActive(TouchPad, true);
    PrefsManager::SetTutorial(1);
}
