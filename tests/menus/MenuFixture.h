#pragma once
// The menu scene played in-process, with a player's clicks on its widgets.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WidgetQuery.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"

struct MenuFixture : ::testing::Test {
    eng::Application app;

    void SetUp() override {
        app.Module<eng::EventSystem>();  // pointers reach the widgets, as BootGame sets up
        RegisterGameScenes(app.scenes());
    }

    /// Loads the menu of a player past the first start (whose first PLAY went straight into
    /// mission 1), with the privacy dialog accepted and the calendar closed.
    void OpenMenu() {
        PrefsManager::SetPrivacyPolicy(1);
        PrefsManager::SetFirstTimeGame(1);
        app.scenes().LoadSceneNow(app.scenes().BuildIndexOf("MenuScene"));
        Steps(3);
        if (Visible("DailyCloseButton")) Click("DailyCloseButton");
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
    /// Active or not (GameObject::Find sees active objects only).
    eng::GameObject* FindAny(const std::string& name) {
        for (const auto& go : app.scenes().activeScene()->objects())
            if (go->name() == name && !go->IsDestroyPending()) return go.get();
        return nullptr;
    }
    bool Visible(const std::string& name) { return eng::FindVisibleWidget(app, name) != nullptr; }
    void Click(const std::string& name) {
        std::string error;
        ASSERT_TRUE(eng::ClickWidget(app, name, &error)) << error;
        Steps(1);
    }
    std::string Text(const std::string& name) {
        eng::GameObject* go = eng::FindVisibleWidget(app, name);
        return go ? eng::WidgetText(*go) : "(hidden)";
    }
    bool Interactable(const std::string& name) {
        eng::GameObject* go = FindAny(name);
        auto* b = go ? go->GetComponent<eng::Button>() : nullptr;
        return b && b->IsInteractable();
    }
    void OpenMissions() {
        Click("PlayButton");
        Click("MissionModeButton");
    }
    void OpenCrocodiles() {
        OpenMissions();
        Click("MissionLevel1");
    }
};
