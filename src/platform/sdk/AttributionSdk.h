#pragma once
// Stand-in for the attribution SDK: ad revenue records (source, amount, currency, network,
// unit) and data-sharing records with granular options per partner. Kept in memory in
// order, and logged one line each.
#include <map>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"

namespace eng {

class Application;

struct AdRevenueRecord {
    std::string source;
    double amount = 0;
    std::string currency;
    std::string network;
    std::string unit;
};

struct ThirdPartySharing {
    /// partner -> option -> value
    std::map<std::string, std::map<std::string, std::string>> granular;
};

class AttributionSdk final : public EngineModule {
  public:
    static AttributionSdk& Of(Application& app);
    void TrackAdRevenue(const AdRevenueRecord& r);
    void TrackThirdPartySharing(const ThirdPartySharing& s);

    std::vector<AdRevenueRecord> revenue;
    std::vector<ThirdPartySharing> sharing;
};

}  // namespace eng
