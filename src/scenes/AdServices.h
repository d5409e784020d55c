#pragma once
// The advert, analytics, remote-configuration and consent components of the first scene
// (they survive scene loads), built once per run by whichever scene starts first, and the
// engine services behind them configured from AdsConfig.
#include <filesystem>

#include "ads/ScreenEvents.h"

namespace eng {
class Application;
class Scene;
}  // namespace eng

/// Configures the simulator, remote configuration, consent and the analytics upload queue
/// (kept in `dataDir`) from AdsConfig::Current().
void ConfigureAdServices(eng::Application& app, const std::filesystem::path& dataDir);
/// Creates the components unless an earlier scene did.
void BuildAdServices(eng::Scene& scene);
/// The screen's once-per-installation analytics event, sent when the scene starts.
void AddScreenEvent(eng::Scene& scene, ScreenName screen);
