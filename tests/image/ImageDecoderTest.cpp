/*
 * Checks that the image decoder turns small PNG and JPEG data into RGBA pixels and refuses the
 * rest with a telling message. One table runs good, oversized, damaged and foreign input through
 * the default limits, and a second test looks at the pixel bytes. The size limit holds per side
 * and not for the area: 1100 x 8 is refused although it has far fewer pixels than 1024 x 1024.
 */
#include "platform/image/ImageDecoder.h"

#include <gtest/gtest.h>

#include "support/TestImages.h"

namespace {

// The result only views the string, which must outlive it. A temporary passed within one call
// expression lives long enough.
std::span<const std::byte> Bytes(const std::string& s) {
    return std::as_bytes(std::span(s.data(), s.size()));
}

TEST(ImageDecoder, DecodesOrRefusesBeforeDecoding) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;  ///< 0: refused
        const char* errorPart;
    };
    std::string jpeg = testimg::Jpeg(64, 48);
    const Case cases[] = {
        {"png", testimg::Png(5, 3, 0x11223344), 5, ""},
        {"jpeg", jpeg, 64, ""},
        {"png at the limit", testimg::Png(1024, 1), 1024, ""},
        {"png one over", testimg::Png(1025, 1), 0, "1025 x 1 pixels is over"},
        {"40000 x 40000 header", testimg::PngClaiming(40000, 40000), 0, "40000 x 40000 pixels"},
        {"zero-height header", testimg::PngClaiming(4, 0), 0, "PNG"},
        {"jpeg over", testimg::Jpeg(1100, 8), 0, "1100 x 8 pixels"},
        {"truncated jpeg", jpeg.substr(0, jpeg.size() / 2), 0, "JPEG"},
        {"truncated png", testimg::Png(40, 40).substr(0, 60), 0, "PNG"},
        {"html page", "<html>not an icon</html>", 0, "not a PNG or JPEG"},
        {"empty", "", 0, "not a PNG or JPEG"},
        {"over the byte cap", std::string(3 << 20, 'x'), 0, "-byte limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto image = eng::DecodeImage(Bytes(c.bytes), eng::ImageLimits{}, &error);
        if (c.width == 0) {
            EXPECT_FALSE(image);
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(image) << error;
        EXPECT_EQ(image->width, c.width);
        // Four bytes a pixel with no row padding: 5 x 3 pixels give 60 bytes.
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(image->width) * image->height * 4);
    }
}

TEST(ImageDecoder, PngPixelsComeOutAsRgba) {
    auto image = eng::DecodeImage(Bytes(testimg::Png(2, 2, 0x11223344)), {}, nullptr);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->height, 2);
    // The colour's highest byte is red, so it comes first.
    EXPECT_EQ(std::vector<uint8_t>(image->rgba.begin(), image->rgba.begin() + 4),
              (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44}));
}

}  // namespace
