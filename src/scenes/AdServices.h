#pragma once
// The advert, analytics, remote-configuration and consent components of the first scene
// (they survive scene loads), built once per run by whichever scene starts first, and the
// engine services behind them configured from AdsConfig.
#include <filesystem>
#include <span>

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

/// Where the play scene's panels carry adverts: an interstitial when the panel opens (after
/// the loading screen, or after 2 s), or the MREC while it is visible. Interstitials come only
/// while the remote switch has adverts on.
struct AdPlacement {
    enum Kind { Interstitial, Mrec } kind;
    const char* panel;  ///< the panel's object name in "GamePlay"
    bool loading = false, delay = false;
};
std::span<const AdPlacement> GamePlayAdPlacements();
/// Attaches the placement components of GamePlayAdPlacements to the built play scene's panels.
void PlaceGamePlayAdverts(eng::Scene& scene);
