#include "scenes/GameBoot.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/packages/Vibration.h"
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

bool BootGame(eng::Application& app, const GameOptions& options) {
    eng::PlayerPrefs::Open(ProfileFile(options.dataDir));
    BuildSettings::Use(options.settings);
    // Every haptic request of the game is dropped while the player has vibration off.
    eng::Vibration::Of(app).SetEnabledPredicate([] { return PrefsManager::GetVibration() != 0; });
    // A phone's display rate; the main menu sets it again when it starts.
    app.time().targetFrameRate = 60;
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
