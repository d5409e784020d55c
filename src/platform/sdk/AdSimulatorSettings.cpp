/*
 * Reads advert simulator settings from JSON on top of the values already in the output.
 * ReadAdSimSettings handles the durations and the viewer and passes each network to ReadNetwork,
 * which passes each format to ReadFormat; the JsonReader and a growing path string go down with
 * them, so a failure is reported against its exact place. The first failure stops the reading and
 * returns false, by which time earlier values may already be in the output.
 */
#include "platform/sdk/AdSimulatorSettings.h"

namespace eng {

namespace {

struct FormatKey {
    const char* key;
    AdFormat format;
};
// Serves both as the list of accepted keys and as the order in which formats are read.
constexpr FormatKey kFormats[] = {{"banner", AdFormat::Banner},
                                  {"mrec", AdFormat::MRec},
                                  {"interstitial", AdFormat::Interstitial},
                                  {"rewarded", AdFormat::Rewarded},
                                  {"appOpen", AdFormat::AppOpen}};
constexpr size_t kMaxNetworks = 8;

bool ReadFormat(JsonReader& r, const nlohmann::json& f, const std::string& path, AdFormatSim* out) {
    if (!f.is_object()) return r.Fail(path, "an object", &f);
    if (!r.Known(f, path, {"fillRate", "latencyMs", "errorCode", "ecpm", "misbehaviour"}))
        return false;
    // The reader is given floats while the settings hold doubles, so the values go through locals
    // that start from the current ones.
    float fill = static_cast<float>(out->fillRate), ecpm = static_cast<float>(out->ecpm);
    if (!r.Number(f, path, "fillRate", &fill, 0, 1, false)) return false;
    if (!r.Number(f, path, "ecpm", &ecpm, 0, 1000, false)) return false;
    if (!r.Int(f, path, "latencyMs", &out->latencyMs, 0, 600000, false)) return false;
    if (!r.Int(f, path, "errorCode", &out->errorCode, -100000, 100000, false)) return false;
    out->fillRate = fill;
    out->ecpm = ecpm;
    std::string mode;
    if (!r.String(f, path, "misbehaviour", &mode, false)) return false;
    // An empty mode leaves the current one. In the failing case the key is known to exist, since a
    // non-empty mode was read from it.
    if (!mode.empty() && !ParseMisbehaviour(mode, out->misbehaviour))
        return r.Fail(JsonReader::Join(path, "misbehaviour"),
                      "none, duplicate_reward, reward_after_close, no_reward, "
                      "close_without_reward, background_mid_ad or never_answers",
                      f.find("misbehaviour").operator->());
    return true;
}

bool ReadNetwork(JsonReader& r, const nlohmann::json& n, const std::string& path,
                 AdNetworkSim* out) {
    if (!n.is_object()) return r.Fail(path, "an object", &n);
    if (!r.Known(n, path, {"name", "formats"})) return false;
    if (!r.String(n, path, "name", &out->name, false, 80)) return false;
    const nlohmann::json* formats = r.Object(n, path, "formats", false);
    // Null alone doesn't tell a missing key from a bad one, so ok() decides; without the key the
    // current formats stay.
    if (!formats) return r.ok();
    std::set<std::string> known;
    for (const FormatKey& k : kFormats) known.insert(k.key);
    std::string fpath = JsonReader::Join(path, "formats");
    if (!r.Known(*formats, fpath, known)) return false;
    // Collected apart and moved in at the end: formats not listed are dropped, while a listed one
    // starts from its current values. {"rewarded": {"fillRate": 0.5}} on a network with five
    // formats leaves rewarded alone, at half fill and its old eCPM.
    std::map<AdFormat, AdFormatSim> read;
    for (const FormatKey& k : kFormats) {
        auto it = formats->find(k.key);
        if (it == formats->end()) continue;
        AdFormatSim f = out->formats.count(k.format) ? out->formats[k.format] : AdFormatSim{};
        if (!ReadFormat(r, *it, JsonReader::Join(fpath, k.key), &f)) return false;
        read[k.format] = f;
    }
    out->formats = std::move(read);
    return true;
}

}  // namespace

bool ReadAdSimSettings(JsonReader& r, const nlohmann::json& doc, const std::string& path,
                       AdSimSettings* out) {
    if (!doc.is_object()) return r.Fail(path, "an object", &doc);
    if (!r.Known(doc, path,
                 {"interstitialSeconds", "rewardedSeconds", "appOpenSeconds", "viewer", "mediation",
                  "fallback"}))
        return false;
    float inter = static_cast<float>(out->interstitialSeconds),
          rewarded = static_cast<float>(out->rewardedSeconds),
          appOpen = static_cast<float>(out->appOpenSeconds);
    if (!r.Number(doc, path, "interstitialSeconds", &inter, 0.5f, 120, false) ||
        !r.Number(doc, path, "rewardedSeconds", &rewarded, 0.5f, 120, false) ||
        !r.Number(doc, path, "appOpenSeconds", &appOpen, 0.5f, 120, false))
        return false;
    out->interstitialSeconds = inter;
    out->rewardedSeconds = rewarded;
    out->appOpenSeconds = appOpen;
    if (doc.contains("viewer") &&
        !r.OneOf(doc, path, "viewer", &out->viewer, {"", "watch", "close_early", "manual"}))
        return false;
    if (const nlohmann::json* list = r.Array(doc, path, "mediation", false, 0, kMaxNetworks)) {
        std::vector<AdNetworkSim> networks;
        for (size_t i = 0; i < list->size(); ++i) {
            // Entries match the current networks by position, and those past the end start blank.
            // One entry read over a list of two leaves one network, built on the first.
            AdNetworkSim n = i < out->mediation.size() ? out->mediation[i] : AdNetworkSim{};
            if (!ReadNetwork(r, (*list)[i], JsonReader::At(JsonReader::Join(path, "mediation"), i),
                             &n))
                return false;
            networks.push_back(std::move(n));
        }
        out->mediation = std::move(networks);
    }
    // Catches a malformed mediation list, which skips the block above just as a missing one does.
    if (!r.ok()) return false;
    if (auto it = doc.find("fallback"); it != doc.end())
        return ReadNetwork(r, *it, JsonReader::Join(path, "fallback"), &out->fallback);
    return true;
}

}  // namespace eng
