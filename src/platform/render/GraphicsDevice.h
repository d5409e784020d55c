#pragma once
// What draws the frames: the driver's renderer and vendor strings and whether it is a
// software rasteriser (Mesa's llvmpipe or softpipe, SwiftShader, ...), which is slow enough
// that the game should pick a lower quality level there. Set by the window backend when its
// context exists; headless runs have no device (`present` false).
#include <string>
#include <string_view>

namespace eng {

class Application;

struct GraphicsDevice {
    bool present = false;
    std::string name;    ///< GL_RENDERER
    std::string vendor;  ///< GL_VENDOR
    bool software = false;

    /// The current application's device (absent without a window).
    static const GraphicsDevice& Current();
    /// Records the device of `app`; `software` is derived from `name`.
    static void Set(Application& app, std::string name, std::string vendor);
    /// True for renderer strings of known software rasterisers.
    static bool IsSoftwareRenderer(std::string_view name);
};

}  // namespace eng
