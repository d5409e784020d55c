/*
 * Sets the look of one level button from the stored progress of the selected track. OnEnable
 * computes the state afresh at each activation, so progress stored while the button stays active
 * needs OpenForPlay to show. TempUnlock only notes the level and requests the video.
 */
#include "menus/LevelLockingCheck.h"

#include "menus/LevelSelecionHandler.h"
#include "menus/VideoRequest.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "profile/PrefsManager.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

int LevelLockingCheck::UnlockedOfSelectedTrack() {
    switch (PrefsManager::GetLevelMode()) {
        case 0:
            return PrefsManager::GetLevelLocking();
        case 1:
            return PrefsManager::GetDestructionLevelLocking();
        case 2:
            return PrefsManager::GetDesertLevelLocking();
        default:
            return 0;  // no track: every level shows its try overlay
    }
}

eng::Button* LevelLockingCheck::LevelButton() const {
    return GetComponent<eng::Button>();
}

void LevelLockingCheck::OnEnable() {
    LockingValue = UnlockedOfSelectedTrack();
    // Starts from the try state and then corrects it. With 4 levels unlocked, buttons 1 to 4
    // become playable, 4 is also highlighted, 5 gets the lock overlay and 6 onwards keep the try
    // overlay.
    Show(tryLevel, true);
    Show(lockLevel, false);
    Show(currentLevel, false);
    eng::Button* button = LevelButton();
    if (button) button->SetInteractable(false);
    if (LockingValue >= ID) {
        Show(tryLevel, false);
        if (button) {
            button->SetInteractable(true);
            button->SetEnabled(true);
        }
    }
    if (LockingValue + 1 == ID) {
        Show(tryLevel, false);
        Show(lockLevel, true);
    }
    if (LockingValue == ID) Show(currentLevel, true);
}

// Changes the display only; the caller stores the progress, and LockingValue keeps its old number
// until the next OnEnable.
void LevelLockingCheck::OpenForPlay() {
    Show(lockLevel, false);
    Show(tryLevel, false);
    if (eng::Button* button = LevelButton()) button->SetInteractable(true);
}

void LevelLockingCheck::TempUnlock() {
    // Stored before the request, because UnlockTempLevelOnVideo reads it to choose the level to
    // play.
    if (LevelSelecionHandler* h = LevelSelecionHandler::instance()) h->tempLevelNo = ID;
    video::Request(video::kTryLevel);
}
