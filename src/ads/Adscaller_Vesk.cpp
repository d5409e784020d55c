/*
 * Turns each activation into at most one interstitial request, passing the remote switch first and
 * then choosing the wait; isLoading wins when isDelay is set too.
 */
#include "ads/Adscaller_Vesk.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

eng::Routine ShowAfter(int milliseconds) {
    co_await eng::Delay{milliseconds};
    // The placement may be gone by now; the advert manager survives scene loads.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialWithLoadingInst();
}

}  // namespace

void Adscaller_Vesk::ShowAd() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialWithLoadingInst();
}

void Adscaller_Vesk::OnEnable() {
    AdsManager* ads = AdsManager::Instance();
    // Without a manager at this moment nothing is scheduled, so one created later does not make up
    // for this activation.
    if (!ads || (IsRemoteDependant && !AdsManager::RemoteAdsOn())) return;
    if (isLoading) {
        if (eng::GameObject* l = ads->Loading.Get()) l->SetActive(true);
        gameObject().scene().RunTask(ShowAfter(1200));
    } else if (isDelay) {
        gameObject().scene().RunTask(ShowAfter(2000));
    } else {
        ShowAd();
    }
}
