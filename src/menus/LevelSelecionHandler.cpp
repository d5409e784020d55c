/*
 * Leads the player from the mode panel to a level list, the crocodile selection or straight into
 * the game. Choices are passed on through stored preferences (game mode, level mode, current
 * level) and the TempLevel flag, so these are set before the next screen opens. The WatchVideo
 * methods only send requests; the separate unlock methods apply the rewards. Levels holds the list
 * panels by track index, while the two LevelContent lists hold the buttons that a video can open.
 */
#include "menus/LevelSelecionHandler.h"

#include "ads/firebasecall.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelManger.h"
#include "menus/CharacterSelectionManager.h"
#include "menus/LevelLockingCheck.h"
#include "menus/MainMenuManager.h"
#include "menus/MenuSound.h"
#include "menus/VideoRequest.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

void LoadGamePlayThrough(const eng::Ref<eng::GameObject>& loading) {
    eng::GameObject* go = loading.Get();
    if (!go) return;
    go->SetActive(true);
    // The search includes inactive children, so a loading screen that is still switched off is
    // found too.
    if (auto* screen = go->GetComponentInChildren<eng::LoadingScreen>(true))
        screen->LoadLevel("GamePlay");
}

}  // namespace

LevelSelecionHandler* LevelSelecionHandler::instance() {
    return eng::InstanceSlot<LevelSelecionHandler>::Get();
}

int LevelSelecionHandler::freeModeUnlocked() {
    return PrefsManager::Get(PrefsManager::freeModeUnlocked);
}
void LevelSelecionHandler::freeModeUnlocked(int value) {
    PrefsManager::Set(PrefsManager::freeModeUnlocked, value);
}

void LevelSelecionHandler::Awake() {
    eng::InstanceSlot<LevelSelecionHandler>::Set(this);
}

void LevelSelecionHandler::OnEnable() {
    if (PrefsManager::GetFirstTimeGame() == 1) Show(Modes, true);
    bool backFromLevel = MainMenuManager::GoToLevelScreen();
    if (backFromLevel) {
        // The flag is used up here, so a later opening of this screen starts normally. The local
        // copy keeps its value for the last step.
        MainMenuManager::GoToLevelScreen() = false;
        if (MainMenuManager* m = MainMenuManager::instance()) m->gameObject().SetActive(false);
        if (CharacterSelectionManager* c = CharacterSelectionManager::instance())
            c->UseCrocodileCamera(true);
    }
    // A level opened for one play loses that status when this screen becomes active again.
    LevelManger::TempLevel() = false;
    if (PrefsManager::GetLevelLocking() > 5 || freeModeUnlocked() == 1) Show(freeLockImage, false);
    // Back from a level, the player lands on the list of the track just played, with the
    // level that was opened in sight, rather than on the mode panel.
    if (backFromLevel) OpenLevelList(PrefsManager::GetLevelMode());
}

void LevelSelecionHandler::Update() {
    // Read every frame, so coins paid by other screens show up without a notification.
    if (eng::Text* t = coinsValue.Get()) t->SetText(std::to_string(PrefsManager::GetCoinsValue()));
}

// Gives null for an index past the end, an empty slot or a list without a scroll view. Only the
// upper end is tested, so the index must not be negative.
eng::ScrollRect* LevelSelecionHandler::ListScroll(int index) const {
    if (index >= static_cast<int>(Levels.size())) return nullptr;
    eng::GameObject* list = Levels[static_cast<size_t>(index)].Get();
    return list ? list->GetComponentInChildren<eng::ScrollRect>(true) : nullptr;
}

void LevelSelecionHandler::ModeSelected(int modselect) {
    menu::Click();
    OpenLevelList(modselect);
}

// Shared by a tap on a mode and the return from a level. Tracks 0 and 1 set the game mode as well;
// any other value is stored as the level mode but leaves the game mode unchanged and all lists
// hidden.
void LevelSelecionHandler::OpenLevelList(int modselect) {
    Show(Modes, false);
    if (eng::Animation* a = levelsAnim.Get()) a->Play();
    if (modselect == 0) PrefsManager::SetGameMode(gamemode::kMission);
    if (modselect == 1) PrefsManager::SetGameMode(gamemode::kDestruction);
    PrefsManager::SetLevelMode(modselect);
    for (const auto& list : Levels) Show(list, false);
    if (modselect != 0 && modselect != 1) return;
    // Indexed directly, so Levels needs an entry for each of the two tracks.
    Show(Levels[static_cast<size_t>(modselect)], true);
    int unlocked = modselect == 0 ? PrefsManager::GetLevelLocking()
                                  : PrefsManager::GetDestructionLevelLocking();
    float step = modselect == 0 ? 0.05f : 0.1f;
    // Scrolls the newest level into sight. With 8 unlocked the first track goes to 0.4 and the
    // second to 0.8; below 5 the list stays at its start.
    float position = unlocked >= 5 ? static_cast<float>(unlocked) * step : 0.0f;
    if (eng::ScrollRect* scroll = ListScroll(modselect))
        scroll->SetHorizontalNormalizedPosition(position);
}

void LevelSelecionHandler::ChallangeMode(int modselect) {
    menu::Click();
    ModeSelected(modselect);
}

void LevelSelecionHandler::ShowModes() {
    menu::Click();
    for (const auto& list : Levels) Show(list, false);
    Show(Modes, true);
}

void LevelSelecionHandler::FreeMode() {
    menu::Click();
    Show(Modes, false);
    PrefsManager::SetGameMode(gamemode::kFree);
    LoadGamePlayThrough(loading);
}

void LevelSelecionHandler::CoinsMode() {
    // Open from 3 unlocked levels on, or earlier once the video has set the free mode status to 1.
    if (PrefsManager::GetLevelLocking() <= 2 && PrefsManager::GetFreeModeStatus() != 1) {
        Show(errorOnMode, true);
        return;
    }
    menu::Click();
    Show(Modes, false);
    PrefsManager::SetGameMode(gamemode::kFree);
    PrefsManager::SetCoinMode(1);
    // Unlike FreeMode, this goes through the crocodile selection before the game is loaded.
    if (CharacterSelectionManager* c = CharacterSelectionManager::instance())
        c->RedirectToDogSelection();
}

// Lifts the gate that CoinsMode tests. This status is a separate value from freeModeUnlocked,
// which controls the lock image of the free mode.
void LevelSelecionHandler::unlockFreeModeOnVideo() {
    PrefsManager::SetFreeModeStatus(1);
    Show(errorOnMode, false);
}

void LevelSelecionHandler::WatchVideoToUnlockFreeMode() {
    video::Request(video::kUnlockFreeMode, "FreeModeUnlock");
}

void LevelSelecionHandler::UnlockFreeModeAfterVideo() {
    freeModeUnlocked(1);
    Show(freeLockImage, false);
    firebasecall::Event("Rewarded_AD", "FreeModeUnlock", "Shown");
}

void LevelSelecionHandler::WatchVideoToUnlockNextLevel() {
    video::Request(video::kUnlockNextLevel);
}

void LevelSelecionHandler::WatchVideoToUnlockCoinsMode() {
    video::Request(video::kUnlockCoinsMode);
}

void LevelSelecionHandler::UnlockLevelonVideo() {
    bool destruction = gamemode::IsDestruction();
    const auto& buttons = destruction ? LevelContentDestruction : LevelContent;
    // The number of unlocked levels is also the index of the next button, as levels count from 1
    // and the list from 0: with 4 unlocked, buttons[4] is level 5 and 5 is stored.
    int n =
        destruction ? PrefsManager::GetDestructionLevelLocking() : PrefsManager::GetLevelLocking();
    // Past the last level there is nothing left to open.
    if (n < 0 || n >= static_cast<int>(buttons.size())) return;
    // The button took its look from the old progress when it was enabled, so it is opened by hand
    // here. The progress below is stored even if the slot is empty.
    if (LevelLockingCheck* b = buttons[static_cast<size_t>(n)].Get()) b->OpenForPlay();
    if (destruction)
        PrefsManager::SetDestructionLevelLocking(n + 1);
    else
        PrefsManager::SetLevelLocking(n + 1);
}

// Opens the level noted by TempUnlock for one play. The stored unlock progress is not touched, so
// the level is locked again afterwards.
void LevelSelecionHandler::UnlockTempLevelOnVideo() {
    PrefsManager::SetCurrentLevel(tempLevelNo);
    LevelManger::TempLevel() = true;
    if (CharacterSelectionManager* c = CharacterSelectionManager::instance())
        c->RedirectToDogSelection();
}
