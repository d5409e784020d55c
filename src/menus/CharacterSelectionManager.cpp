/*
 * Drives the menu scene by switching canvases, cameras and crocodile models on and off. Browsing,
 * by the buttons or by the snap list's selection event, ends in ShowDog, which redraws price, lock
 * state, model and stats for one crocodile and stores it as the selected one. ShowDog also sets
 * ActiveDog, which the unlock code works on, while customisation reads the selection from the
 * profile. Start can skip the main menu and open the level list when the profile asks for it.
 */
#include "menus/CharacterSelectionManager.h"

#include <algorithm>

#include "menus/LevelSelecionHandler.h"
#include "menus/MenuSound.h"
#include "menus/StoredChoices.h"
#include "menus/filled.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Transform.h"
#include "platform/packages/SnapScrollList.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

CharacterSelectionManager* CharacterSelectionManager::instance() {
    return eng::InstanceSlot<CharacterSelectionManager>::Get();
}

void CharacterSelectionManager::Awake() {
    eng::InstanceSlot<CharacterSelectionManager>::Set(this);
    // Bad stored values must neither crash the screens below nor unlock anything.
    StoredChoices::Clamp(CrocodileCount());
}

void CharacterSelectionManager::OnEnable() {
    if (eng::SnapScrollList* list = scrollSnap.Get())
        list->onItemSelected.AddListener(this, &CharacterSelectionManager::ShowDog);
}

// Mirrors OnEnable, so that enabling the controller again does not leave ShowDog registered twice.
void CharacterSelectionManager::OnDisable() {
    if (eng::SnapScrollList* list = scrollSnap.Get())
        list->onItemSelected.RemoveListener(this, &CharacterSelectionManager::ShowDog);
}

void CharacterSelectionManager::Start() {
    RefreshCoins();
    // The time scale belongs to the application, not to this scene, so a value set before the menu
    // opened is put back to normal speed.
    eng::Application::Current().time().timeScale = 1;
    Show(Env, true);
    UseCrocodileCamera(false);
    HideUnlockedLockIcons();
    // This request works once: the flag is cleared as it is served, so the next start opens on the
    // main menu unless it is set again.
    if (PrefsManager::GetComeForSelection() == 1) {
        Show(levelSelectionCanvas, true);
        Show(menuCanvas, false);
        Show(dogSelectionCanvas, false);
        PrefsManager::SetComeForSelection(0);
        // The next level's button is in sight on the list of the track just played.
        if (LevelSelecionHandler* h = LevelSelecionHandler::instance())
            h->OpenLevelList(PrefsManager::GetLevelMode());
    }
}

// Reads the balance every frame, so coins paid or spent by other menu code show up without a call
// to this class.
void CharacterSelectionManager::Update() {
    RefreshCoins();
}

void CharacterSelectionManager::RefreshCoins() {
    if (eng::Text* t = coinText.Get()) t->SetText(std::to_string(PrefsManager::GetCoinsValue()));
}

int CharacterSelectionManager::CrocodileCount() const {
    return static_cast<int>(selectedDogArray.size());
}

void CharacterSelectionManager::UseCrocodileCamera(bool on) {
    Show(MainMenuCam, !on);
    Show(VehicleCam, on);
}

// --- canvases -----------------------------------------------------------------------------

void CharacterSelectionManager::OpenLevelSelectionCanvas() {
    Show(levelSelectionCanvas, true);
    Show(menuCanvas, false);
    Show(dogSelectionCanvas, false);
}

void CharacterSelectionManager::ModeSelection() {
    menu::Click();
    OpenLevelSelectionCanvas();
}

void CharacterSelectionManager::BackFromMode() {
    menu::Click();
    Show(levelSelectionCanvas, false);
    Show(menuCanvas, true);
    Show(MainMenuCam, true);
    Show(dogSelectionCanvas, false);
}

void CharacterSelectionManager::SetLevelValue(int lValue) {
    menu::Click();
    PrefsManager::SetCurrentLevel(lValue);
    RedirectToDogSelection();
}

void CharacterSelectionManager::RedirectToDogSelection() {
    UseCrocodileCamera(true);
    Show(dogSelectionCanvas, true);
    Show(menuCanvas, false);
    Show(levelSelectionCanvas, false);
    int selected = PrefsManager::GetSelectedPlayerValue();
    ShowDog(selected);
    // The call above has already stored the selection, so a locked crocodile is replaced by the
    // last unlocked one. For example, selected 3 with state 0 and last unlock 1 ends with model 1
    // shown and 1 stored. Crocodile 0 is left out because ShowDog treats it as unlocked whatever
    // its state.
    if (selected != 0 && PrefsManager::GetPlayerState(selected) == 0)
        ShowDog(PrefsManager::GetLastJeepUnlock());
    HideUnlockedLockIcons();
    if (PrefsManager::GetFirstTimeGame() == 0) PrefsManager::SetFirstTimeGame(1);
}

void CharacterSelectionManager::BackFromLevelScreen() {
    menu::Click();
    Show(levelSelectionCanvas, false);
    Show(dogSelectionCanvas, true);
    ShowDog(selectedDogValue);
}

void CharacterSelectionManager::BackToLevelsCanvas() {
    menu::Click();
    // While the customisation is open, the back button closes only that; the canvases change on
    // the next press.
    if (_CustomizationScreenActive) return CloseCustomization();
    Show(dogSelectionCanvas, false);
    Show(menuCanvas, false);
    Show(levelSelectionCanvas, true);
    for (const auto& model : selectedDogArray) Show(model, false);
    if (PrefsManager::GetGameMode() == "free") Show(ModeScreen, true);
}

void CharacterSelectionManager::BackToMainCanvas() {
    menu::Click();
    if (_CustomizationScreenActive) return CloseCustomization();
    Show(dogSelectionCanvas, false);
    Show(menuCanvas, true);
    UseCrocodileCamera(false);
    for (const auto& model : selectedDogArray) Show(model, false);
}

// --- browsing -----------------------------------------------------------------------------

void CharacterSelectionManager::OnNextPressed() {
    menu::Click();
    // Browsing does not wrap round: at the last crocodile the press only clicks.
    if (selectedDogValue < CrocodileCount() - 1) ShowDog(selectedDogValue + 1);
}

void CharacterSelectionManager::OnBackPressed() {
    menu::Click();
    if (selectedDogValue > 0) ShowDog(selectedDogValue - 1);
}

void CharacterSelectionManager::ShowDog(int val) {
    if (CrocodileCount() == 0) return;
    if (eng::SnapScrollList* list = scrollSnap.Get()) list->SmoothScrollToItem(val, 0.1f);
    // The rest works with the clamped number: with 4 models, 7 becomes 3. Prices needs an entry
    // for each model, while a short Names list just leaves the name text as it was.
    int n = std::clamp(val, 0, CrocodileCount() - 1);
    ActiveDog = n;
    if (eng::Text* t = PriceText.Get()) t->SetText(std::to_string(Prices[static_cast<size_t>(n)]));
    if (eng::Text* t = NameText.Get())
        if (n < static_cast<int>(Names.size())) t->SetText(Names[static_cast<size_t>(n)]);
    // A value of 0 or below means crocodile 0, which counts as unlocked even when the profile
    // holds no state for it.
    if (val <= 0 || PrefsManager::GetPlayerState(n) != 0)
        ShowUnlockedView();
    else
        ShowLockedView(n);
    // Must come after the lock check: a crocodile on try can still have state 0, so the locked
    // view set just above has to be overridden.
    if (PrefsManager::GetTryAnimal() == 1 && PrefsManager::GetTryAnimalNo() == n)
        ShowUnlockedView();
    ShowModel(n);
    ShowStats(n);
    selectedDogValue = n;
    Highlight(n);
}

void CharacterSelectionManager::ShowUnlockedView() {
    Show(lockSprite, false);
    if (eng::Text* t = PriceText.Get())
        if (eng::GameObject* panel = t->gameObject().parentObject()) panel->SetActive(false);
    Show(Play, true);
    Show(customizationBtn, true);
    Show(unlockPlayerButton, false);
    Show(tryButton, false);
    Show(watchVideosCountBtn, false);
}

void CharacterSelectionManager::ShowLockedView(int n) {
    if (eng::Text* t = PriceText.Get())
        if (eng::GameObject* panel = t->gameObject().parentObject()) panel->SetActive(true);
    Show(lockSprite, true);
    Show(Play, false);
    Show(unlockPlayerButton, true);
    Show(customizationBtn, false);
    // A crocodile with a video count offers progress towards a lasting unlock; one without offers
    // a single try instead.
    if (CountToUnlock(n) > 0) {
        Show(watchVideosCountBtn, true);
        Show(tryButton, false);
        ShowVideoCount(n, PrefsManager::GetVideosCountToUnlockCharacter(n));
    } else {
        Show(watchVideosCountBtn, false);
        Show(tryButton, true);
    }
}

void CharacterSelectionManager::ShowModel(int n) {
    for (const auto& model : selectedDogArray) Show(model, false);
    // Browsing alone changes the stored selection, even to a locked crocodile. TryAnimal relies on
    // this to know which one is being tried, and RedirectToDogSelection corrects a locked
    // selection when the screen opens again.
    PrefsManager::SetSelectedPlayerValue(n);
    CurrentPlayer = selectedDogArray[static_cast<size_t>(n)];
    Show(CurrentPlayer, true);
}

void CharacterSelectionManager::ShowStats(int n) {
    // A crocodile without a specification leaves the bars at their previous values. Otherwise the
    // loop stops at the shorter of the bar list and the value list.
    if (n >= static_cast<int>(SpecificationValue.size())) return;
    const Specification& s = SpecificationValue[static_cast<size_t>(n)];
    for (size_t i = 0; i < sp_bar.size() && i < s.Values.size(); ++i)
        if (filled* bar = sp_bar[i].Get()) bar->SetEndpoint(static_cast<float>(s.Values[i]));
}

void CharacterSelectionManager::Highlight(int n) {
    for (size_t i = 0; i < Crocodilebutton.size(); ++i) {
        eng::GameObject* b = Crocodilebutton[i].Get();
        if (!b || b->transform().childCount() == 0) continue;
        b->transform().GetChild(0)->gameObject().SetActive(static_cast<int>(i) == n);
    }
}

// Only hides icons and never brings one back. It starts at 1 because ShowDog never treats
// crocodile 0 as locked, and it skips buttons with fewer than two children because the lock icon
// is child 1.
void CharacterSelectionManager::HideUnlockedLockIcons() {
    for (size_t j = 1; j < Crocodilebutton.size(); ++j) {
        eng::GameObject* b = Crocodilebutton[j].Get();
        if (!b || b->transform().childCount() < 2) continue;
        if (PrefsManager::GetPlayerState(static_cast<int>(j)) == 1)
            b->transform().GetChild(1)->gameObject().SetActive(false);
    }
}
