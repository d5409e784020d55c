#pragma once
// A hidden window, a fresh headless application and a runner for each test. Without a
// display SDL's offscreen driver is used; a test is skipped only when no GL context at all
// can be made here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlWindow.h"
#include "platform/backend/sdl/WindowRunner.h"
#include "platform/core/Application.h"
#include "platform/core/MathTypes.h"

/// A screenshot read back from its PNG file; pixels addressed from the top-left corner.
struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    eng::Color At(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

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

    /// Runs `frames` frames, saves a screenshot and reads it back.
    Png Shoot(int frames = 1) {
        for (int i = 0; i < frames; ++i) runner->RunFrame();
        auto file = std::filesystem::temp_directory_path() /
                    ("sdl-test-" + std::to_string(::getpid()) + ".png");
        std::string error;
        Png png;
        EXPECT_TRUE(runner->SaveScreenshot(file, &error)) << error;
        int n = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &png.width, &png.height, &n, 3);
        if (data) png.rgb.assign(data, data + static_cast<size_t>(png.width) * png.height * 3);
        stbi_image_free(data);
        std::filesystem::remove(file);
        return png;
    }
};

/// Colours equal within one step of 8-bit rounding per channel.
inline bool Near(eng::Color a, eng::Color b, float tolerance = 1.5f / 255.0f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
