// The first screen of the level-complete panel: one of three rotating extra offers. Progress
// toward one of the two reward crocodiles, in three stages of a bar (a video can show the next
// stage at once; the last stage is claimed by a video), a random locked pair of glasses, or a
// random locked neckband, each claimed by a video. Declining goes on to the coin screen.
#include <algorithm>

#include "ads/firebasecall.h"
#include "menus/AccrzRewardCrocoHandler.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/LevelCompleteScript.h"
#include "session/UIManagerObject.h"

namespace {

// Bar fill per frame while a stage fills, and per frame of the preview pulse.
constexpr float kFillStep = 0.003f;
constexpr float kPulseStep = 0.005f;
constexpr float kNoThanksSeconds = 3, kGetItSeconds = 2, kNextFillSeconds = 1;
constexpr float kCompletionSeconds = 3;

void SetActive(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* t = ref.Get()) t->SetText(text);
}

bool Owned(int crocodile) {
    return PrefsManager::GetPlayerState(crocodile) == 1;
}

// Items 1..total that are unlocked.
int UnlockedCount(bool (*isUnlocked)(int), int total) {
    int n = 0;
    for (int i = 1; i <= total; ++i) n += isUnlocked(i) ? 1 : 0;
    return n;
}

int RandomLocked(bool (*isUnlocked)(int), int total) {
    eng::Random& random = eng::Application::Current().random();
    for (;;) {
        int i = random.Range(1, total + 1);
        if (!isUnlocked(i)) return i;
    }
}

}  // namespace

// --- stored values ------------------------------------------------------------------------

int LevelCompleteScript::CrocoFillPref() {
    return PrefsManager::Get(PrefsManager::CrocoFill);
}
void LevelCompleteScript::CrocoFillPref(int value) {
    PrefsManager::Set(PrefsManager::CrocoFill, value);
}
int LevelCompleteScript::CrocoFillPref2() {
    return PrefsManager::Get(PrefsManager::CrocoFill2);
}
void LevelCompleteScript::CrocoFillPref2(int value) {
    PrefsManager::Set(PrefsManager::CrocoFill2, value);
}
int LevelCompleteScript::ShowRewardPref() {
    return PrefsManager::Get(PrefsManager::ShowRewardPref);
}
void LevelCompleteScript::ShowRewardPref(int value) {
    PrefsManager::Set(PrefsManager::ShowRewardPref, value);
}

int LevelCompleteScript::CrocoCounter() const {
    return currentCroco == 1 ? CrocoFillPref() : currentCroco == 2 ? CrocoFillPref2() : 0;
}

void LevelCompleteScript::SetCrocoCounter(int value) {
    if (currentCroco == 1) CrocoFillPref(value);
    if (currentCroco == 2) CrocoFillPref2(value);
}

// --- the choice of the offer ----------------------------------------------------------------

// Each test that finds its offer exhausted moves ShowRewardPref on, so the next test of the
// same panel may still offer something.
void LevelCompleteScript::ChooseOffer() {
    if (ShowRewardPref() == 0 && ShowCroco()) {
        if (CrocoFillPref() <= 2 && !Owned(kRewardCroco1)) {
            currentCroco = 1;
        } else if (CrocoFillPref2() <= 2 && !Owned(kRewardCroco2)) {
            SetText(crocoFillName, secondCroco);
            if (eng::GameObject* model = dissolveCroco.Get())
                if (auto* dressing = model->GetComponent<AccrzRewardCrocoHandler>())
                    dressing->SetSkin(secondCrocoSkin);
            currentCroco = 2;
        }
        CheckCrocoFill(false);
    } else if (ShowRewardPref() == 1 && ShowGlasses()) {
        _currentGlassesReward = RandomLockedGlassesForReward();
        ShowGlassesPanel(_currentGlassesReward);
    } else if (ShowRewardPref() == 2 && ShowNeckbands()) {
        _currentNeckbandReward = RandomLockedNeckBandsForReward();
        ShowNeckbandPanel(_currentNeckbandReward);
    } else {
        ShowCoinScreen();
    }
}

// A finished or declined crocodile ends its cycle: an unclaimed one is earned again from 0.
// A counter outside 0..3 (a damaged profile) ends it too, or the panel would show no button.
bool LevelCompleteScript::ShowCroco() {
    if (Owned(kRewardCroco1) && Owned(kRewardCroco2)) {
        ShowRewardPref(1);
        return false;
    }
    auto ended = [](int counter) { return counter < 0 || counter >= 3; };
    if (ended(CrocoFillPref()) || ended(CrocoFillPref2())) {
        CrocoFillPref(0);
        CrocoFillPref2(0);
        ShowRewardPref(1);
        return false;
    }
    return true;
}

bool LevelCompleteScript::ShowGlasses() {
    ShowRewardPref(2);
    return UnlockedCount(&PrefsManager::IsGlassesUnlocked, totalGlasses) < totalGlasses;
}

bool LevelCompleteScript::ShowNeckbands() {
    ShowRewardPref(0);
    return UnlockedCount(&PrefsManager::IsNeckBandUnlocked, totalNeckbands) < totalNeckbands;
}

int LevelCompleteScript::RandomLockedGlassesForReward() {
    return RandomLocked(&PrefsManager::IsGlassesUnlocked, totalGlasses);
}

int LevelCompleteScript::RandomLockedNeckBandsForReward() {
    return RandomLocked(&PrefsManager::IsNeckBandUnlocked, totalNeckbands);
}

// --- crocodile progress ---------------------------------------------------------------------

void LevelCompleteScript::CheckCrocoFill(bool byVideo) {
    _fillByVideo = byVideo;
    SetActive(firstScreen, true);
    SetActive(secondScreen, false);
    SetActive(boostBtn, false);
    SetActive(noThankBtn, false);
    if (currentCroco == 0) return;
    SetText(offerTitle, "NEW CROCODILE");
    eng::Image* bar = crocoFillImage.Get();
    eng::GameObject* model = dissolveCroco.Get();
    auto* anim = model ? model->GetComponent<eng::Animator>() : nullptr;
    static constexpr struct {
        float from;
        const char* parameter;
    } kStages[] = {{0, "first"}, {0.3f, "second"}, {0.6f, "third"}};
    int counter = CrocoCounter();
    if (counter < 0 || counter > 2) return;
    const auto& stage = kStages[counter];
    if (bar) bar->SetFillAmount(stage.from);
    SetCrocoCounter(counter + 1);
    if (anim) anim->SetBool(stage.parameter, true);
    _startFill = true;
    if (counter == 2) StartCoroutine(CompletionRoutine());
}

void LevelCompleteScript::Update() {
    if (_startFill)
        GrowFill();
    else if (_showNextFill)
        Pulse();
}

void LevelCompleteScript::GrowFill() {
    eng::Image* bar = crocoFillImage.Get();
    if (!bar) return;
    float fill = std::min(1.0f, bar->fillAmount() + kFillStep);
    bar->SetFillAmount(fill);
    switch (CrocoCounter()) {
        case 1:
            if (fill > 0.3f) EndStageFill(true);
            break;
        case 2:
            if (fill > 0.6f) EndStageFill(false);
            break;
        case 3:
            SetActive(boostBtn, false);
            SetActive(noThankBtn, false);
            if (fill > 0.99f) {
                _startFill = false;
                CompleteStage();
            }
            break;
        default:
            _startFill = false;
            break;
    }
}

void LevelCompleteScript::EndStageFill(bool nextFillDelay) {
    _startFill = false;
    _showNextFill = true;
    if (nextFillDelay) StartCoroutine(NextFillDelay());
    SetActive(boostBtn, true);
    StartNoThanksDelay();
}

// The bar swings between this stage and the next one, to show what a boost would give.
void LevelCompleteScript::Pulse() {
    eng::Image* bar = crocoFillImage.Get();
    if (!bar) return;
    struct Limits {
        float grow, turnDown, shrink, turnUp;
    };
    Limits l;
    switch (CrocoCounter()) {
        case 1:
            l = {0.61f, 0.6f, 0.3f, 0.31f};
            break;
        case 2:
            l = {1.0f, 0.99f, 0.6f, 0.61f};
            break;
        default:
            return;
    }
    float fill = bar->fillAmount();
    if (fill < l.grow && !_up) {
        fill += kPulseStep;
        if (fill > l.turnDown) {
            _up = true;
            _down = false;
        }
    } else if (fill > l.shrink && !_down) {
        fill -= kPulseStep;
        if (fill < l.turnUp) {
            _up = false;
            _down = true;
        }
    }
    bar->SetFillAmount(fill);
}

// The last stage: a boost video unlocks the crocodile at once; otherwise it waits for the
// claim video. Runs twice (fill and timer); both runs do the same.
void LevelCompleteScript::CompleteStage() {
    if (_fillByVideo) {
        SetActive(crocoCongrats, true);
        UnlockRewardCroco();
    } else {
        SetActive(claimCrocoBtn, true);
        StartNoThanksDelay();
    }
}

void LevelCompleteScript::UnlockRewardCroco() {
    if (currentCroco == 2) {
        PrefsManager::SetPlayerState(kRewardCroco2, 1);
        SetText(congratsCrocoText, "You unlocked " + secondCroco + "!");
    } else if (currentCroco == 1) {
        PrefsManager::SetPlayerState(kRewardCroco1, 1);
    }
}

void LevelCompleteScript::ClaimCrocoAfterVideo() {
    SetActive(crocoCongrats, true);
    StopNoThanksDelay();
    SetActive(noThankBtn, false);
    if (currentCroco == 2)
        if (eng::GameObject* model = dissolveCroco.Get())
            if (auto* dressing = model->GetComponent<AccrzRewardCrocoHandler>())
                dressing->SetSkin(secondCrocoSkin);
    UnlockRewardCroco();
    firebasecall::Event("Rewarded_AD", "Claim_Croco", "Shown");
}

// --- accessory offers -----------------------------------------------------------------------

void LevelCompleteScript::ShowGlassesPanel(int index) {
    const std::string name = index >= 1 && index <= static_cast<int>(glassesNames.size())
                                 ? glassesNames[static_cast<size_t>(index - 1)]
                                 : std::string();
    ShowAccessoryOffer(glasses, claimGlassesBtn, index, "NEW GLASSES: " + name);
}

void LevelCompleteScript::ShowNeckbandPanel(int index) {
    const std::string name = index >= 1 && index <= static_cast<int>(neckbandNames.size())
                                 ? neckbandNames[static_cast<size_t>(index - 1)]
                                 : std::string();
    ShowAccessoryOffer(neckbands, claimNeckBandBtn, index, "NEW NECKBAND: " + name);
}

void LevelCompleteScript::ShowAccessoryOffer(const std::vector<eng::Ref<eng::GameObject>>& previews,
                                             const eng::Ref<eng::GameObject>& claim, int index,
                                             const std::string& title) {
    SetActive(firstScreen, true);
    SetActive(secondScreen, false);
    if (eng::Image* bg = crocoFillBg.Get()) bg->gameObject().SetActive(false);
    SetActive(boostBtn, false);
    SetActive(noThankBtn, false);
    SetText(offerTitle, title);
    if (index >= 1 && index <= static_cast<int>(previews.size()))
        SetActive(previews[static_cast<size_t>(index - 1)], true);
    SetActive(claim, true);
    StartNoThanksDelay();
}

void LevelCompleteScript::ClaimGlassesAfterVideo() {
    PrefsManager::UnlockGlasses(_currentGlassesReward);
    PrefsManager::CurrentGlasses(_currentGlassesReward);
    ClaimAccessory(glasses, claimGlassesBtn, _currentGlassesReward, 0);
}

void LevelCompleteScript::ClaimNeckbandAfterVideo() {
    PrefsManager::UnlockNeckBand(_currentNeckbandReward);
    PrefsManager::CurrentNeckBand(_currentNeckbandReward);
    ClaimAccessory(neckbands, claimNeckBandBtn, 0, _currentNeckbandReward);
}

// The new item is shown on a crocodile in the selected crocodile's skin.
void LevelCompleteScript::ClaimAccessory(const std::vector<eng::Ref<eng::GameObject>>& previews,
                                         const eng::Ref<eng::GameObject>& claim, int glassesNo,
                                         int neckbandNo) {
    SetActive(claim, false);
    StopNoThanksDelay();
    SetActive(noThankBtn, false);
    for (const auto& p : previews) SetActive(p, false);
    StartCoroutine(GetItDelay());
    SetActive(accrzCroco, true);
    SetActive(accrzCrocoBg, true);
    if (eng::GameObject* model = accrzCroco.Get())
        if (auto* dressing = model->GetComponent<AccrzRewardCrocoHandler>())
            dressing->ActivateCurrentAccessories(glassesNo, neckbandNo);
}

// --- video requests -------------------------------------------------------------------------

void LevelCompleteScript::WatchVideoForBoost() {
    RequestVideo(kBoostAdType, "Boost_Croco");
}
void LevelCompleteScript::WatchVideoToClaimCroco() {
    RequestVideo(kClaimCrocoAdType, "Claim_Croco");
}
void LevelCompleteScript::WatchVideoToClaimGlasses() {
    RequestVideo(kClaimGlassesAdType, "Claim_Glasses");
}
// The neckband shares the glasses' placement.
void LevelCompleteScript::WatchVideoToClaimNeckband() {
    RequestVideo(kClaimNeckbandAdType, "Claim_Glasses");
}

// --- delays (real time: the panel stops game time) -------------------------------------------

void LevelCompleteScript::StartNoThanksDelay() {
    noThanksDelay_ = StartCoroutine(NoThanksDelay());
}

// An older delay may still be running and show the button; only the last one is stopped.
void LevelCompleteScript::StopNoThanksDelay() {
    if (noThanksDelay_) App().routines().Stop(noThanksDelay_);
    noThanksDelay_ = {};
}

eng::Routine LevelCompleteScript::NoThanksDelay() {
    co_await UIManagerObject::WaitForRealSeconds(kNoThanksSeconds);
    SetActive(noThankBtn, true);
}

eng::Routine LevelCompleteScript::GetItDelay() {
    co_await UIManagerObject::WaitForRealSeconds(kGetItSeconds);
    SetActive(getItBtn, true);
}

eng::Routine LevelCompleteScript::NextFillDelay() {
    co_await UIManagerObject::WaitForRealSeconds(kNextFillSeconds);
    _showNextFill = true;
}

eng::Routine LevelCompleteScript::CompletionRoutine() {
    co_await UIManagerObject::WaitForRealSeconds(kCompletionSeconds);
    CompleteStage();
}
