#include "platform/backend/headless/HeadlessRunner.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdlib>

#include "platform/backend/headless/ScriptDriver.h"
#include "platform/core/Application.h"

namespace eng {

bool HeadlessRunner::LimitReached(const Application& app, const RunLimits& limits, long framesRun) {
    if (limits.frames >= 0 && framesRun >= limits.frames) return true;
    // A small tolerance: the virtual clock adds up 1/60 s steps in floating point.
    if (limits.seconds >= 0 && app.time().realtimeSinceStartup >= limits.seconds - 1e-9)
        return true;
    return false;
}

int HeadlessRunner::Run(Application& app, const RunLimits& limits, ScriptDriver* script,
                        const std::function<void()>& perFrame) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double playedStart = app.time().realtimeSinceStartup;
    long frames = 0;
    for (; !app.quitRequested(); ++frames) {
        if (LimitReached(app, limits, frames)) break;
        if (script) {
            script->Tick(app);
            if (script->failed()) {
                spdlog::error("{}", script->failure());
                return 1;
            }
            if (script->finished()) break;
        }
        if (perFrame) perFrame();
        app.Step();
    }
    // How much faster than real time the frames ran (the start before the loop not counted).
    // Wall-clock figures differ from run to run, so they stay out of the log unless asked for:
    // the same seed and script must give the same log.
    if (std::getenv("ENG_HEADLESS_SPEED")) {
        double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        double played = app.time().realtimeSinceStartup - playedStart;
        spdlog::info("headless: {} frames, {:.2f} s played in {:.3f} s ({:.1f}x real time)", frames,
                     played, wall, wall > 0 ? played / wall : 0.0);
    }
    return app.quitRequested() ? app.exitCode() : 0;
}

}  // namespace eng
