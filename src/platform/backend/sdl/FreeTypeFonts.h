#pragma once
// The two faces text is drawn with (regular and bold), opened with FreeType. Advances are the
// unhinted, linearly scaled ones, so a layout made at one size holds at every size and the
// UI model's line breaks match what is drawn; glyphs are rasterised at the exact pixel size
// they are shown at, so text stays crisp at any window size.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/TextLayout.h"

namespace eng {

class FreeTypeFonts {
  public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// Opens the faces; null (and one log line) when the regular face cannot be read. A
    /// missing bold face falls back to the regular one.
    static std::shared_ptr<FreeTypeFonts> Open(const std::string& regular = kRegularPath,
                                               const std::string& bold = kBoldPath);
    ~FreeTypeFonts();
    FreeTypeFonts(const FreeTypeFonts&) = delete;
    FreeTypeFonts& operator=(const FreeTypeFonts&) = delete;

    /// Advance of `codepoint` at `size` pixels per em, in pixels.
    float Advance(char32_t codepoint, float size, bool bold);
    /// Distance between the tops of two lines at `size` pixels per em.
    float LineHeight(float size) const;
    /// From a line's top down to its baseline, at `size` pixels per em.
    float Ascent(float size) const;

    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;                       ///< pixels from the pen to the bitmap's left edge
        int top = 0;                        ///< pixels from the baseline up to the bitmap's top row
        std::vector<unsigned char> pixels;  ///< coverage, top row first
    };
    /// Renders one glyph at `pixelSize`; false when the face cannot.
    bool Rasterize(char32_t codepoint, int pixelSize, bool bold, Bitmap* out);

    /// Metrics for the UI model's text layout; they keep `fonts` alive.
    static GlyphMetrics MetricsOf(const std::shared_ptr<FreeTypeFonts>& fonts);

  private:
    FreeTypeFonts() = default;
    void* Face(bool bold) const;

    void* library_ = nullptr;
    void* regular_ = nullptr;
    void* bold_ = nullptr;
    float heightPerEm_ = 1.15f;
    float ascentPerEm_ = 0.93f;
    std::unordered_map<uint64_t, float> advancePerEm_;  // key: codepoint << 1 | bold
};

}  // namespace eng
