// The end of a level: delayed complete / fail / time-up panels, each shown at most once per
// session where guarded, their analytics, and the panel buttons that leave the level.
#include "ads/AdsManagerSlot.h"
#include "ads/Data_Vesk.h"
#include "ads/GameAnalytics.h"
#include "ads/firebasecall.h"
#include "gameplay/GameModes.h"
#include "gameplay/TimeController.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "profile/SoundManager.h"
#include "session/UIManagerObject.h"

namespace {

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

void SetTimeScale(float s) {
    eng::Application::Current().time().timeScale = s;
}

void HideBanner() {
    if (AdvertCalls* ads = AdsManagerSlot::Get()) ads->HideBanner();
}

// The banner shows a wall-clock second after the request, whatever the time scale.
eng::Routine ShowAfter(eng::Ref<eng::GameObject> banner, int milliseconds) {
    co_await eng::Delay{milliseconds};
    if (eng::GameObject* go = banner.Get()) go->SetActive(true);
}

// "CareerMode_", "DestructionMode_" or "FreeModeNew_" + what + "_level_" (+ level).
std::string LevelEndEvent(const char* what) {
    std::string level = std::to_string(PrefsManager::GetCurrentLevel());
    if (gamemode::IsFree()) return std::string("FreeModeNew_") + what + "_level_";
    if (gamemode::IsDestruction())
        return std::string("DestructionMode_") + what + "_level_" + level;
    return std::string("CareerMode_") + what + "_level_" + level;
}

}  // namespace

// Once the time has run out the level is lost: a goal reached in the two seconds before the
// fail panel (a finish line, the last kill) does not turn it into a win.
void UIManagerObject::ShowLevelCompleteAfter(float time) {
    if (TimeController::isTimeOver()) return;
    EndAsWon();
    SetActive(rcc_canvas, false);
    SetActive(MiniMap, false);
    Invoke(&UIManagerObject::ShowLevelComplete, time);
    gameObject().scene().RunTask(ShowAfter(CompleteText, 1000));
}

void UIManagerObject::SendLevelEndEvents(bool complete) {
    GameAnalytics::NewProgressionEvent(
        complete ? GAProgressionStatus::Complete : GAProgressionStatus::Fail,
        "Mode " + PrefsManager::GetGameMode() + " Level " +
            std::to_string(PrefsManager::GetCurrentLevel()));
    firebasecall::Event(LevelEndEvent(complete ? "Complete" : "Failed"));
}

// A won level ends once: the fail and time-up panels can no longer come after it.
void UIManagerObject::EndAsWon() {
    _levelWon = true;
    CancelInvoke(&UIManagerObject::LevelFail);
    CancelInvoke(&UIManagerObject::ShowTimeUps);
}

void UIManagerObject::ShowLevelComplete() {
    if (_completeFnCalled) return;
    _completeFnCalled = true;
    EndAsWon();
    SetActive(levelCompleteMenu, true);
    HideGamePlay();
    SetUiCameraClear(true);
    SetActive(CompleteText, false);
    // The panel's jingle, at the volume the level-complete panel plays it.
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayOneShotSounds(sm->LevelComplete, 0.3f);
    SendLevelEndEvents(true);
}

void UIManagerObject::ShowLevelFailAfter(float time, const std::string& LevelFailStatment) {
    if (_levelWon) return;
    statment = LevelFailStatment;
    Invoke(&UIManagerObject::LevelFail, time);
}

void UIManagerObject::LevelFail() {
    if (_failedFnCalled || _levelWon) return;
    _failedFnCalled = true;
    SetActive(levelFailMenu, true);
    if (eng::Text* t = LevelfailSetment.Get()) t->SetText(statment);
    SetTimeScale(0);
    Data_Vesk::SendFailEvent(PrefsManager::GetCurrentLevel(), PrefsManager::GetCoinsValue(),
                             statment);
    SendLevelEndEvents(false);
    SetUiCameraClear(true);
    HideGamePlay();
}

void UIManagerObject::ShowTimeUpAfter(float time) {
    if (_levelWon) return;
    Invoke(&UIManagerObject::ShowTimeUps, time);
}

void UIManagerObject::ShowTimeUps() {
    SetActive(timeupsDialog, true);
    SetTimeScale(0);
    HideGamePlay();
}

void UIManagerObject::HideLevelComplete() {
    SetActive(levelCompleteMenu, false);
}

void UIManagerObject::ShowContinue() {
    SetActive(ContinuePannel, true);
}

void UIManagerObject::HideContinue() {
    SetActive(ContinuePannel, false);
}

void UIManagerObject::Reset() {
    SetActive(levelFailMenu, false);
    SetTimeScale(1);
    // Play goes on: the fail panel took the controls away and hid the world behind the UI
    // camera's solid clear; both come back with it.
    SetUiCameraClear(false);
    ShowGamePlay();
}

void UIManagerObject::LoadThroughLoading(const std::string& sceneName) {
    // The scene plays on while the next one loads: none of this session's delayed calls and
    // routines may act then (the pause menu's freeze would stop the next scene's time).
    CancelInvoke();
    StopAllCoroutines();
    eng::GameObject* loading = Loading.Get();
    auto* screen = loading ? loading->GetComponentInChildren<eng::LoadingScreen>(true) : nullptr;
    if (screen)
        screen->LoadLevel(sceneName);
    else
        eng::Application::Current().scenes().LoadScene(sceneName);  // no screen: load plainly
}

void UIManagerObject::ReplayButtonEvent() {
    SetActive(Loading, true);
    SetTimeScale(1);
    LoadThroughLoading("GamePlay");
    PlayClick();
    HideBanner();
}

void UIManagerObject::RedirectHome() {
    SetTimeScale(1);
    SetActive(Loading, true);
    LoadThroughLoading("MenuScene");
    PlayClick();
    HideBanner();
}

void UIManagerObject::RedirectToHome() {
    SetTimeScale(0);
    SetActive(Loading, true);
    LoadThroughLoading("MenuScene");
    PlayClick();
    HideBanner();
    PrefsManager::SetFirstTimeGame(1);
}

eng::Routine UIManagerObject::InterstitialDelay() {
    co_await WaitForRealSeconds(1);
    if (AdvertCalls* ads = AdsManagerSlot::Get()) ads->ShowInterstitialWithLoadingInst();
}
