#pragma once
// The one entry point of every rewarded feature: after writing its type code to
// Data_Vesk::AdType (and Data_Vesk::ID where needed), a feature calls ShowRewardedAd. The
// reward, if the player watches to the end, arrives later through Data_Vesk's dispatch.
#include "platform/core/Component.h"

class RewardedAdsController : public eng::Component {
  public:
    static RewardedAdsController* Instance();

    /// Asks AdsManager for a rewarded video when one exists; a failure is reported as the
    /// game-analytics Warning "ShowRewarded Ads Here" + its text.
    static void ShowRewardedAd();

    void Awake() override;
};
