/*
 * Runs the end of a won level, from the panel's appearance to the scene that follows. Showing the
 * panel updates the Next button, the time and the level locks, then shuts down the world view and
 * the player; Start then picks the offer. Declining the offer leads to the coin screen, and the
 * three exit buttons each restore the time scale and load a scene. The one-play flag TempLevel,
 * shared with the level code, decides whether anything unlocks and where Next leads.
 */
#include "session/LevelCompleteScript.h"

#include "ads/AdsManagerSlot.h"
#include "ads/Data_Vesk.h"
#include "ads/RewardedAdsController.h"
#include "ads/firebasecall.h"
#include "gameplay/CounterUp.h"
#include "gameplay/GameLevels.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelManger.h"
#include "menus/MainMenuManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Scene.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "profile/SoundManager.h"
#include "session/MoneyCounterAdd.h"
#include "session/UIManagerObject.h"

namespace {

constexpr float kLevelCompleteVolume = 0.3f;
constexpr float kAllButtonDelaySeconds = 3;
// Level tracks of the level selection ("selectMode").
constexpr int kMissionTrack = 0;
constexpr int kDestructionTrack = 1;

// Held by the application object rather than by the panel, so the flag outlives the scene that set
// it.
struct Statics {
    bool oneTimeInstantiate = false;
};

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

void SetTimeScale(float s) {
    eng::Application::Current().time().timeScale = s;
}

void PlayClick() {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayOneShotSounds(sm->click);
}

void HideBanner() {
    if (AdvertCalls* ads = AdsManagerSlot::Get()) ads->HideBanner();
}

}  // namespace

LevelCompleteScript* LevelCompleteScript::instance() {
    return eng::InstanceSlot<LevelCompleteScript>::Get();
}

bool& LevelCompleteScript::oneTimeInstantiate() {
    return eng::Application::Current().Global<Statics>().oneTimeInstantiate;
}

void LevelCompleteScript::Awake() {
    eng::InstanceSlot<LevelCompleteScript>::Set(this);
}

// The player is switched off last, after ShowElapsedTime has read the stopwatch that sits on it.
void LevelCompleteScript::OnEnable() {
    HideNextOnLastLevel();
    ShowElapsedTime();
    UnlockNextLevel();
    eng::GameObject* cam = camera.Get();
    if (auto* c = cam ? cam->GetComponent<eng::Camera>() : nullptr) c->SetEnabled(false);
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlayOneShotSounds(sm->LevelComplete, kLevelCompleteVolume);
    if (LevelManger* lm = LevelManger::instance()) SetActive(lm->selectPlayer, false);
}

// The last level of each track has no next one.
void LevelCompleteScript::HideNextOnLastLevel() {
    int level = PrefsManager::GetCurrentLevel();
    // The running game mode picks the limit here, whereas UnlockNextLevel goes by the level mode
    // stored in the profile.
    int last =
        gamemode::IsDestruction() ? gamelevels::kDestructionLevels : gamelevels::kMissionLevels;
    if (level >= last) SetActive(nextbutton, false);
}

void LevelCompleteScript::ShowElapsedTime() {
    LevelManger* lm = LevelManger::instance();
    eng::GameObject* player = lm ? lm->selectPlayer.Get() : nullptr;
    auto* watch = player ? player->GetComponent<CounterUp>() : nullptr;
    // With no player or no stopwatch, the text keeps what it showed before.
    if (eng::Text* t = timetocompleteLevel.Get(); t && watch) t->SetText(watch->timer);
}

// The track the level list shows decides which lock moves; a level played once by video
// moves none.
void LevelCompleteScript::UnlockNextLevel() {
    if (LevelManger::TempLevel()) return;
    int level = PrefsManager::GetCurrentLevel();
    int track = PrefsManager::GetLevelMode();
    // Only a win at or beyond the lock moves it, and by one step: with the lock at 3, winning
    // level 3 makes it 4, while winning level 2 again changes nothing. This also keeps a second
    // showing of the panel from unlocking twice.
    if (track == kMissionTrack && level >= PrefsManager::GetLevelLocking())
        PrefsManager::SetLevelLocking(PrefsManager::GetLevelLocking() + 1);
    else if (track == kDestructionTrack && level >= PrefsManager::GetDestructionLevelLocking())
        PrefsManager::SetDestructionLevelLocking(PrefsManager::GetDestructionLevelLocking() + 1);
}

void LevelCompleteScript::Start() {
    oneTimeInstantiate() = false;
    ChooseOffer();
}

void LevelCompleteScript::RequestVideo(int code, const char* placement) {
    // The code is stored before the ad is requested, because the request itself does not say which
    // reward it is for.
    Data_Vesk::AdType() = code;
    RewardedAdsController::ShowRewardedAd();
    firebasecall::Event("Rewarded_AD", placement, "Requested");
}

void LevelCompleteScript::WatchVideoForMultiplyReward() {
    // The pin stays where it is: its animation no longer advances.
    if (eng::Animation* pin = pinAnim.Get()) pin->SetEnabled(false);
    RequestVideo(kMultiplyRewardAdType, "Gameplay5xGame");
}

void LevelCompleteScript::NoThanksFn() {
    ShowCoinScreen();
    _showNextFill = false;
    AllBtnDelayFn();
}

// Once per panel: the coin screen's count-up starts when it is first shown.
void LevelCompleteScript::ShowCoinScreen() {
    SetActive(firstScreen, false);
    eng::GameObject* coins = secondScreen.Get();
    if (!coins || coins->activeSelf()) return;
    coins->SetActive(true);
    if (auto* counter = GetComponent<MoneyCounterAdd>()) counter->StartCountUp();
}

void LevelCompleteScript::AllBtnDelayFn() {
    StartCoroutine(AllButtonDelay());
}

// The wait runs in real time, so a time scale of 0 does not hold the buttons back. Without a
// MoneyCounterAdd there is no button group to hide, and the routine ends at once.
eng::Routine LevelCompleteScript::AllButtonDelay() {
    auto* counter = GetComponent<MoneyCounterAdd>();
    if (!counter) co_return;
    SetActive(counter->AllButton, false);
    co_await UIManagerObject::WaitForRealSeconds(kAllButtonDelaySeconds);
    SetActive(counter->AllButton, true);
}

// Goes through the loading screen when LOADING carries one; otherwise the scene is loaded
// directly, so a missing screen does not block the exit.
void LevelCompleteScript::LoadThroughLoading(const char* sceneName) {
    SetActive(LOADING, true);
    eng::GameObject* loading = LOADING.Get();
    auto* screen = loading ? loading->GetComponentInChildren<eng::LoadingScreen>(true) : nullptr;
    if (screen)
        screen->LoadLevel(sceneName);
    else
        eng::Application::Current().scenes().LoadScene(sceneName);
}

void LevelCompleteScript::LeavePlay() {
    PlayClick();
    HideBanner();
}

void LevelCompleteScript::NextButtonEvent() {
    if (LevelManger::TempLevel()) {
        // The flag is cleared before leaving, so that the next level played is not taken for a
        // one-play level too.
        LevelManger::TempLevel() = false;
        // A level opened for one play unlocks nothing: back to its level list.
        MainMenuManager::GoToLevelScreen() = true;
        RedirectHome();
        return;
    }
    PrefsManager::SetCurrentLevel(PrefsManager::GetCurrentLevel() + 1);
    // The time scale belongs to the application, not to this panel, so each exit sets it back to 1
    // before loading.
    SetTimeScale(1);
    PrefsManager::SetComeForSelection(1);
    LoadThroughLoading("MenuScene");
    LeavePlay();
}

void LevelCompleteScript::RedirectHome() {
    LevelManger::TempLevel() = false;
    SetTimeScale(1);
    LoadThroughLoading("MenuScene");
    LeavePlay();
}

// Unlike the other two exits, this one leaves TempLevel alone, so replaying a one-play level does
// not turn it into a normal one.
void LevelCompleteScript::ReplayButtonEvent() {
    PrefsManager::SetCurrentLevel(PrefsManager::GetCurrentLevel());
    // Set before the load, since the play scene that follows relies on it to repeat the level.
    oneTimeInstantiate() = true;
    SetTimeScale(1);
    LoadThroughLoading("GamePlay");
    gameObject().SetActive(false);
    LeavePlay();
}
