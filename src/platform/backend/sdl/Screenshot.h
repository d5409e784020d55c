#pragma once
// Writes what a render target holds to a PNG file (stb_image_write), top row first.
#include <filesystem>
#include <string>

namespace eng {

class RenderTarget;

class Screenshot {
  public:
    /// Saves the target's colour as an opaque RGB PNG; false with `error` set on failure.
    static bool Save(const RenderTarget& target, const std::filesystem::path& file,
                     std::string* error);
};

}  // namespace eng
