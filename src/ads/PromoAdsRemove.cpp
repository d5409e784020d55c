/*
 * Compares the stored current level with two short level lists to decide which rating object to
 * switch on.
 */
#include "ads/PromoAdsRemove.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "profile/PrefsManager.h"

namespace {

bool OneOf(const std::array<int, 2>& levels, int level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

void PromoAdsRemove::OnEnable() {
    if (!isRateUs) return;
    int level = PrefsManager::GetCurrentLevel();
    eng::GameObject* panel = RateUsPanel.Get();
    // On level 26 the panel opens only while GetRateUs() is 0; on level 27 the button appears
    // whatever that value is.
    if (OneOf(kRatingLevels, level) && PrefsManager::GetRateUs() == 0 && panel)
        panel->SetActive(true);
    if (OneOf(kRateButtonLevels, level))
        if (eng::GameObject* button = RateUs.Get()) button->SetActive(true);
}
