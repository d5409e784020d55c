#pragma once
// Sprites made from decoded pixels (downloaded icons) rather than drawn by the renderer's own
// shapes: an image widget names one with SetSprite, and a window's UI renderer uploads and
// draws its pixels. Each Put bumps the sprite's revision so a renderer re-uploads a changed one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/image/ImageDecoder.h"

namespace eng {

class SpritePixels {
  public:
    struct Entry {
        std::shared_ptr<const DecodedImage> image;
        std::uint64_t revision = 0;
    };
    /// Names `image` `name` in the current application, replacing an earlier one.
    static void Put(const std::string& name, DecodedImage image);
    static void Remove(const std::string& name);
    /// The pixels named `name`, or an empty entry.
    static Entry Find(std::string_view name);
};

}  // namespace eng
