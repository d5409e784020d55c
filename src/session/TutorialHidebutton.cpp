/*
 * Sets its object's active state once at start: off on kStepsLevel, otherwise on.
 */
#include "session/TutorialHidebutton.h"

#include "platform/core/GameObject.h"
#include "profile/PrefsManager.h"
#include "session/TutorialLevels.h"

void TutorialHidebutton::Start() {
    gameObject().SetActive(PrefsManager::GetCurrentLevel() != tutorial::kStepsLevel);
}
