/*
 * Logs ad revenue and data-sharing records and appends them to public lists in call order, for
 * other code to read.
 */
#include "platform/sdk/AttributionSdk.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"

namespace eng {

AttributionSdk& AttributionSdk::Of(Application& app) {
    return app.Module<AttributionSdk>();
}

void AttributionSdk::TrackAdRevenue(const AdRevenueRecord& r) {
    spdlog::info("attribution: ad revenue {} {:.6f} {} network '{}'", r.source, r.amount,
                 r.currency, r.network);
    revenue.push_back(r);
}

void AttributionSdk::TrackThirdPartySharing(const ThirdPartySharing& s) {
    // One log line per option, so a partner without options logs nothing, though its record is
    // still kept.
    for (const auto& [partner, options] : s.granular)
        for (const auto& [k, v] : options)
            spdlog::info("attribution: sharing {} {} = {}", partner, k, v);
    sharing.push_back(s);
}

}  // namespace eng
