/*
 * Builds the settings in layers and holds the set in use. Read copies a base, takes the
 * simulator's nested object out of the document, and passes the remaining keys to the table
 * reader. Load calls it twice, first for the shipped file over the defaults, then for the override
 * over that result. Neither changes the running application: the caller hands the result to Use,
 * and Current returns it from then on.
 */
#include "profile/BuildSettings.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/store/JsonInput.h"
#include "platform/sdk/AdSimulatorSettings.h"
#include "platform/store/SettingsTable.h"

namespace {

using eng::TextRule;

// Each row ties a JSON key to a member and the rule for its text. Integer rows carry a lower and
// an upper bound, which should enclose the member's default: 5000 ms lies between 100 and 60000.
// In the adSdkKey row the two zeros only fill the places before the secret flag.
constexpr eng::Setting<BuildSettings> kSettings[] = {
    {"remoteConfigUrl", &BuildSettings::remoteConfigUrl, TextRule::HttpAddress},
    {"analyticsUploadUrl", &BuildSettings::analyticsUploadUrl, TextRule::HttpAddress},
    {"promotionDescriptorUrl", &BuildSettings::promotionDescriptorUrl, TextRule::HttpAddress},
    {"pingAddress", &BuildSettings::pingAddress, TextRule::Ipv4},
    {"privacyPolicyUrl", &BuildSettings::privacyPolicyUrl, TextRule::HttpAddress},
    {"moreGamesUrl", &BuildSettings::moreGamesUrl, TextRule::HttpAddress},
    {"rateUsUrl", &BuildSettings::rateUsUrl, TextRule::HttpAddress},
    {"adsEnabled", &BuildSettings::adsEnabled},
    {"adSdkKey", &BuildSettings::adSdkKey, TextRule::Identifier, 0, 0, true},
    {"interstitialAdUnitId", &BuildSettings::interstitialAdUnitId, TextRule::Identifier},
    {"rewardedAdUnitId", &BuildSettings::rewardedAdUnitId, TextRule::Identifier},
    {"appOpenAdUnitId", &BuildSettings::appOpenAdUnitId, TextRule::Identifier},
    {"bannerAdUnitId", &BuildSettings::bannerAdUnitId, TextRule::Identifier},
    {"mrecAdUnitId", &BuildSettings::mrecAdUnitId, TextRule::Identifier},
    {"fallbackInterstitialAdUnitId", &BuildSettings::fallbackInterstitialAdUnitId,
     TextRule::Identifier},
    {"fallbackRewardedAdUnitId", &BuildSettings::fallbackRewardedAdUnitId, TextRule::Identifier},
    {"deviceOffline", &BuildSettings::deviceOffline},
    {"consentTestDeviceId", &BuildSettings::consentTestDeviceId, TextRule::Identifier},
    {"consentRegion", &BuildSettings::consentRegion, TextRule::Identifier},
    {"consentViewer", &BuildSettings::consentViewer, TextRule::Identifier},
    {"remoteConfigTimeoutMs", &BuildSettings::remoteConfigTimeoutMs, TextRule::Any, 100, 60000},
    {"remoteConfigMinFetchSeconds", &BuildSettings::remoteConfigMinFetchSeconds, TextRule::Any, 0,
     86400},
    {"remoteConfigMaxBytes", &BuildSettings::remoteConfigMaxBytes, TextRule::Any, 256, 1 << 20},
    {"analyticsBatchSize", &BuildSettings::analyticsBatchSize, TextRule::Any, 1, 500},
    {"analyticsMaxQueued", &BuildSettings::analyticsMaxQueued, TextRule::Any, 1, 100000},
    {"storePageUrl", &BuildSettings::storePageUrl, TextRule::HttpAddress},
};

// The advert simulator's settings are one nested object, read by the simulator's own reader.
constexpr const char* kAdSimulatorKey = "adSimulator";

// A settings file is a flat object of a few dozen short values, and the simulator's object
// (networks, their formats, each format's values).
constexpr eng::JsonLimits kLimits{64 * 1024, 6};

// A type of its own gives these settings their own slot among the application's globals. Its
// default construction is what Current returns before the first Use.
struct CurrentSettings {
    BuildSettings settings;
};

// Reads and removes the simulator's object, so that the table sees only flat keys.
bool ReadAdSimulator(eng::JsonReader& r, nlohmann::json& doc, BuildSettings* out) {
    auto it = doc.find(kAdSimulatorKey);
    // The object is optional; without it the simulator settings of the base stay.
    if (it == doc.end()) return true;
    if (!eng::ReadAdSimSettings(r, *it, kAdSimulatorKey, &out->adSimulator)) return false;
    // The table has no row for this key, so it must be gone before ReadSettings sees the document.
    doc.erase(it);
    return true;
}

}  // namespace

std::optional<BuildSettings> BuildSettings::Read(const std::filesystem::path& file,
                                                 const BuildSettings& base, std::string* error) {
    std::optional<nlohmann::json> doc = eng::ReadJsonFile(file, kLimits, error);
    if (!doc) return std::nullopt;
    eng::JsonReader r(file.string());
    // Works on a copy, which is returned only if the reader met no error, so a file that fails
    // halfway never yields a mix of old and new values.
    BuildSettings out = base;
    // An array or a bare value is valid JSON but has no keys, so it is refused before the lookup
    // by key.
    if (!doc->is_object())
        r.Fail("(file)", "an object of settings", &*doc);
    else if (ReadAdSimulator(r, *doc, &out))
        eng::ReadSettings<BuildSettings>(r, *doc, kSettings, &out);
    if (r.ok()) return out;
    if (error) *error = *r.error();
    return std::nullopt;
}

std::optional<BuildSettings> BuildSettings::Load(const std::filesystem::path& contentDir,
                                                 const std::filesystem::path& overrideFile,
                                                 std::string* error) {
    std::string why;
    // The reason goes to a local string, not to the caller's error, because a bad shipped file
    // does not make Load fail.
    std::optional<BuildSettings> shipped = Read(contentDir / kFile, BuildSettings{}, &why);
    if (!shipped) {
        spdlog::error("{}; every outside service stays off", why);
        shipped = BuildSettings{};
    }
    if (overrideFile.empty()) return shipped;
    // The shipped values are the base here. If the shipped file sets analyticsBatchSize to 50 and
    // the override only sets analyticsMaxQueued to 200, the result has both. A failure is returned
    // as it is, without falling back to the shipped settings.
    std::optional<BuildSettings> over = Read(overrideFile, *shipped, error);
    if (over) spdlog::info("build settings overridden by '{}'", overrideFile.string());
    return over;
}

// Needs a current application. The reference is to the stored object itself, so after Use it shows
// the new values; copy a string that must outlast such a change.
const BuildSettings& BuildSettings::Current() {
    return eng::Application::Current().Global<CurrentSettings>().settings;
}

void BuildSettings::Use(BuildSettings settings) {
    // Replaces the whole set, so a caller that wants to change one value starts from a copy of
    // Current.
    eng::Application::Current().Global<CurrentSettings>().settings = std::move(settings);
}
