/*
 * Keeps the device record among the application's globals and judges from the renderer string
 * whether drawing is done in software. Set fills the record and Current reads it.
 */
#include "platform/render/GraphicsDevice.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Application.h"

namespace eng {

namespace {

GraphicsDevice& State() {
    if (Application* app = Application::TryCurrent()) return app->Global<GraphicsDevice>();
    // Stands in when no application is current, so callers still get a valid reference, with
    // `present` false.
    static GraphicsDevice detached;
    return detached;
}

}  // namespace

const GraphicsDevice& GraphicsDevice::Current() {
    return State();
}

void GraphicsDevice::Set(Application& app, std::string name, std::string vendor) {
    GraphicsDevice& d = app.Global<GraphicsDevice>();
    d.present = true;
    // Must come before the move on the next line, which leaves `name` unspecified.
    d.software = IsSoftwareRenderer(name);
    d.name = std::move(name);
    d.vendor = std::move(vendor);
}

bool GraphicsDevice::IsSoftwareRenderer(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view word : {"llvmpipe", "softpipe", "swrast", "swiftshader",
                                  "software rasterizer", "microsoft basic render"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace eng
