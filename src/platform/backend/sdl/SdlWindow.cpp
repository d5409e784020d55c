/*
 * Creates an SDL window with an OpenGL context and wraps the calls that act on it. Open starts SDL
 * video, tries both kinds of context in order of preference and leaves the new one current; the
 * destructor undoes this in reverse. SDL counts the starts of its video subsystem, so SdlAvailable
 * can start and stop it for a probe without closing it under an open window.
 */
#include "platform/backend/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <string_view>

namespace eng {

namespace {

// SDL can start on these drivers without a display, so a successful start alone does not prove
// that a window can be seen.
bool Headless(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void SetContextAttributes(bool gles) {
    // Attributes persist between attempts, so each one starts again from the defaults. They must
    // be set before the window is created, as its pixel format depends on them.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The 3D view may be drawn straight into the window (no copy), so it has a depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

bool SdlAvailable(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = fmt::format("SDL video could not start: {}", SDL_GetError());
        return false;
    }
    // Read before the quit, after which SDL has no current driver to name.
    std::string driver = SdlWindow::VideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (Headless(driver) && !(asked && driver == asked)) {
        if (why)
            *why = fmt::format(
                "no display (DISPLAY and WAYLAND_DISPLAY unset; SDL has only its "
                "'{}' driver)",
                driver);
        return false;
    }
    return true;
}

std::string SdlWindow::VideoDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowConfig& config, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = fmt::format("SDL video could not start: {}", SDL_GetError());
        return nullptr;
    }
    // Made only once video has started, because the destructor quits video without a check.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string lastError;
    // The window is made anew for each kind of context, since its pixel format is chosen when it
    // is created.
    for (bool gles : {config.preferGles, !config.preferGles}) {
        SetContextAttributes(gles);
        w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
        if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
        if (w->context_) {
            w->gles_ = gles;
            break;
        }
        // Saved before the window is destroyed, as a later SDL call may replace the message.
        lastError = SDL_GetError();
        if (w->window_) SDL_DestroyWindow(w->window_);
        // Cleared so that the destructor does not destroy the same window again.
        w->window_ = nullptr;
    }
    if (!w->context_) {
        if (error) *error = fmt::format("no OpenGL 3.3 or ES 3.0 context: {}", lastError);
        return nullptr;  // the destructor releases the video subsystem
    }
    w->id_ = SDL_GetWindowID(w->window_);
    // The swap interval applies to the current context, and SDL_GL_CreateContext has just made the
    // new one current.
    w->SetVsync(config.vsync);
    spdlog::info("window: {} {}x{} on '{}', {}", config.hidden ? "hidden" : "shown", config.width,
                 config.height, VideoDriver(), w->gles_ ? "OpenGL ES" : "OpenGL");
    return w;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::DrawableSize(int* width, int* height) const {
    SDL_GL_GetDrawableSize(window_, width, height);
}

void SdlWindow::WindowSize(int* width, int* height) const {
    SDL_GetWindowSize(window_, width, height);
}

void SdlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        spdlog::warn("window: fullscreen {} failed: {}", on ? "on" : "off", SDL_GetError());
}

bool SdlWindow::fullscreen() const {
    // The desktop fullscreen flag includes this bit, so the test sees both kinds of fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::SetIcon(const unsigned char* rgba, int size) {
    if (!rgba || size <= 0) return;
    // The surface borrows the caller's pixels, hence the const_cast. They need to last only for
    // this call, as SDL_SetWindowIcon makes its own copy. A row is size * 4 bytes: 256 for a
    // 64-pixel icon.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(rgba), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) {
        spdlog::warn("window: icon not set: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlWindow::SetVsync(bool on) {
    // Adaptive sync first (late frames tear instead of halving the rate), then plain.
    if (!on) {
        SDL_GL_SetSwapInterval(0);
        return;
    }
    if (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0)
        spdlog::info("window: vsync is not available here");
}

void SdlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace eng
