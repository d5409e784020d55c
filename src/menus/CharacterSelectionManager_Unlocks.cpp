// Unlocking the shown crocodile: by coins, by a count of rewarded videos, or for one play
// (a try); and starting the game with it.
#include "ads/firebasecall.h"
#include "gameplay/GameModes.h"
#include "menus/CharacterSelectionManager.h"
#include "menus/MenuSound.h"
#include "menus/VideoRequest.h"
#include "menus/WatchVideosToUnlockCharacter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

void ShowMessage(const eng::Ref<eng::GameObject>& panel, const std::string& text) {
    eng::GameObject* go = panel.Get();
    if (!go) return;
    // The text is set before the panel is shown, so the search has to include inactive children.
    if (auto* t = go->GetComponentInChildren<eng::Text>(true)) t->SetText(text);
    go->SetActive(true);
}

}  // namespace

// Gives 0 for a number without a button and for a button without the video component;
// ShowLockedView takes 0 to mean that videos cannot unlock this crocodile.
int CharacterSelectionManager::CountToUnlock(int n) const {
    if (n < 0 || n >= static_cast<int>(Crocodilebutton.size())) return 0;
    eng::GameObject* b = Crocodilebutton[static_cast<size_t>(n)].Get();
    auto* w = b ? b->GetComponent<WatchVideosToUnlockCharacter>() : nullptr;
    return w ? w->countToUnlock : 0;
}

void CharacterSelectionManager::ShowVideoCount(int n, int count) {
    // The count holds videos already watched: 5 needed and 2 watched gives "Watch 3 Videos To
    // Unlock".
    if (eng::Text* t = videoCountText.Get())
        t->SetText("Watch " + std::to_string(CountToUnlock(n) - count) + " Videos To Unlock");
}

void CharacterSelectionManager::UnlockSelectedDog() {
    menu::Click();
    UnlockDog(Prices[static_cast<size_t>(ActiveDog)]);
}

// The argument is the price, not a crocodile number; the crocodile unlocked is ActiveDog, as last
// set by ShowDog.
void CharacterSelectionManager::UnlockDog(int dogVal) {
    int coins = PrefsManager::GetCoinsValue();
    // A balance equal to the price is enough: 500 coins buy a crocodile costing 500 and leave 0.
    // Accessories differ, as they need a balance above their price.
    if (coins < dogVal) {
        ShowNotCash("Not enough coins: this crocodile costs " + std::to_string(dogVal) +
                    ", you have " + std::to_string(coins) + ".");
        return;
    }
    // State and balance are stored before ShowUnlockSuccess, which redraws the coin text from the
    // profile.
    PrefsManager::SetPlayerState(ActiveDog, 1);
    PrefsManager::SetCoinsValue(coins - dogVal);
    ShowUnlockSuccess();
    PrefsManager::SetLastJeepUnlock(ActiveDog);
    HideUnlockedLockIcons();
}

void CharacterSelectionManager::ShowNotCash(const std::string& text) {
    if (eng::Text* t = notCashText.Get()) t->SetText(text);
    Show(notCash, true);
}

void CharacterSelectionManager::WatchCountVideoToUnlock() {
    video::Request(video::kCountTowardCrocodile);
}

// Adds one watched video to the stored count of ActiveDog. With 3 needed and 2 stored, this reward
// makes 3 and unlocks it for good; with 1 stored, the text asks for one more.
void CharacterSelectionManager::CheckCharacterCountAfterVideo() {
    int count = PrefsManager::GetVideosCountToUnlockCharacter(ActiveDog) + 1;
    PrefsManager::SetVideosCountToUnlockCharacter(ActiveDog, count);
    if (count == CountToUnlock(ActiveDog)) {
        PrefsManager::SetPlayerState(ActiveDog, 1);
        ShowUnlockSuccess();
        // RedirectToDogSelection falls back to this crocodile when the selected one is locked.
        PrefsManager::SetLastJeepUnlock(ActiveDog);
        HideUnlockedLockIcons();
    } else {
        ShowVideoCount(ActiveDog, count);
    }
}

void CharacterSelectionManager::WatchVideoToTry() {
    menu::Click();
    video::Request(video::kTryCrocodile);
}

// Leaves the player state alone, so the crocodile stays locked in the profile; the two try values
// are what make ShowDog offer it as playable. The lock icon is hidden here directly because
// HideUnlockedLockIcons goes by the player state.
void CharacterSelectionManager::TryAnimal() {
    ShowUnlockedView();
    int n = PrefsManager::GetSelectedPlayerValue();
    PrefsManager::SetTryAnimalNo(n);
    if (n >= 0 && n < static_cast<int>(Crocodilebutton.size()))
        if (eng::GameObject* b = Crocodilebutton[static_cast<size_t>(n)].Get();
            b && b->transform().childCount() > 1)
            b->transform().GetChild(1)->gameObject().SetActive(false);
    Show(UnlockPanel, true);
    PrefsManager::SetTryAnimal(1);
    firebasecall::Event("Unlocked_Crocodile_On_Try_" + std::to_string(n));
}

void CharacterSelectionManager::ShowUnlockSuccess() {
    ShowMessage(successPannel, "You have successfully Unlocked PowerFul Crocodile.");
    Invoke(&CharacterSelectionManager::Offsuccess, 3);
    ShowUnlockedView();
    RefreshCoins();
}

// Closing the panel of a granted try starts the game at once, with the tried crocodile still
// selected.
void CharacterSelectionManager::OffUnlockPanel() {
    Show(UnlockPanel, false);
    SelectDogPlay();
}

void CharacterSelectionManager::Ps_PlayEvent() {
    menu::Click();
    if (eng::Text* t = ls_cointext.Get()) t->SetText(std::to_string(PrefsManager::GetCoinsValue()));
    SelectDogPlay();
}

void CharacterSelectionManager::SelectDogPlay() {
    LoadGamePlay();
}

// Both the play button and the tutorial start end here. No crocodile or level is passed along, so
// the choices must already be in the profile. Without a LOADING object nothing is loaded.
void CharacterSelectionManager::LoadGamePlay() {
    eng::GameObject* go = LOADING.Get();
    if (!go) return;
    go->SetActive(true);
    if (auto* screen = go->GetComponentInChildren<eng::LoadingScreen>(true))
        screen->LoadLevel("GamePlay");
}

void CharacterSelectionManager::ForTutorialPlay() {
    Show(levelSelectionCanvas, true);
    Show(menuCanvas, false);
    // Mode, track and level are stored before the load begins, so that the game scene does not
    // start with older choices.
    PrefsManager::SetGameMode(gamemode::kMission);
    PrefsManager::SetLevelMode(0);  // the mission track
    PrefsManager::SetCurrentLevel(1);
    LoadGamePlay();
}

void CharacterSelectionManager::OffNoCash() {
    menu::Click();
    Show(notCash, false);
}

void CharacterSelectionManager::Offsuccess() {
    Show(successPannel, false);
}
