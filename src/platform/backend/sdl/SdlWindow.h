#pragma once
// A window with an OpenGL context. Asks for OpenGL 3.3 core and falls back to OpenGL ES 3.0;
// shaders are written for both (see GlShader). A hidden window still has a working context,
// which is how benchmarks and tests render without showing anything.
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

struct WindowConfig {
    std::string title = "game";
    int width = 1280;  ///< window size in screen points
    int height = 720;
    bool fullscreen = false;  ///< desktop-sized fullscreen
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;      ///< no visible window (offscreen rendering)
    bool preferGles = false;  ///< try OpenGL ES 3.0 first, as on a phone
};

/// True when SDL can show a window here. Otherwise `why` says why in one line (no display,
/// only SDL's offscreen driver, init failure) and the program should run headless. Asking for
/// the offscreen driver explicitly (SDL_VIDEODRIVER=offscreen) counts as available.
bool SdlAvailable(std::string* why);

class SdlWindow {
  public:
    /// Opens the window and its context and makes it current; null with `error` set on
    /// failure. The window must outlive every GL object made in its context.
    static std::unique_ptr<SdlWindow> Open(const WindowConfig& config, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    unsigned id() const { return id_; }
    /// True for an OpenGL ES context (the fallback), false for desktop core.
    bool gles() const { return gles_; }
    /// Size of the drawing surface in pixels (larger than the window on high-density screens).
    void DrawableSize(int* width, int* height) const;
    /// Size of the window in screen points, the unit of mouse events.
    void WindowSize(int* width, int* height) const;
    void SetFullscreen(bool on);
    bool fullscreen() const;
    /// The window's icon: `size` x `size` pixels of 4 bytes (RGBA), rows from the top.
    void SetIcon(const unsigned char* rgba, int size);
    void SetVsync(bool on);
    void MakeCurrent();
    void Swap();
    /// The video driver SDL picked ("x11", "wayland", "offscreen", ...).
    static std::string VideoDriver();

  private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    unsigned id_ = 0;
    bool gles_ = false;
};

}  // namespace eng
