/*
 * Drives an application inside an SDL window. RunInWindow opens the window, builds a runner, loops
 * through Run and optionally saves a picture at the end. Run checks the stop conditions and ticks
 * the script, then RunFrame takes one frame from events through the application's frame, sound and
 * presenting to the pacing sleep. Event handlers turn SDL events into input, pause, quit or resize
 * calls on the application. The window's size in points and in pixels is kept in surface_, which
 * input handling and the log read, so every size change made here goes through UpdateSurface.
 */
#include "platform/backend/sdl/WindowRunner.h"

#include <ctime>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/backend/headless/ScriptDriver.h"
#include "platform/backend/sdl/GlRenderer.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/backend/sdl/SdlGamepad.h"
#include "platform/backend/sdl/SdlWindow.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/packages/Vibration.h"
#include "platform/render/QualitySettings.h"

namespace eng {

namespace {

// The starting point of this clock is arbitrary, so only differences between two readings mean
// anything. It does not jump when the system time is changed, which the pacing and the frame-rate
// log depend on.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// The motor callback captures a raw pointer to the gamepad object this runner owns, so it must be
// cleared before the runner's members are destroyed.
WindowRunner::WindowRunner(Application& app, SdlWindow& window)
    : app_(app),
      window_(window),
      renderer_(std::make_shared<GlRenderer>(window.gles())),
      audio_(std::make_unique<SdlAudio>()),
      gamepad_(std::make_unique<SdlGamepad>()) {
    GlRenderer::Attach(app_, renderer_);
    Screen::SetDesktopWindow(true);
    // The game's vibration requests (when its setting allows them) rumble the pads.
    Vibration::Of(app_).SetMotor([pad = gamepad_.get()](VibrationStyle s) { pad->Rumble(s); });
    UpdateSurface();
    // Recorded without being applied, so FollowVsync sees no change on the first frame and leaves
    // the window's own setting in place.
    vsyncCount_ = QualitySettings::current().vSyncCount;
}

WindowRunner::~WindowRunner() {
    // Compares pointers before using app_, because the application may already be gone. If it is
    // still the current one, the callback holding the gamepad pointer is removed here.
    if (Application::TryCurrent() == &app_) Vibration::Of(app_).SetMotor({});
    window_.MakeCurrent();  // GL objects are released in the window's context
    renderer_.reset();
}

// Reads both window sizes again and passes the pixel size to Screen and the renderer. Call it
// after anything that may resize the window.
void WindowRunner::UpdateSurface() {
    window_.WindowSize(&surface_.windowWidth, &surface_.windowHeight);
    window_.DrawableSize(&surface_.pixelWidth, &surface_.pixelHeight);
    Screen::SetResolution(surface_.pixelWidth, surface_.pixelHeight);
    renderer_->SetSurfaceSize(surface_.pixelWidth, surface_.pixelHeight);
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_.handle());
    // When SDL cannot tell the display or its DPI, the previous DPI stays in force.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        // Pixels per window unit: a 1280 wide window with 2560 drawable pixels gives 2, so a
        // display reporting 96 DPI is passed on as 192. The max keeps a zero width from dividing
        // by zero.
        float density = static_cast<float>(surface_.pixelWidth) /
                        static_cast<float>(std::max(1, surface_.windowWidth));
        Screen::SetDpi(ddpi * density);
    }
}

// The game's settings may ask for another size or for fullscreen.
void WindowRunner::ApplyWindowRequest() {
    // Taken before the application's frame, so a request made during one frame is applied in the
    // next. The width and height count only when the request is not for fullscreen.
    std::optional<Screen::WindowRequest> r = Screen::TakeWindowRequest();
    if (!r) return;
    window_.SetFullscreen(r->fullscreen);
    if (!r->fullscreen) SDL_SetWindowSize(window_.handle(), r->width, r->height);
    UpdateSurface();
}

void WindowRunner::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    // Set after the queue is drained, so pads that came or went in this batch are already counted
    // when the frame runs.
    app_.Module<Input>().SetGamepadCount(gamepad_->padCount());
    input_.ApplyCursor(app_.Module<Input>(), window_.handle());
}

void WindowRunner::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            app_.Quit(0);
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e);
            return;
        // A phone sends these instead of focus changes.
        case SDL_APP_WILLENTERBACKGROUND:
            app_.SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            app_.SetPaused(false);
            return;
        default:
            // The order decides who gets the event: the fullscreen shortcut first, then the
            // gamepads, then keyboard and pointer input. The first handler that returns true keeps
            // it from the rest.
            if (HandleFullscreenKey(e)) return;
            if (gamepad_->Handle(e, app_.Module<Input>())) return;
            input_.Handle(e, app_.Module<Input>(), surface_);
            return;
    }
}

bool WindowRunner::HandleFullscreenKey(const SDL_Event& e) {
    // Key repeats are refused, otherwise holding F11 would flip the mode over and over. A refused
    // event goes on to the game's input.
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode k = e.key.keysym.sym;
    const bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
    if (k != SDLK_F11 && !altEnter) return false;
    window_.SetFullscreen(!window_.fullscreen());
    UpdateSurface();
    return true;
}

void WindowRunner::HandleWindowEvent(const SDL_Event& e) {
    if (e.window.windowID != window_.id()) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Lifts of fingers held now would never arrive.
            input_.ReleaseAll(app_.Module<Input>());
            app_.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            app_.SetPaused(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            UpdateSurface();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            app_.Quit(0);
            break;
        default:
            break;
    }
}

// The context is made current before the application's frame because modules draw during it. Pace
// comes last, so the time spent on sound and presenting counts towards the frame it waits out.
void WindowRunner::RunFrame() {
    PumpEvents();
    if (app_.quitRequested()) return;  // the close button: no frame after it
    ApplyWindowRequest();
    window_.MakeCurrent();
    if (app_.virtualClock())
        app_.Step();
    else
        app_.Frame();
    audio_->Pump(app_);
    renderer_->Present(window_);
    FollowVsync();
    LogFrameRate();
    Pace();
}

void WindowRunner::LogFrameRate() {
    constexpr double kEverySeconds = 5;
    if (app_.virtualClock()) return;
    const double now = SteadySeconds();
    // The first call only sets the starting marks, since there is no earlier frame to measure
    // from.
    if (logSince_ < 0) {
        logSince_ = lastFrameAt_ = now;
        cpuSince_ = std::clock();
        return;
    }
    // Measured from one call to the next, so the sleep in Pace is part of it. With a target of 60
    // a smooth run shows about 16.7 ms, not the shorter time the work took.
    worstFrame_ = std::max(worstFrame_, now - lastFrameAt_);
    lastFrameAt_ = now;
    ++framesLogged_;
    trianglesLogged_ += renderer_->triangles();
    // At least one frame has been counted by now, so the divisions below never meet a zero. For
    // example, 300 frames over 5 s log as 60.0 fps and 16.7 ms mean.
    if (now - logSince_ < kEverySeconds) return;
    const double span = now - logSince_;
    // Processor time of every thread (the game's and the driver's): on a shared machine it
    // moves much less with the load than the frame rate does.
    const std::clock_t cpu = std::clock();
    const double cpuMs = 1000.0 * static_cast<double>(cpu - cpuSince_) / CLOCKS_PER_SEC;
    spdlog::info(
        "frame rate: {:.1f} fps, {:.1f} ms mean, {:.1f} ms worst over {:.1f} s ({}x{}, "
        "quality {} '{}', {} triangles, {:.1f} ms processor time a frame)",
        static_cast<double>(framesLogged_) / span, 1000 * span / framesLogged_, 1000 * worstFrame_,
        span, surface_.pixelWidth, surface_.pixelHeight, QualitySettings::GetQualityLevel(),
        QualitySettings::current().name, trianglesLogged_ / framesLogged_,
        cpuMs / static_cast<double>(framesLogged_));
    logSince_ = now;
    cpuSince_ = cpu;
    worstFrame_ = 0;
    framesLogged_ = 0;
    trianglesLogged_ = 0;
}

void WindowRunner::FollowVsync() {
    // The window starts as configured; a later change of quality level decides from then on.
    const int count = QualitySettings::current().vSyncCount;
    if (count == vsyncCount_) return;
    vsyncCount_ = count;
    window_.SetVsync(count > 0);
}

void WindowRunner::Pace() {
    // Passes 0 as the target under a virtual clock, where frames should follow each other without
    // waiting.
    const int target = app_.virtualClock() ? 0 : app_.time().targetFrameRate;
    const double wait = pacer_.WaitAfter(SteadySeconds(), target);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// The stop conditions are checked before a frame, so the frame in which the script finishes is not
// followed by another. A failed script returns 1 at once; a limit or a finished script gives 0,
// and a requested quit gives the application's own exit code.
int WindowRunner::Run(const RunLimits& limits, ScriptDriver* script,
                      const std::function<void()>& perFrame) {
    for (long frames = 0; !app_.quitRequested(); ++frames) {
        if (HeadlessRunner::LimitReached(app_, limits, frames)) break;
        if (script) {
            script->Tick(app_);
            if (script->failed()) {
                spdlog::error("{}", script->failure());
                return 1;
            }
            if (script->finished()) break;
        }
        if (perFrame) perFrame();
        RunFrame();
    }
    return app_.quitRequested() ? app_.exitCode() : 0;
}

int WindowRunner::RunInWindow(Application& app, const WindowConfig& config, const RunLimits& limits,
                              ScriptDriver* script, const std::filesystem::path& screenshot,
                              std::string* error) {
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(config, error);
    if (!window) return -1;
    // Declared after the window, so it is destroyed first: its destructor still needs the window's
    // context.
    WindowRunner runner(app, *window);
    // Without a screenshot to take, nothing needs the frame after it is shown.
    runner.renderer().SetDrawToWindow(screenshot.empty());
    int code = runner.Run(limits, script);
    if (!screenshot.empty()) {
        std::string why;
        if (runner.SaveScreenshot(screenshot, &why)) {
            spdlog::info("screenshot: {}", screenshot.string());
        } else {
            spdlog::error("{}", why);
            // A failing code from the run itself is kept; only a success is turned into 1.
            if (code == 0) code = 1;  // asked for a picture and got none
        }
    }
    return code;
}

bool WindowRunner::SaveScreenshot(const std::filesystem::path& file, std::string* error) const {
    window_.MakeCurrent();
    return renderer_->SaveScreenshot(file, error);
}

}  // namespace eng
