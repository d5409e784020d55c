#pragma once
// The one entry point of every rewarded feature: after writing its type code to
// Data_Vesk::AdType (and Data_Vesk::ID where needed), a feature calls ShowRewardedAd. The
// reward, if the player watches to the end, arrives later through Data_Vesk's dispatch.
//
// For now this asks the advert manager directly when one is published; the ads subsystem
// replaces it with its own controller (and its error event) when it lands.
class RewardedAdsController {
  public:
    /// Asks the advert manager, if any, for a rewarded video; without one nothing happens.
    static void ShowRewardedAd();
};
