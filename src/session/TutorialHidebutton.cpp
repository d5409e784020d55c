#include "session/TutorialHidebutton.h"

#include "platform/core/GameObject.h"
#include "profile/PrefsManager.h"

void TutorialHidebutton::Start() {
    gameObject().SetActive(PrefsManager::GetCurrentLevel() != 1);
}
