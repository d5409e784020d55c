#pragma once
// Everything that turns an engine application into this game: the scene table, the profile
// store in the data directory, and the first scene.
#include <filesystem>
#include <string>
#include <vector>

#include "profile/BuildSettings.h"

namespace eng {
class Application;
class SceneManager;
class ScriptDriver;
}  // namespace eng

struct GameOptions {
    std::filesystem::path dataDir;  ///< resolved data directory (profile lives here)
    std::string firstScene;         ///< empty: the splash scene (build position 0)
    BuildSettings settings{};       ///< read and checked before the boot
};

/// The scenes in build order: 0 the splash, 1 "MenuScene", 2 "GamePlay", then tool scenes.
void RegisterGameScenes(eng::SceneManager& scenes);
/// The toast shown once when the profile cannot be kept, followed by the store's reason.
inline constexpr const char* kProfileNotKeptToast = "Progress will not be saved: ";
/// The toast shown the first time a profile write fails, followed by the store's error.
inline constexpr const char* kProfileWriteFailedToast = "Progress could not be saved: ";
inline constexpr float kProfileToastSeconds = 6.0f;

/// Their names, in the same order.
std::vector<std::string> GameSceneNames();
/// The profile file inside a data directory.
std::filesystem::path ProfileFile(const std::filesystem::path& dataDir);
/// The quality level a first start on a software rasteriser stores: the settings panel's
/// lowest ("low").
inline constexpr int kSoftwareRendererQuality = 1;
/// Applies the stored quality level to the renderer; on a first start on a software
/// rasteriser it stores kSoftwareRendererQuality first (logged). The profile must be open.
void ApplyGraphicsQuality();
/// Opens the profile (a toast says so when it cannot be kept), puts the build settings in
/// force, registers the scenes and loads the first scene; toasts show over every scene.
/// Returns false (logged) when the first scene is unknown.
bool BootGame(eng::Application& app, const GameOptions& options);
/// The game's own script verbs: `set-date YYYY-MM-DD` pins today's local date (the daily
/// rewards read it) without touching the system clock; `autoplay` lets the bot play the
/// level of the current scene. Call before loading a script.
void AddGameScriptCommands(eng::ScriptDriver& script);
