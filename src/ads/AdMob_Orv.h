#pragma once
// The fallback advert network: keeps one interstitial and one rewarded video of the second
// SDK loaded, shows them when AdsManager asks, reports their revenue to attribution, and
// pays earned rewards through Data_Vesk on the main thread, one per frame, from Update.
// Lives on an object of the first scene and survives loads.
//
// A shown advert pays at most once, however often its network reports the reward.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class FallbackAd;
}

class AdMob_Orv : public eng::Component {
  public:
    /// The latest created instance.
    static AdMob_Orv* Instance();

    std::string interstitialID;
    std::string rewardedID;
    std::shared_ptr<eng::FallbackAd> InterAd;
    std::shared_ptr<eng::FallbackAd> RewardedAd;
    std::vector<std::string> deviceIds{"SIMULATOR"};
    bool giveReward = false;
    bool giveRewardInter = false;

    bool IsInterstitialAvailable() const;
    void ShowInterstitialAd(bool isRewarded);
    bool IsRewardVideoAvailable() const;
    void ShowRewardAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void DestroyInterstitialAd();
    /// Pays the pending reward at once (for a control).
    void RewardSuccess();
    void PrintStatus(const std::string& message);

    void Awake() override;
    void Update() override;

  private:
    void SubscribeInterstitial(eng::FallbackAd& ad);
    void SubscribeRewarded(eng::FallbackAd& ad);
};
