#include "scenes/GameBoot.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/packages/Vibration.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "profile/PrefsManager.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SandboxScene.h"
#include "scenes/SplashScene.h"
#include "scenes/art/ArtGalleryScene.h"

void RegisterGameScenes(eng::SceneManager& scenes) {
    scenes.Register({"Splash", BuildSplashScene, 10});
    scenes.Register({"MenuScene", BuildMenuScene, 30});
    scenes.Register({"GamePlay", BuildGamePlayScene, 60});
    scenes.Register({"Sandbox", BuildSandboxScene, 10});
    scenes.Register({"ArtGallery", BuildArtGalleryScene, 10});
}

std::filesystem::path ProfileFile(const std::filesystem::path& dataDir) {
    return dataDir / "profile.db";
}

void ApplyGraphicsQuality() {
    const eng::GraphicsDevice& device = eng::GraphicsDevice::Current();
    // A software rasteriser draws the default level at a few frames per second. The first
    // start there (the player has chosen nothing yet) stores the menu's low level instead, so
    // the settings panel shows what is applied and the player's later choice wins.
    if (device.present && device.software && !eng::PlayerPrefs::HasKey(PrefsManager::gameQuality)) {
        PrefsManager::SetGameQuality(kSoftwareRendererQuality);
        spdlog::info(
            "quality: '{}' is a software rasteriser; first start, so quality level {} is "
            "stored (the settings panel changes it)",
            device.name, kSoftwareRendererQuality);
    }
    eng::QualitySettings::SetQualityLevel(PrefsManager::GetGameQuality());
    if (device.present)
        spdlog::info("quality: level {} '{}' on '{}'", eng::QualitySettings::GetQualityLevel(),
                     eng::QualitySettings::current().name, device.name);
}

bool BootGame(eng::Application& app, const GameOptions& options) {
    eng::PlayerPrefs::Open(ProfileFile(options.dataDir));
    BuildSettings::Use(options.settings);
    // Every haptic request of the game is dropped while the player has vibration off.
    eng::Vibration::Of(app).SetEnabledPredicate([] { return PrefsManager::GetVibration() != 0; });
    // A phone's display rate; the main menu sets it again when it starts.
    app.time().targetFrameRate = 60;
    ApplyGraphicsQuality();
    // Pointer presses reach the widgets through the event system, in a window and in scripts.
    app.Module<eng::EventSystem>();
    RegisterGameScenes(app.scenes());
    int first = 0;
    if (!options.firstScene.empty()) {
        first = app.scenes().BuildIndexOf(options.firstScene);
        if (first < 0) {
            spdlog::error("no scene named '{}'", options.firstScene);
            return false;
        }
    }
    app.scenes().LoadSceneNow(first);
    return true;
}
