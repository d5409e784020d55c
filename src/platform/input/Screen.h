#pragma once
// Size and density of the drawing surface, in pixels. The backend sets them when the window
// opens or resizes; headless runs keep the default 1280 x 720 at 96 dpi. Values belong to the
// current Application; without one the defaults are returned.
namespace eng {

class Screen {
  public:
    struct State {
        int width = 1280;
        int height = 720;
        float dpi = 96.0f;
    };

    static int width();
    static int height();
    static float dpi();
    /// Sets the surface size in pixels; values below 1 are raised to 1.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace eng
