// The recurring gift button: hidden for giftHideTime (wall clock), then visible for giftTime
// (game time) with a countdown; a watched video pays 50 to 500 coins.
#include <cmath>

#include "ads/AdsManagerSlot.h"
#include "ads/Data_Vesk.h"
#include "ads/RewardCodes.h"
#include "ads/firebasecall.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

namespace {

// Runs the gift button as a repeating two-phase cycle and handles the video behind it.
// StartGiftVideo launches a scene task for the hidden phase; when the task ends it refills
// _giftTime and sets _startGiftTimer. GiftCountdown, run from Update, does nothing until that flag
// is set, then counts down and starts the next hidden phase itself. Payment stands apart from the
// cycle: it reads and writes neither the flag nor the time left.
constexpr int kGiftAdType = reward::Gift;
constexpr int kGiftMin = 50;
constexpr int kGiftMax = 500;

// A wall-clock wait belongs to the scene: it runs through pauses and deactivation, so the
// controller is looked up again when it ends.
eng::Routine OpenGiftPhaseAfter(eng::Ref<UIManagerObject> ui, int milliseconds) {
    co_await eng::Delay{milliseconds};
    if (UIManagerObject* u = ui.Get()) {
        u->_startGiftTimer = true;
        u->_giftTime = u->giftTime;
    }
}

}  // namespace

void UIManagerObject::StartGiftVideo(float waitTime) {
    // The fraction is dropped before the conversion to milliseconds, so 2.9 waits 2000 ms.
    int wholeSeconds = static_cast<int>(waitTime);
    gameObject().scene().RunTask(OpenGiftPhaseAfter(this, wholeSeconds * 1000));
}

std::string UIManagerObject::GiftCountdownText(float t) {
    // 125.7 gives 2 minutes and 5 seconds, shown as "02 : 05".
    int minutes = static_cast<int>(std::fabs(t / 60.0f));
    int seconds = static_cast<int>(t) % 60;
    return "0" + std::to_string(minutes) + " : " + (seconds <= 9 ? "0" : "") +
           std::to_string(seconds);
}

void UIManagerObject::GiftCountdown() {
    if (!_startGiftTimer) return;
    // Built before the subtraction below. On the closing frame the time is slightly negative, and
    // -0.01 truncates to "00 : 00".
    std::string shown = GiftCountdownText(_giftTime);
    eng::GameObject* button = giftBtn.Get();
    if (_giftTime >= 0) {
        _giftTime -= eng::Application::Current().time().deltaTime();
        // _once remembers that this phase has already shown the button, so it is switched on a
        // single time per phase.
        if (!_once) {
            _once = true;
            if (button) button->SetActive(true);
        }
    } else {
        StartGiftVideo(giftHideTime);
        // Without this the next frame would start a second wait beside the first.
        _startGiftTimer = false;
        if (_once) {
            _once = false;
            if (button) button->SetActive(false);
        }
    }
    if (eng::Text* t = giftTimeText.Get()) t->SetText(shown);
}

void UIManagerObject::WatchVideoForGift() {
    Data_Vesk::AdType() = kGiftAdType;
    if (AdvertCalls* ads = AdsManagerSlot::Get()) ads->ShowRewardedAd();
    firebasecall::Event("Rewarded_AD", "Gift_Gameplay", "Requested");
}

void UIManagerObject::GiveGiftAfterVideo() {
    // Range leaves out its upper end, so the + 1 is what makes 500 possible.
    int amount = eng::Application::Current().random().Range(kGiftMin, kGiftMax + 1);
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + amount);
    if (eng::Text* t = giftAmountText.Get()) t->SetText(std::to_string(amount));
    if (eng::GameObject* p = giftCongratsPanel.Get()) p->SetActive(true);
    // _once stays true here, so the countdown does not bring the button back before the next
    // phase.
    if (eng::GameObject* b = giftBtn.Get()) b->SetActive(false);
    firebasecall::Event("Rewarded_AD", "Gift_Gameplay", "Shown");
}
