/*
 * Reads a target's colour back, drops the alpha and writes a PNG. For the window's own
 * framebuffer, Save has to run before the swap, as the back buffer is undefined afterwards.
 */
#include "platform/backend/sdl/Screenshot.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <vector>

#include "platform/backend/sdl/RenderTarget.h"

namespace eng {

bool Screenshot::Save(const RenderTarget& target, const std::filesystem::path& file,
                      std::string* error) {
    const int w = target.width(), h = target.height();
    if (w <= 0 || h <= 0) {
        if (error) *error = "screenshot: nothing has been drawn yet";
        return false;
    }
    // Widened before multiplying, so the byte count does not overflow int.
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    if (!target.ReadRgba(rgba.data())) {
        if (error) *error = "screenshot: reading the frame back failed";
        return false;
    }
    // Alpha is whatever blending left in the buffer; the picture on screen is opaque.
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i)
        for (size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = rgba[i * 4 + c];
    // The last argument is the row stride; rows are packed without padding.
    if (!stbi_write_png(file.string().c_str(), w, h, 3, rgb.data(), w * 3)) {
        if (error) *error = fmt::format("screenshot: cannot write {}", file.string());
        return false;
    }
    return true;
}

}  // namespace eng
