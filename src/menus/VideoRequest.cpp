/*
 * Starts a rewarded video, writing the type code first because the code tells which reward the
 * video is for.
 */
#include "menus/VideoRequest.h"

#include "ads/Data_Vesk.h"
#include "ads/RewardedAdsController.h"
#include "ads/firebasecall.h"

namespace video {

void Request(int code, const std::string& placement) {
    Data_Vesk::AdType() = code;
    RewardedAdsController::ShowRewardedAd();
    if (!placement.empty()) firebasecall::Event("Rewarded_AD", placement, "Requested");
}

}  // namespace video
