#pragma once
// Size and density of the drawing surface, in pixels. The backend sets them when the window
// opens or resizes; headless runs keep the default 1280 x 720 at 96 dpi. Values belong to the
// current Application; without one the defaults are returned.
//
// On a desktop the game may ask for another window size or for fullscreen; the window
// backend takes the request on its next frame (headless runs have no window and ignore it).
#include <optional>

namespace eng {

class Screen {
  public:
    struct State {
        int width = 1280;
        int height = 720;
        float dpi = 96.0f;
        bool desktopWindow = false;  ///< a desktop window shows the game
    };
    struct WindowRequest {
        int width = 1280;  ///< window size in screen points, when not fullscreen
        int height = 720;
        bool fullscreen = false;
    };

    static int width();
    static int height();
    static float dpi();
    /// Sets the surface size in pixels; values below 1 are raised to 1.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);

    /// True when the game runs in a desktop window (set by the window backend).
    static bool desktopWindow();
    static void SetDesktopWindow(bool on);
    /// Asks the window backend for this window size or fullscreen; sizes are clamped to
    /// 320 x 240 .. 7680 x 4320.
    static void RequestWindow(const WindowRequest& request);
    /// The pending request, once (for the window backend).
    static std::optional<WindowRequest> TakeWindowRequest();
};

}  // namespace eng
