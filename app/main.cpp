// crocgame: the game in a window, headless for tests and bots, and the profile tool.
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>

#include "gameplay/AutoPlayer.h"
#include "gameplay/GameLevels.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelContent.h"
#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/headless/ScriptDriver.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/UrlOpener.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/BuildSettings.h"
#include "profile/PrefsCommand.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"
#include "scenes/art/GameIcon.h"

#ifdef CROC_WITH_SDL
#include "platform/backend/sdl/GlRenderer.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/WindowRunner.h"
#endif

namespace {

struct Args {
    bool headless = false;
    std::string script;
    double seconds = -1;
    long frames = -1;
    uint64_t seed = 1;
    std::string dataDir;
    std::string settings;
    std::string scene;
    std::string screenshot;
    bool fullscreen = false;
    std::string mode;  ///< empty: keep the stored choice and start at the splash
    int level = 0;     ///< 0: keep the stored level
    bool autoplay = false;
    std::string ads;  ///< "on", "off" or empty (the settings decide)
    bool offline = false;
    std::string prefsVerb;
    std::vector<std::string> prefsArgs;
};

// One line per event, no timestamps: the same seed and script give the same log.
void SetUpLogging() {
    auto logger = spdlog::stderr_color_mt("crocgame");
    logger->set_pattern("[%l] %v");
    spdlog::set_default_logger(logger);
}

const char* kScriptHelp = R"(Script commands (one per line, # starts a comment):
  wait S | wait-real S | wait-frames N     game seconds, real seconds, frames
  click NAME                               click the visible widget of that object name
  hold AXIS VALUE | release AXIS           e.g. hold Vertical 1
  press KEY | key-down KEY | key-up KEY    e.g. press space, press x
  expect-scene NAME [within S]             the active scene
  expect-text NAME TEXT [within S]         a widget's text ("quote" text with blanks)
  expect-visible NAME | expect-hidden NAME [within S]
  expect-pref KEY VALUE [within S]         a stored profile value (absent if none)
  set-date YYYY-MM-DD                      pin today's date (daily rewards); the clock stays
  autoplay                                 the bot plays the current scene's level
  click-if-shown NAME                      click NAME if it is on screen, else go on
  click-random F [SKIP]                    click the clickable widget at fraction F (0-1) of
                                           those shown whose path does not hold SKIP
  dump | echo TEXT | quit
A failed expectation ends the program with exit code 1.)";

// CLI11's number checks let NaN through (every comparison with it is false), and a run that
// is to stop after NaN seconds never stops.
const CLI::Validator kFiniteNonNegative(
    [](std::string& text) -> std::string {
        try {
            size_t used = 0;
            double v = std::stod(text, &used);
            if (used == text.size() && std::isfinite(v) && v >= 0) return {};
        } catch (const std::exception&) {
        }
        return "expected a finite number of at least 0, got '" + text + "'";
    },
    "NUMBER>=0");

// A whole number from 0 to the largest T, digits only: CLI11 reads "-1" as a huge seed and
// "1e3" as two values.
template <class T>
CLI::Validator WholeNumber() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            T v{};
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, v);
            if (!text.empty() && text[0] != '-' && ec == std::errc() && ptr == end) return {};
            return fmt::format("expected a whole number from 0 to {}, got '{}'",
                               std::numeric_limits<T>::max(), text);
        },
        "N>=0");
}

// An explicit --data-dir must be (or become) a directory: running on with the profile in
// memory would drop all the player does, which nobody asked for.
bool DataDirUsable(const Args& a, const std::filesystem::path& dataDir) {
    std::error_code ec;
    if (a.dataDir.empty() || std::filesystem::is_directory(dataDir, ec)) return true;
    spdlog::error("--data-dir: '{}' is not a directory and cannot be made one", a.dataDir);
    return false;
}

// The mode a level number is for: the one given, else the stored one.
std::string ModeOfLevel(const Args& a) {
    return a.mode.empty() ? PrefsManager::GetGameMode() : a.mode;
}

// --mode / --level: stores the choice as the menus do ("Mode", "selectMode", "LEVEL") and
// starts straight in the play scene. A level the mode does not have is refused before
// anything is stored.
bool ApplyLaunchChoice(Args& a, const std::filesystem::path& dataDir) {
    if (a.mode.empty() && a.level == 0) return true;
    eng::Application app(eng::AppConfig{true, a.seed});
    eng::PlayerPrefs::Open(ProfileFile(dataDir));
    if (a.level > 0) {
        std::string mode = ModeOfLevel(a);
        int last = gamelevels::LastLevelOf(mode);
        if (a.level > last) {
            spdlog::error("--level {}: mode '{}' has levels 1 to {}", a.level, mode, last);
            return false;
        }
    }
    if (!a.mode.empty()) {
        eng::PlayerPrefs::SetString(PrefsManager::gameMode, a.mode);
        if (a.mode == gamemode::kMission) eng::PlayerPrefs::SetInt(PrefsManager::Modes, 0);
        if (a.mode == gamemode::kDestruction) eng::PlayerPrefs::SetInt(PrefsManager::Modes, 1);
    }
    if (a.level > 0) eng::PlayerPrefs::SetInt(PrefsManager::level, a.level);
    if (a.scene.empty()) a.scene = "GamePlay";
    return true;
}

// The build settings, with --settings over the shipped file. A bad --settings file ends the
// run before anything is stored or started.
std::optional<BuildSettings> LoadSettings(const Args& a) {
    eng::Application app(eng::AppConfig{true, a.seed});
    std::string error;
    std::optional<BuildSettings> s =
        BuildSettings::Load(LevelContent::Directory(), a.settings, &error);
    if (!s) spdlog::error("--settings: {}", error);
    return s;
}

int RunPrefs(const Args& a, const std::filesystem::path& dataDir) {
    eng::Application app(eng::AppConfig{true, a.seed});
    eng::PlayerPrefs::Open(ProfileFile(dataDir));
    return RunPrefsCommand(a.prefsVerb, a.prefsArgs, std::cout, std::cerr);
}

// Loads the script (if any) before anything starts, so a bad script costs nothing.
bool LoadScript(const Args& a, eng::ScriptDriver& script) {
    if (a.script.empty()) return true;
    std::string error;
    if (script.Load(a.script, &error)) return true;
    spdlog::error("{}", error);
    return false;
}

// The analytics stand-in keeps every event of the run in the data directory too.
void OpenAnalytics(const std::filesystem::path& dataDir) {
    eng::AnalyticsRecorder::Current().Open(dataDir / "analytics.jsonl");
}

// The bot plays the scene the game started in (the level given by --mode and --level).
// With a script the program runs on after the level (the script says when it ends).
void AddAutoPlayer(eng::Application& app, const Args& a) {
    if (eng::Scene* scene = app.scenes().activeScene())
        scene->CreateObject("AutoPlayer")->AddComponent<AutoPlayer>()->leaveAfterLevel =
            a.script.empty();
}

void LogStop(eng::Application& app) {
    spdlog::info("stopped after {} frames, {:.2f} s", app.time().frameCount,
                 app.time().realtimeSinceStartup);
}

int RunHeadless(const Args& a, const std::filesystem::path& dataDir,
                const BuildSettings& settings) {
    eng::Application app(eng::AppConfig{true, a.seed});
    eng::ScriptDriver script;
    AddGameScriptCommands(script);
    if (!LoadScript(a, script)) return 2;
    OpenAnalytics(dataDir);
    if (!BootGame(app, GameOptions{dataDir, a.scene, settings})) return 2;
    if (a.autoplay) AddAutoPlayer(app, a);
    int code =
        eng::HeadlessRunner::Run(app, {a.seconds, a.frames}, a.script.empty() ? nullptr : &script);
    LogStop(app);
    return code;
}

#ifdef CROC_WITH_SDL
// A window; with --headless (for screenshots) a hidden one on the virtual clock.
int RunWindowed(const Args& a, const std::filesystem::path& dataDir,
                const BuildSettings& settings) {
    eng::WindowConfig wc;
    wc.title = "Croc Game";
    wc.fullscreen = a.fullscreen;
    wc.hidden = a.headless;
    std::string error;
    auto window = eng::SdlWindow::Open(wc, &error);
    if (!window) {
        spdlog::error("cannot open a window: {}", error);
        return a.screenshot.empty() ? RunHeadless(a, dataDir, settings) : 3;
    }
    const std::vector<uint8_t> icon = GameIcon::Rgba(64);
    window->SetIcon(icon.data(), 64);
    eng::Application app(eng::AppConfig{a.headless, a.seed});
    eng::ScriptDriver script;
    AddGameScriptCommands(script);
    if (!LoadScript(a, script)) return 2;
    eng::WindowRunner runner(app, *window);
    // Without a screenshot to take, nothing needs a frame after it is shown.
    runner.renderer().SetDrawToWindow(a.screenshot.empty());
    // Store and policy pages open in the desktop's browser only from a visible window.
    eng::UrlOpener::SetDesktopOpenerEnabled(!a.headless);
    OpenAnalytics(dataDir);
    if (!BootGame(app, GameOptions{dataDir, a.scene, settings})) return 2;
    if (a.autoplay) AddAutoPlayer(app, a);
    int code = runner.Run({a.seconds, a.frames}, a.script.empty() ? nullptr : &script);
    LogStop(app);
    if (!a.screenshot.empty()) {
        if (!runner.SaveScreenshot(a.screenshot, &error)) {
            spdlog::error("screenshot: {}", error);
            return code ? code : 3;
        }
        spdlog::info("screenshot written to '{}'", a.screenshot);
    }
    return code;
}
#endif

int RunGame(const Args& a, const std::filesystem::path& dataDir, const BuildSettings& settings) {
#ifdef CROC_WITH_SDL
    if (!a.headless || !a.screenshot.empty()) {
        std::string why;
        if (eng::SdlAvailable(&why) || !a.screenshot.empty())
            return RunWindowed(a, dataDir, settings);
        spdlog::info("no window: {}; running headless", why);
    }
#else
    if (!a.headless) spdlog::info("built without the window backend; running headless");
    if (!a.screenshot.empty()) {
        spdlog::error("--screenshot needs the window backend, which this build lacks");
        return 2;
    }
#endif
    return RunHeadless(a, dataDir, settings);
}

}  // namespace

int main(int argc, char** argv) {
    SetUpLogging();
    Args a;
    CLI::App cli{"crocgame: a crocodile action game"};
    cli.footer(kScriptHelp);
    cli.add_flag("--headless", a.headless, "Run without a window, sound or real clock");
    cli.add_option("--script", a.script, "Play a script of commands (see below)")
        ->check(CLI::ExistingFile);
    cli.add_option("--seconds", a.seconds, "Stop after S seconds of (virtual) real time")
        ->check(kFiniteNonNegative);
    cli.add_option("--frames", a.frames, "Stop after N frames")->check(WholeNumber<long>());
    cli.add_option("--seed", a.seed, "Seed of every random draw (default 1)")
        ->check(WholeNumber<uint64_t>());
    cli.add_option("--data-dir", a.dataDir,
                   "Where the profile is kept (default $XDG_DATA_HOME/crocgame)");
    cli.add_option("--settings", a.settings,
                   "Build settings file; its keys override those of data/settings.json")
        ->check(CLI::ExistingFile);
    cli.add_option("--scene", a.scene, "Start in this scene instead of the splash")
        ->check(CLI::IsMember(GameSceneNames()));
    cli.add_option("--ads", a.ads, "Adverts on or off (default: the settings' adsEnabled)")
        ->check(CLI::IsMember({"on", "off"}));
    cli.add_option("--screenshot", a.screenshot,
                   "Write a PNG of the window when the run ends (with --seconds S)");
    cli.add_flag("--fullscreen", a.fullscreen, "Fill the screen");
    cli.add_option("--mode", a.mode,
                   "Store this game mode and start in the play scene (skips splash and menu)")
        ->check(CLI::IsMember(
            std::vector<std::string>(std::begin(gamemode::kAll), std::end(gamemode::kAll))));
    cli.add_option("--level", a.level,
                   fmt::format("Store this level number and start in the play scene (missions "
                               "1-{}, destruction 1-{})",
                               gamelevels::kMissionLevels, gamelevels::kDestructionLevels))
        ->check(CLI::Range(1, gamelevels::kMissionLevels));
    cli.add_flag("--autoplay", a.autoplay,
                 "A bot plays the level; exit 0 when complete, 1 when failed, 2 on a time-out");

    cli.add_flag("--offline", a.offline,
                 "Act as if the machine had no network, as the setting deviceOffline does (the "
                 "connectivity check freezes the game; adverts report no internet)");

    auto* prefs =
        cli.add_subcommand("prefs",
                           "Read and edit the stored profile: list | get KEY | set-int KEY VALUE | "
                           "set-float KEY VALUE | set-string KEY VALUE | delete-all");
    prefs
        ->add_option("action", a.prefsVerb, "list, get, set-int, set-float, set-string, delete-all")
        ->required();
    prefs->add_option("args", a.prefsArgs, "KEY [VALUE]");
    prefs->fallthrough();

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }

    std::optional<std::filesystem::path> dirOverride;
    if (!a.dataDir.empty()) dirOverride = a.dataDir;
    const auto dataDir = eng::DataDirectory::Resolve(dirOverride, "crocgame");
    if (!DataDirUsable(a, dataDir)) return 2;
    if (prefs->parsed()) return RunPrefs(a, dataDir);
    std::optional<BuildSettings> settings = LoadSettings(a);
    if (!settings) return 2;
    if (!a.ads.empty()) settings->adsEnabled = a.ads == "on";
    if (!ApplyLaunchChoice(a, dataDir)) return 2;
    if (a.offline) settings->deviceOffline = true;  // one switch: the settings' own
    return RunGame(a, dataDir, *settings);
}
