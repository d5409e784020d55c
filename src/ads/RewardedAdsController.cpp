/*
 * Logs a rewarded-video request with its type code and passes it to AdsManager, turning a thrown
 * exception into an analytics warning.
 */
#include "ads/RewardedAdsController.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "ads/AdsManager.h"
#include "ads/Data_Vesk.h"
#include "ads/GameAnalytics.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Template.h"

RewardedAdsController* RewardedAdsController::Instance() {
    return eng::InstanceSlot<RewardedAdsController>::Get();
}

void RewardedAdsController::Awake() {
    eng::DontDestroyOnLoad(gameObject());
    // The first instance keeps the slot; a later one also survives scene loads but is not
    // registered.
    if (!Instance()) eng::InstanceSlot<RewardedAdsController>::Set(this);
}

void RewardedAdsController::ShowRewardedAd() {
    AdsManager* ads = AdsManager::Instance();
    spdlog::info("RB >> rewarded video requested (type {}){}", Data_Vesk::AdType(),
                 ads ? "" : "; no advert manager");
    // With no manager the request ends here, after the log line has recorded it.
    if (!ads) return;
    try {
        ads->ShowRewardedAd();
    } catch (const std::exception& e) {
        GameAnalytics::NewErrorEvent(GAErrorSeverity::Warning,
                                     std::string("ShowRewarded Ads Here") + e.what());
    }
}
