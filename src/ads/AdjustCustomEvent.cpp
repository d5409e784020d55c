/*
 * Shapes advert revenue and consent choices into attribution records and sends each one at once,
 * with no queue or retry. The SDK is looked up through the application on every call, and the two
 * consent fields are the only state kept. Awake publishes the instance through which the advert
 * classes reach these methods, so they test it for null before use.
 */
#include "ads/AdjustCustomEvent.h"

#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/MediationSdk.h"

AdjustCustomEvent* AdjustCustomEvent::Instance() {
    return eng::InstanceSlot<AdjustCustomEvent>::Get();
}

void AdjustCustomEvent::Awake() {
    eng::InstanceSlot<AdjustCustomEvent>::Set(this);
}

void AdjustCustomEvent::SendMaxRevEvent(const std::string& adUnitId, const eng::AdInfo& info) {
    // Format and unit are joined with an underscore: format "INTER" and unit "abc" are sent as
    // "INTER_abc".
    eng::AttributionSdk::Of(App()).TrackAdRevenue({"applovin_max_sdk", info.revenue, "USD",
                                                   info.networkName,
                                                   info.adFormat + "_" + adUnitId});
}

void AdjustCustomEvent::SendAdmobRevEvent(long long valueMicros) {
    // One currency unit is a million micros, so 1250000 becomes 1.25. The value passes through
    // float and keeps about seven significant digits.
    float amount = static_cast<float>(valueMicros) / 1000000.0f;
    eng::AttributionSdk::Of(App()).TrackAdRevenue(
        {"admob_sdk", static_cast<double>(amount), "USD", "", ""});
}

void AdjustCustomEvent::AdjustUpdateOption(const std::string& isEurArea, char isAdsPersonalized,
                                           char isAdUserData) {
    // Only the character '1' counts as consent; '0' and anything else are stored and sent as 0.
    // The area text below goes out unchanged.
    AdUserData = isAdUserData == '1' ? 1 : 0;
    AdsPersonalized = isAdsPersonalized == '1' ? 1 : 0;
    eng::ThirdPartySharing s;
    s.granular["google_dma"] = {{"eea", isEurArea},
                                {"ad_personalization", std::to_string(AdsPersonalized)},
                                {"ad_user_data", std::to_string(AdUserData)}};
    eng::AttributionSdk::Of(App()).TrackThirdPartySharing(s);
}
