#pragma once
// Glyphs rasterised on first use into one single-channel texture, packed in shelves. When
// the texture runs out of room the glyphs that did not fit are skipped for that frame and
// the next frame starts over with a texture twice as large (up to 4096 x 4096).
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/backend/sdl/FreeTypeFonts.h"

namespace eng {

class GlyphAtlas {
  public:
    struct Glyph {
        bool valid = false;  ///< false: nothing to draw (a blank, or no room this frame)
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        int width = 0, height = 0;
        int left = 0, top = 0;  ///< as FreeTypeFonts::Bitmap
    };

    explicit GlyphAtlas(std::shared_ptr<FreeTypeFonts> fonts);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Starts a frame: grows and refills the texture if the last frame ran out of room.
    void BeginFrame();
    /// The glyph of `codepoint` at `pixelSize`, rasterised now if it is new.
    const Glyph& Get(char32_t codepoint, int pixelSize, bool bold);
    unsigned texture() const { return texture_; }
    int size() const { return size_; }

  private:
    void Reset(int size);
    bool Place(int w, int h, int* x, int* y);

    std::shared_ptr<FreeTypeFonts> fonts_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    unsigned texture_ = 0;
    int size_ = 0;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool overflowed_ = false;
};

}  // namespace eng
