#pragma once
// Reports advert revenue and the player's data-sharing choices to the attribution SDK.
#include <string>

#include "platform/core/Component.h"

namespace eng {
struct AdInfo;
}

class AdjustCustomEvent : public eng::Component {
  public:
    static AdjustCustomEvent* Instance();

    /// Last values sent (0 or 1).
    int AdsPersonalized = 0;
    int AdUserData = 0;

    /// Mediation revenue: source "applovin_max_sdk", USD, unit "<format>_<ad unit>".
    void SendMaxRevEvent(const std::string& adUnitId, const eng::AdInfo& info);
    /// Fallback-network revenue in micros: source "admob_sdk", USD.
    void SendAdmobRevEvent(long long valueMicros);
    /// The consent choices under partner "google_dma": "eea", "ad_personalization",
    /// "ad_user_data".
    void AdjustUpdateOption(const std::string& isEurArea, char isAdsPersonalized,
                            char isAdUserData);

    void Awake() override;
};
