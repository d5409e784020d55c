/*
 * Shows or hides the banner through AdsManager on activation and does the opposite on
 * deactivation; isReverse swaps them, and without a manager neither acts.
 */
#include "ads/SmartBannerManager.h"

#include "ads/AdsManager.h"

void SmartBannerManager::ShowBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void SmartBannerManager::HideBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void SmartBannerManager::OnEnable() {
    isReverse ? HideBanner() : ShowBanner();
}

void SmartBannerManager::OnDisable() {
    isReverse ? ShowBanner() : HideBanner();
    CancelInvoke(&SmartBannerManager::HideBanner);
}
