#pragma once
// A fresh headless application with one loaded scene, and a log sink to count warnings.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"

struct SceneFixture : ::testing::Test {
    eng::Application app;
    eng::Scene* scene = nullptr;

    void SetUp() override {
        app.scenes().Register({"Test", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
    }
    /// Runs frames of 1/60 s until `seconds` of frame time have passed.
    void Run(float seconds) {
        int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) app.Step();
    }
};

/// Collects log lines while alive.
class LogCapture {
  public:
    LogCapture()
        : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)),
          previous_(spdlog::default_logger()) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink_));
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    int Count(const std::string& needle) const {
        int n = 0;
        for (const std::string& line : sink_->last_formatted())
            if (line.find(needle) != std::string::npos) ++n;
        return n;
    }

  private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};
