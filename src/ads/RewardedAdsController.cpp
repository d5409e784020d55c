#include "ads/RewardedAdsController.h"

#include <spdlog/spdlog.h>

#include "ads/AdsManagerSlot.h"
#include "ads/Data_Vesk.h"

void RewardedAdsController::ShowRewardedAd() {
    AdvertCalls* ads = AdsManagerSlot::Get();
    spdlog::info("RB >> rewarded video requested (type {}){}", Data_Vesk::AdType(),
                 ads ? "" : "; no advert manager");
    if (ads) ads->ShowRewardedAd();
}
