/*
 * Opens a regular and a bold face and answers the text layout's questions about advances and line
 * heights, as well as rendering single glyphs to coverage bitmaps. Measurements are held per em
 * and multiplied by the size on each call, so they do not depend on the pixel size that Rasterize
 * last set on a face. The faces live as long as the object, which the layout's metric functions
 * share.
 */
#include "platform/backend/sdl/FreeTypeFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <spdlog/spdlog.h>

#include <cstring>

namespace eng {

namespace {

FT_Face AsFace(void* p) {
    return static_cast<FT_Face>(p);
}

FT_Face OpenFace(FT_Library lib, const std::string& path) {
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
    return face;
}

}  // namespace

std::shared_ptr<FreeTypeFonts> FreeTypeFonts::Open(const std::string& regular,
                                                   const std::string& bold) {
    // Owned from the start, so an early return lets the destructor free whatever was opened so
    // far.
    std::shared_ptr<FreeTypeFonts> f(new FreeTypeFonts());
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        spdlog::error("text: FreeType did not start; text is not drawn");
        return nullptr;
    }
    f->library_ = lib;
    f->regular_ = OpenFace(lib, regular);
    if (!f->regular_) {
        spdlog::error("text: cannot open the font {}; text is not drawn", regular);
        return nullptr;
    }
    f->bold_ = OpenFace(lib, bold);
    if (!f->bold_) spdlog::warn("text: cannot open the font {}; bold uses {}", bold, regular);
    FT_Face face = AsFace(f->regular_);
    // Both ratios come from the regular face only, so bold text gets the same line height and
    // baseline.
    const float em = static_cast<float>(face->units_per_EM);
    f->heightPerEm_ = static_cast<float>(face->height) / em;
    f->ascentPerEm_ = static_cast<float>(face->ascender) / em;
    return f;
}

// Faces go before the library, since closing the library also destroys any faces still open in it.
FreeTypeFonts::~FreeTypeFonts() {
    if (bold_) FT_Done_Face(AsFace(bold_));
    if (regular_) FT_Done_Face(AsFace(regular_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void* FreeTypeFonts::Face(bool bold) const {
    return bold && bold_ ? bold_ : regular_;
}

float FreeTypeFonts::Advance(char32_t codepoint, float size, bool bold) {
    // The style takes the lowest bit: 'A' (65) gives 130 for regular and 131 for bold. The size is
    // not in the key because the cached value is per em.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 1) | (bold ? 1u : 0u);
    auto it = advancePerEm_.find(key);
    if (it == advancePerEm_.end()) {
        FT_Face face = AsFace(Face(bold));
        float perEm = 0.55f;  // the model's approximation, for glyphs the face lacks
        FT_UInt index = FT_Get_Char_Index(face, codepoint);
        // Unscaled loading gives the advance in font units: 1024 in an em of 2048 is 0.5, or 10
        // pixels at size 20. The fallback is cached too.
        if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            perEm =
                static_cast<float>(face->glyph->advance.x) / static_cast<float>(face->units_per_EM);
        it = advancePerEm_.emplace(key, perEm).first;
    }
    return it->second * size;
}

float FreeTypeFonts::LineHeight(float size) const {
    return heightPerEm_ * size;
}

float FreeTypeFonts::Ascent(float size) const {
    return ascentPerEm_ * size;
}

bool FreeTypeFonts::Rasterize(char32_t codepoint, int pixelSize, bool bold, Bitmap* out) {
    FT_Face face = AsFace(Face(bold));
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Light hinting snaps only vertically, so horizontal placement follows the layout.
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
    // This bitmap belongs to the face and is overwritten by the next glyph load, so the rows are
    // copied out, without the padding that pitch may add.
    const FT_Bitmap& bm = face->glyph->bitmap;
    out->width = static_cast<int>(bm.width);
    out->height = static_cast<int>(bm.rows);
    out->left = face->glyph->bitmap_left;
    out->top = face->glyph->bitmap_top;
    out->pixels.resize(static_cast<size_t>(out->width) * out->height);
    for (int y = 0; y < out->height; ++y)
        std::memcpy(out->pixels.data() + static_cast<size_t>(y) * out->width,
                    bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch,
                    static_cast<size_t>(out->width));
    return true;
}

GlyphMetrics FreeTypeFonts::MetricsOf(const std::shared_ptr<FreeTypeFonts>& fonts) {
    GlyphMetrics m;
    m.advance = [fonts](char32_t cp, float size, bool bold) {
        return fonts->Advance(cp, size, bold);
    };
    m.lineHeight = [fonts](float size) { return fonts->LineHeight(size); };
    return m;
}

}  // namespace eng
