#include "scenes/GameBoot.h"

#include <spdlog/spdlog.h>

#include "gameplay/AutoPlayer.h"
#include "gameplay/LevelContent.h"
#include "platform/backend/headless/ScriptDriver.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/packages/Toast.h"
#include "platform/packages/ToastView.h"
#include "platform/packages/Vibration.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/QualitySettings.h"
#include "platform/store/JsonInput.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/WallCalendar.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"
#include "promo/PromoCache.h"
#include "scenes/AdServices.h"
#include "scenes/AdsTestScene.h"
#include "scenes/ConnectivityPanel.h"
#include "scenes/GamePlayScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RewardHandlers.h"
#include "scenes/SandboxScene.h"
#include "scenes/SplashScene.h"
#include "scenes/UiBuild.h"
#include "scenes/art/ArtGalleryScene.h"

namespace {

const std::vector<eng::SceneDefinition>& GameScenes() {
    static const std::vector<eng::SceneDefinition> scenes = {
        {"Splash", BuildSplashScene, 10},         {"MenuScene", BuildMenuScene, 30},
        {"GamePlay", BuildGamePlayScene, 60},     {"Sandbox", BuildSandboxScene, 10},
        {"ArtGallery", BuildArtGalleryScene, 10}, {"AdsTest", BuildAdsTestScene, 10},
    };
    return scenes;
}

}  // namespace

void RegisterGameScenes(eng::SceneManager& scenes) {
    for (const eng::SceneDefinition& s : GameScenes()) scenes.Register(s);
    InstallRewardHandlers();
}

std::vector<std::string> GameSceneNames() {
    std::vector<std::string> names;
    for (const eng::SceneDefinition& s : GameScenes()) names.push_back(s.name);
    return names;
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

namespace {

// Toasts show over every scene: the overlay lives in the scene that survives loads.
void BuildToastOverlay(eng::Application& app) {
    eng::GameObject* canvas = app.scenes().persistentScene().CreateObject("ToastCanvas");
    ui::Canvas(*canvas, 100);
    eng::GameObject* panel = ui::Panel(canvas->transform(), "Toast",
                                       {ui::kBottom, {0, 280}, {1700, 110}}, {0, 0, 0, 0.7f});
    auto* view = canvas->AddComponent<eng::ToastView>();
    view->panel = panel;
    view->label =
        ui::Label(panel->transform(), "ToastText", "", {ui::kStretch, {0, 0}, {-40, 0}}, 30);
    panel->SetActive(false);
}

// A profile that lives in memory forgets everything at exit, and a write that fails (a disk
// that fills during play) loses that value: the player is told once, on screen, and not only
// in the log.
void OpenProfile(const std::filesystem::path& dataDir) {
    const eng::KeyValueStore& store = eng::PlayerPrefs::Open(ProfileFile(dataDir));
    if (!store.IsPersistent())
        eng::Toast::ShowToast(kProfileNotKeptToast + store.Problem(), kProfileToastSeconds);
    eng::PlayerPrefs::SetWriteFailureHandler([told = false](const std::string& error) mutable {
        if (told) return;
        told = true;
        eng::Toast::ShowToast(kProfileWriteFailedToast + error, kProfileToastSeconds);
    });
}

}  // namespace

bool BootGame(eng::Application& app, const GameOptions& options) {
    spdlog::info("content from '{}'", LevelContent::Directory().string());
    BuildToastOverlay(app);
    OpenProfile(options.dataDir);
    BuildSettings::Use(options.settings);
    PromoCache::SetDataDirectory(options.dataDir);
    // Levels keep their navigation meshes beside the profile: a second start skips the build.
    if (!options.dataDir.empty()) eng::NavMeshCache::SetFolder(options.dataDir / "navmesh");
    BuildConnectivityCheck(app);
    // Every haptic request of the game is dropped while the player has vibration off.
    eng::Vibration::Of(app).SetEnabledPredicate([] { return PrefsManager::GetVibration() != 0; });
    // A phone's display rate; the main menu sets it again when it starts.
    app.time().targetFrameRate = 60;
    ApplyGraphicsQuality();
    // Pointer presses reach the widgets through the event system, in a window and in scripts.
    app.Module<eng::EventSystem>();
    ConfigureAdServices(app, options.dataDir);
    RegisterGameScenes(app.scenes());
    int first = 0;
    if (!options.firstScene.empty()) {
        first = app.scenes().BuildIndexOf(options.firstScene);
        if (first < 0) {
            spdlog::error("no scene named '{}'", eng::Excerpt(options.firstScene));
            return false;
        }
    }
    app.scenes().LoadSceneNow(first);
    return true;
}

void AddGameScriptCommands(eng::ScriptDriver& script) {
    script.AddCommand(
        "set-date",
        [](eng::Application&, const eng::ScriptDriver::Command& c, int) {
            auto day = eng::WallCalendar::ParseDate(c.args[0]);
            if (!day)
                return eng::ScriptDriver::Status{
                    eng::ScriptDriver::Status::Failed,
                    "expected a date YYYY-MM-DD, got '" + c.args[0] + "'"};
            eng::WallCalendar::SetToday(*day);
            return eng::ScriptDriver::Status{};
        },
        1);
    script.AddCommand(
        "autoplay", [](eng::Application& app, const eng::ScriptDriver::Command&, int) {
            eng::Scene* scene = app.scenes().activeScene();
            if (!scene)
                return eng::ScriptDriver::Status{eng::ScriptDriver::Status::Failed, "no scene"};
            // The script goes on after the level: it says when the run ends.
            scene->CreateObject("AutoPlayer")->AddComponent<AutoPlayer>()->leaveAfterLevel = false;
            return eng::ScriptDriver::Status{};
        });
}
