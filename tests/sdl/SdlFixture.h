#pragma once
// A hidden window, a fresh headless application and a runner for each test. Without a
// display SDL's offscreen driver is used; a test is skipped only when no GL context at all
// can be made here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/WindowRunner.h"
#include "platform/core/Application.h"

struct SdlFixture : ::testing::Test {
    std::unique_ptr<eng::SdlWindow> window;
    std::unique_ptr<eng::Application> app;
    std::unique_ptr<eng::WindowRunner> runner;

    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::WindowConfig cfg;
        cfg.width = 160;
        cfg.height = 120;
        cfg.hidden = true;
        cfg.vsync = false;
        std::string error;
        window = eng::SdlWindow::Open(cfg, &error);
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        app = std::make_unique<eng::Application>();
        app->scenes().Register({"Test", [](eng::Scene&) {}});
        app->scenes().LoadSceneNow(0);
        runner = std::make_unique<eng::WindowRunner>(*app, *window);
    }
    void TearDown() override {
        runner.reset();
        app.reset();
        window.reset();
    }
    eng::Scene& scene() { return *app->scenes().activeScene(); }
};
