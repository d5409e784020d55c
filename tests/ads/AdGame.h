#pragma once
// The game booted in-process as the program boots it (profile in a fresh directory, build
// settings, advert services), headless on the virtual clock, with short adverts. Steps
// frames and finds, reads and clicks widgets as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "ads/AdsManager.h"
#include "ads/Data_Vesk.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/WidgetQuery.h"
#include "profile/BuildSettings.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"

/// Settings for tests: adverts of one second, no app-open advert unless asked for.
inline BuildSettings TestAdSettings() {
    BuildSettings s;
    s.bannerAdUnitId = "b4d2f6a8c0e13579";
    s.mrecAdUnitId = "9a8b7c6d5e4f3021";
    s.adSimulator.interstitialSeconds = 1;
    s.adSimulator.rewardedSeconds = 2;
    s.adSimulator.appOpenSeconds = 1;
    for (auto& n : s.adSimulator.mediation) {
        n.formats.erase(eng::AdFormat::AppOpen);
        for (auto& [f, sim] : n.formats) sim.latencyMs = 100;
    }
    for (auto& [f, sim] : s.adSimulator.fallback.formats) sim.latencyMs = 100;
    return s;
}

/// Sets one format of every mediation network (and, with `fallbackToo`, the fallback).
inline void SetFormat(BuildSettings& s, eng::AdFormat f, eng::AdFormatSim sim,
                      bool fallbackToo = false) {
    for (auto& n : s.adSimulator.mediation) n.formats[f] = sim;
    if (fallbackToo) s.adSimulator.fallback.formats[f] = sim;
}
inline eng::AdFormatSim NoFill() {
    eng::AdFormatSim f;
    f.fillRate = 0;
    f.latencyMs = 100;
    return f;
}
inline eng::AdFormatSim Misbehaving(eng::AdMisbehaviour m) {
    eng::AdFormatSim f;
    f.latencyMs = 100;
    f.misbehaviour = m;
    return f;
}

class AdGame {
  public:
    eng::Application app;

    /// `prepare` edits the profile before the first scene reads it.
    explicit AdGame(BuildSettings settings = TestAdSettings(), const std::string& firstScene = "",
                    const std::string& mode = "challange", int level = 2,
                    const std::function<void()>& prepare = {}) {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("adgame-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        GameOptions o{dir_, firstScene, std::move(settings)};
        // The profile as the menus leave it, before the first scene reads it.
        eng::PlayerPrefs::Open(ProfileFile(dir_));
        PrefsManager::SetGameMode(mode);
        PrefsManager::SetCurrentLevel(level);
        if (prepare) prepare();
        started_ = BootGame(app, o);
    }
    ~AdGame() { std::filesystem::remove_all(dir_); }
    bool started() const { return started_; }
    const std::filesystem::path& dir() const { return dir_; }

    AdsManager& ads() { return *AdsManager::Instance(); }
    eng::AnalyticsRecorder& analytics() { return eng::AnalyticsRecorder::Current(); }
    eng::MediationSdk& mediation() { return eng::MediationSdk::Of(app); }
    eng::AdSimulator& simulator() { return eng::AdSimulator::Of(app); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    void RealSeconds(double s) {
        double end = app.time().realtimeSinceStartup + s - 1e-6;
        while (app.time().realtimeSinceStartup < end) app.Step();
    }
    bool Until(const std::function<bool()>& done, double realSeconds = 30) {
        double limit = app.time().realtimeSinceStartup + realSeconds;
        while (!done()) {
            if (app.time().realtimeSinceStartup > limit) return false;
            app.Step();
        }
        return true;
    }
    /// Steps while a server or a thread answers in wall-clock time (1 ms of sleep a frame).
    bool WallUntil(const std::function<bool()>& done, double seconds = 10) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Waits until the adverts the manager keeps loaded are in (or their loads failed).
    void LetAdvertsLoad() { RealSeconds(1.5); }
    /// Waits for the advert on screen to end and its reports to arrive.
    bool UntilAdvertEnds(double realSeconds = 30) {
        bool ended = Until([&] { return !simulator().presenting(); }, realSeconds);
        RealSeconds(0.8);  // late reports (a reward after the close) and the next frames
        return ended;
    }

    eng::GameObject* Find(const std::string& name) {
        eng::Scene* s = app.scenes().activeScene();
        eng::GameObject* go = s ? s->FindObject(name, true) : nullptr;
        return go;
    }
    bool Shown(const std::string& name) { return eng::FindVisibleWidget(app, name) != nullptr; }
    std::string Text(const std::string& name) {
        eng::GameObject* go = eng::FindVisibleWidget(app, name);
        return go ? eng::WidgetText(*go) : "";
    }
    void Click(const std::string& name) {
        std::string error;
        EXPECT_TRUE(eng::ClickWidget(app, name, &error)) << error;
    }
    int Designs(const std::string& name) {
        return analytics().Count(eng::AnalyticsEvent::Kind::Design, name);
    }
    /// Placements of the ad events sent so far, in order.
    std::vector<std::string> AdPlacements() {
        std::vector<std::string> out;
        for (const auto& e : analytics().events())
            if (e.kind == eng::AnalyticsEvent::Kind::Ad) out.push_back(e.status + ":" + e.name);
        return out;
    }

  private:
    std::filesystem::path dir_;
    bool started_ = false;
};
