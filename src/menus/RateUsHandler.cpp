/*
 * Routes a tap on the star rating to an answer kept in the profile. RateButton shows the rating
 * panel only while the stored flag is 0, and FillImage then records the choice. Both of its
 * branches store 1, so later calls to RateButton go straight to the store page.
 */
#include "menus/RateUsHandler.h"

#include <cmath>
#include <string>

#include "ads/firebasecall.h"
#include "menus/MenuSound.h"
#include "platform/core/GameObject.h"
#include "platform/core/UrlOpener.h"
#include "profile/PrefsManager.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

}  // namespace

bool RateUsHandler::Offered() {
    return PrefsManager::GetRateUs() == 0;
}

void RateUsHandler::RateButton(const eng::Ref<eng::GameObject>& panel,
                               const std::string& storeUrl) {
    menu::Click();
    // A panel reference that is not set also falls through to the store page, so the button still
    // leads somewhere.
    if (Offered() && panel.Get()) {
        Show(panel, true);
        return;
    }
    eng::UrlOpener::OpenURL(storeUrl);
}

void RateUsHandler::FillImage(float fillAmount) {
    float stars = fillAmount * 5;
    // Star i shows while i is below the count: 0.6 gives 3, so indices 0, 1 and 2 light up.
    for (size_t i = 0; i < AllStars.size(); ++i)
        if (static_cast<float>(i) < stars) Show(AllStars[i], true);
    firebasecall::Event("RateUs_Stars_" + std::to_string(std::lround(stars)));
    if (fillAmount >= 0.8f) {
        Show(ReviewObject, true);
        PrefsManager::SetRateUs(1);
        firebasecall::Event("RateUs_Pannel_Opened");
    } else {
        LetterClick();
    }
    Show(RatePannel, false);
    Show(Hand, false);
}

void RateUsHandler::RateUs() {
    LetterClick();
}

void RateUsHandler::LetterClick() {
    menu::Click();
    PrefsManager::SetRateUs(1);
}
