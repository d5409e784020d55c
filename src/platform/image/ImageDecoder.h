#pragma once
// Decoding PNG and JPEG bytes that come from outside (downloaded icons) into RGBA pixels, with
// libpng and libjpeg-turbo. Limits are checked before any pixel is decoded: the byte count
// first, then the width and height read from the header, so a small file that claims a huge
// image never gets its buffer. A damaged or truncated image is an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {

struct ImageLimits {
    std::size_t maxFileBytes = 2 << 20;
    int maxWidth = 1024;
    int maxHeight = 1024;
};

/// Decoded pixels, 4 bytes per pixel (R, G, B, A), rows top to bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class ImageFormat { Unknown, Png, Jpeg };

/// The format named by the first bytes of `bytes` (not by a file name).
ImageFormat SniffImageFormat(std::span<const std::byte> bytes);

/// The image of `bytes`, or nullopt with *error ("not a PNG or JPEG image", "40000 x 40000
/// pixels is over the 1024 x 1024 limit", "truncated or damaged JPEG: ...").
std::optional<DecodedImage> DecodeImage(std::span<const std::byte> bytes, const ImageLimits& limits,
                                        std::string* error);

}  // namespace eng
