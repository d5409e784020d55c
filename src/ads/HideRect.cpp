/*
 * Asks AdsManager to hide the MREC, and does nothing when no manager exists.
 */
#include "ads/HideRect.h"

#include "ads/AdsManager.h"

void HideRect::Start() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRecAdBanner();
}

void HideRect::OnEnable() {
    Start();
}
