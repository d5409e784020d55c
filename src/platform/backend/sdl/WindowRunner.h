#pragma once
// The frame driver in a window: SDL events (input and gamepads, focus, size, quit, F11 and
// Alt+Enter for the full screen), the application's
// frame, sound, presenting, and pacing to Time::targetFrameRate (and to vsync when a
// quality level with vSyncCount > 0 is chosen). Limits and scripts mean what
// they mean to HeadlessRunner. With a headless application (virtual clock) each frame steps
// the clock instead of reading the steady one and nothing sleeps; tests and benchmarks use it.
// On the real clock it logs the frame rate every few seconds ("frame rate: ...").
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/SdlInput.h"

union SDL_Event;

namespace eng {

class Application;
class GlRenderer;
class ScriptDriver;
class SdlAudio;
class SdlGamepad;
class SdlWindow;

struct WindowConfig;

class WindowRunner {
  public:
    /// The whole windowed run for a program's main: opens the window, runs `app` as Run
    /// does, then writes `screenshot` (when not empty) from the last frame. Returns the exit
    /// code (1 when the screenshot could not be written), or -1 with `error` set when no
    /// window can be opened. Decide with SdlAvailable before making `app` (windowed:
    /// AppConfig.headless = false) whether to come here.
    static int RunInWindow(Application& app, const WindowConfig& config, const RunLimits& limits,
                           ScriptDriver* script, const std::filesystem::path& screenshot,
                           std::string* error);

    /// Attaches a renderer and the sound device to `app`. `window` (the GL context) must
    /// outlive the runner; the destructor does not touch `app`, which may go first.
    WindowRunner(Application& app, SdlWindow& window);
    ~WindowRunner();
    WindowRunner(const WindowRunner&) = delete;
    WindowRunner& operator=(const WindowRunner&) = delete;

    /// Runs frames until quit (also the window's close button), a limit, or the script's
    /// end. `perFrame` runs before each frame. Returns the exit code.
    int Run(const RunLimits& limits, ScriptDriver* script = nullptr,
            const std::function<void()>& perFrame = {});
    /// One frame: events, the application's frame, sound, present, pacing.
    void RunFrame();
    /// Handles the events SDL has queued, without running a frame.
    void ApplyWindowRequest();
    void PumpEvents();
    /// Writes the last frame drawn as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error) const;

    GlRenderer& renderer() { return *renderer_; }
    SdlAudio& audio() { return *audio_; }

  private:
    void HandleEvent(const SDL_Event& e);
    /// F11 and Alt+Enter switch between a window and the full screen; true when handled.
    bool HandleFullscreenKey(const SDL_Event& e);
    void HandleWindowEvent(const SDL_Event& e);
    void UpdateSurface();
    void FollowVsync();
    void Pace();
    void LogFrameRate();

    Application& app_;
    SdlWindow& window_;
    std::shared_ptr<GlRenderer> renderer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlGamepad> gamepad_;
    SdlInput input_;
    SdlInput::Surface surface_;
    FramePacer pacer_;    // for targetFrameRate
    int vsyncCount_ = 0;  // the quality level's, when last looked at
    // The frame-rate log: frames and the slowest frame since the last line.
    double logSince_ = -1;
    double lastFrameAt_ = -1;
    double worstFrame_ = 0;
    long framesLogged_ = 0;
    long long trianglesLogged_ = 0;  // summed over the frames logged
    long cpuSince_ = 0;              // std::clock() at the last line
};

}  // namespace eng
