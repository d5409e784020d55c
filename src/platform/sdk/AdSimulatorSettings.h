#pragma once
// The advert simulator's part of a settings file:
//   {"interstitialSeconds": 5, "rewardedSeconds": 15, "appOpenSeconds": 3, "viewer": "",
//    "mediation": [{"name": "...", "formats": {"rewarded": {"fillRate": 1, "latencyMs": 400,
//                   "errorCode": 204, "ecpm": 6.5, "misbehaviour": "none"}, ...}}, ...],
//    "fallback": {"name": "...", "formats": {...}}}
// Formats: "banner", "mrec", "interstitial", "rewarded", "appOpen". Every key is optional;
// a network's format list replaces the default one. Unknown keys and bad values are refused.
#include <string>

#include "platform/sdk/AdSimulator.h"
#include "platform/store/JsonReader.h"

namespace eng {

/// Reads `doc` (the simulator object) over `out`; false with the reader's error.
bool ReadAdSimSettings(JsonReader& r, const nlohmann::json& doc, const std::string& path,
                       AdSimSettings* out);

}  // namespace eng
