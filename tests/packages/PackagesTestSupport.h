#pragma once
// A headless application with one empty scene, for the package tests.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace pkgtest {

using namespace eng;

struct SceneFixture : ::testing::Test {
    Application app;
    Scene* scene = nullptr;

    void SetUp() override {
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
    }
    /// Runs frames until `seconds` of real (virtual clock) time have passed.
    void RunFor(double seconds) {
        double end = app.time().realtimeSinceStartup + seconds - 1e-9;
        while (app.time().realtimeSinceStartup < end) app.Step();
    }
};

}  // namespace pkgtest
