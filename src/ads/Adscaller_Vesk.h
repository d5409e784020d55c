#pragma once
// Interstitial placement: each time its object becomes active it asks AdsManager for an
// interstitial, at once, after 2 s, or after the loading screen and 1.2 s. The waits are
// wall-clock and outlive the object: a panel closed during the wait still gets its advert.
#include "platform/core/Component.h"

class Adscaller_Vesk : public eng::Component {
  public:
    bool IsRemoteDependant = false;  ///< only when AdsManager::RemoteAdsOn
    bool isLoading = false;          ///< switch the loading screen on and wait 1.2 s first
    bool isDelay = false;            ///< wait 2 s first

    void ShowAd();
    void OnEnable() override;
};
