/*
 * Ties MREC calls on AdsManager to activation and deactivation, with isReverse swapping the two.
 */
#include "ads/RectBannerManager.h"

#include "ads/AdsManager.h"

void RectBannerManager::ShowBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowMRecAdBanner();
}

void RectBannerManager::HideBanner() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRecAdBanner();
}

void RectBannerManager::OnEnable() {
    if (!isReverse) {
        ShowBanner();
        return;
    }
    HideBanner();
    Invoke(&RectBannerManager::HideBanner, 0.1f);
}

void RectBannerManager::OnDisable() {
    isReverse ? ShowBanner() : HideBanner();
    // Without this, a hide still pending from OnEnable could undo the ShowBanner just made in
    // reverse mode.
    CancelInvoke(&RectBannerManager::HideBanner);
}
