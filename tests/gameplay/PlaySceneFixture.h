#pragma once
// The play scene built in-process, headless on the virtual clock, with the mode and level
// stored first, as the menus leave them. Steps the frames and finds the scene's widgets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WidgetQuery.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"
#include "session/UIManagerObject.h"

class PlayScene {
  public:
    eng::Application app;

    /// `frameSeconds`: the virtual clock's frame step (a low frame rate when large).
    explicit PlayScene(const std::string& mode, int level, double frameSeconds = 1.0 / 60.0)
        : app(eng::AppConfig{true, 1, frameSeconds}) {
        app.Module<eng::EventSystem>();
        RegisterGameScenes(app.scenes());
        PrefsManager::SetGameMode(mode);
        PrefsManager::SetCurrentLevel(level);
        app.scenes().LoadSceneNow(app.scenes().BuildIndexOf("GamePlay"));
    }

    UIManagerObject& ui() { return *UIManagerObject::instance(); }
    ObjectiveHandler& tracker() { return *ObjectiveHandler::instance(); }
    LevelManger& lm() { return *LevelManger::instance(); }
    LevelIntro& intro() { return *lm().CurrentLevelIntro.Get(); }
    eng::AnalyticsRecorder& analytics() { return eng::AnalyticsRecorder::Current(); }
    float timeScale() { return app.time().timeScale; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    /// Steps until `seconds` of game time have passed, or game time stops (time scale 0).
    void GameSeconds(double seconds) {
        double end = app.time().time + seconds - 1e-6;
        while (app.time().time < end) {
            app.Step();
            if (app.time().timeScale == 0) return;
        }
    }
    void RealSeconds(double seconds) {
        double end = app.time().realtimeSinceStartup + seconds - 1e-6;
        while (app.time().realtimeSinceStartup < end) app.Step();
    }
    /// Steps until `done` holds, for at most `realSeconds`; false when it never did.
    bool Until(const std::function<bool()>& done, double realSeconds = 30) {
        double limit = app.time().realtimeSinceStartup + realSeconds;
        while (!done()) {
            if (app.time().realtimeSinceStartup > limit) return false;
            app.Step();
        }
        return true;
    }

    eng::GameObject* Find(const std::string& name) {
        return app.scenes().activeScene()->FindObject(name, true);
    }
    /// An object of the playing level root by path, e.g. "Checkpoints/Checkpoint2".
    eng::GameObject* InLevel(const std::string& path) {
        eng::Transform* t = lm().CurrentLevelIntro->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    bool Shown(const std::string& name) {
        eng::GameObject* go = Find(name);
        return go && go->activeInHierarchy();
    }
    std::string Text(const std::string& name) {
        eng::GameObject* go = Find(name);
        return go ? eng::WidgetText(*go) : "(no " + name + ")";
    }

    /// Mission: waits for the hand-over and the statement, then closes it by hand.
    void StartPlaying() {
        ASSERT_TRUE(Until([&] { return tracker().Started && Shown("ObjectivePanel"); }));
        ui().SkipObjectivePanel();
    }

    /// Owns both reward crocodiles and every accessory: the level-complete panel then has no
    /// extra offer and opens on its coin screen.
    static void TakeEveryExtraOffer(int glasses = 9, int neckbands = 6) {
        PrefsManager::SetPlayerState(12, 1);
        PrefsManager::SetPlayerState(13, 1);
        for (int i = 1; i <= glasses; ++i) PrefsManager::UnlockGlasses(i);
        for (int i = 1; i <= neckbands; ++i) PrefsManager::UnlockNeckBand(i);
    }

    int Designs(const std::string& name) {
        return analytics().Count(eng::AnalyticsEvent::Kind::Design, name);
    }
    int Progressions(const char* status) {
        int n = 0;
        for (const auto& e : analytics().events())
            n += e.kind == eng::AnalyticsEvent::Kind::Progression && e.status == status;
        return n;
    }
};
