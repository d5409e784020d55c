#include "profile/BuildSettings.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/store/JsonInput.h"
#include "platform/store/SettingsTable.h"

namespace {

using eng::TextRule;

constexpr eng::Setting<BuildSettings> kSettings[] = {
    {"remoteConfigUrl", &BuildSettings::remoteConfigUrl, TextRule::HttpAddress},
    {"analyticsUploadUrl", &BuildSettings::analyticsUploadUrl, TextRule::HttpAddress},
    {"promotionDescriptorUrl", &BuildSettings::promotionDescriptorUrl, TextRule::HttpAddress},
    {"pingAddress", &BuildSettings::pingAddress, TextRule::Ipv4},
    {"privacyPolicyUrl", &BuildSettings::privacyPolicyUrl, TextRule::HttpAddress},
    {"moreGamesUrl", &BuildSettings::moreGamesUrl, TextRule::HttpAddress},
    {"rateUsUrl", &BuildSettings::rateUsUrl, TextRule::HttpAddress},
};

// A settings file is a flat object of a few dozen short values.
constexpr eng::JsonLimits kLimits{64 * 1024, 4};

struct CurrentSettings {
    BuildSettings settings;
};

}  // namespace

std::optional<BuildSettings> BuildSettings::Read(const std::filesystem::path& file,
                                                 const BuildSettings& base, std::string* error) {
    std::optional<nlohmann::json> doc = eng::ReadJsonFile(file, kLimits, error);
    if (!doc) return std::nullopt;
    eng::JsonReader r(file.string());
    BuildSettings out = base;
    if (!doc->is_object())
        r.Fail("(file)", "an object of settings", &*doc);
    else
        eng::ReadSettings<BuildSettings>(r, *doc, kSettings, &out);
    if (r.ok()) return out;
    if (error) *error = *r.error();
    return std::nullopt;
}

std::optional<BuildSettings> BuildSettings::Load(const std::filesystem::path& contentDir,
                                                 const std::filesystem::path& overrideFile,
                                                 std::string* error) {
    std::string why;
    std::optional<BuildSettings> shipped = Read(contentDir / kFile, BuildSettings{}, &why);
    if (!shipped) {
        spdlog::error("{}; every outside service stays off", why);
        shipped = BuildSettings{};
    }
    if (overrideFile.empty()) return shipped;
    std::optional<BuildSettings> over = Read(overrideFile, *shipped, error);
    if (over) spdlog::info("build settings overridden by '{}'", overrideFile.string());
    return over;
}

const BuildSettings& BuildSettings::Current() {
    return eng::Application::Current().Global<CurrentSettings>().settings;
}

void BuildSettings::Use(BuildSettings settings) {
    eng::Application::Current().Global<CurrentSettings>().settings = std::move(settings);
}
