/*
 * Hands out texture coordinates for glyphs, rasterising each into the shared texture when it is
 * first asked for. Get looks in the map, then has Place find room on the current shelf and uploads
 * the bitmap there. A glyph without room only sets a flag; BeginFrame acts on it later, because a
 * reset drops the texture and every coordinate already handed out. Fetch texture() and glyphs anew
 * after BeginFrame.
 */
#include "platform/backend/sdl/GlyphAtlas.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

namespace eng {

namespace {
constexpr int kFirstSize = 1024;
constexpr int kMaxSize = 4096;
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between glyphs
constexpr int kMaxPixelSize = 512;
}  // namespace

GlyphAtlas::GlyphAtlas(std::shared_ptr<FreeTypeFonts> fonts) : fonts_(std::move(fonts)) {
    Reset(kFirstSize);
}

GlyphAtlas::~GlyphAtlas() {
    if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Reset(int size) {
    if (texture_) glDeleteTextures(1, &texture_);
    size_ = size;
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    overflowed_ = false;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Zeros rather than no data: the padding is never uploaded, yet linear filtering can sample
    // it.
    std::vector<unsigned char> zero(static_cast<size_t>(size) * size, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlyphAtlas::BeginFrame() {
    if (!overflowed_) return;
    int next = std::min(size_ * 2, kMaxSize);
    if (next == size_) spdlog::warn("text: glyph atlas full at {0}x{0}; starting over", size_);
    Reset(next);
}

bool GlyphAtlas::Place(int w, int h, int* x, int* y) {
    if (w + kPadding > size_) return false;
    // A glyph too wide for the rest of the shelf opens a new one below: at size 1024 with shelfX_
    // 1000, a width of 30 needs 1031.
    if (shelfX_ + w + kPadding > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > size_) return false;
    *x = shelfX_;
    *y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The size is at most 512, so it fits the ten bits between the bold bit and the codepoint; 65
    // at size 16 in bold gives 133120 + 32 + 1 = 133153.
    const uint64_t key = (static_cast<uint64_t>(codepoint) << 11) |
                         (static_cast<uint64_t>(pixelSize) << 1) | (bold ? 1u : 0u);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    static const Glyph kNone;
    FreeTypeFonts::Bitmap bm;
    Glyph g;
    // A failure is cached as an invalid glyph, so it is not tried again until the next reset.
    if (!fonts_ || !fonts_->Rasterize(codepoint, pixelSize, bold, &bm))
        return glyphs_.emplace(key, g).first->second;
    g.width = bm.width;
    g.height = bm.height;
    g.left = bm.left;
    g.top = bm.top;
    if (bm.width > 0 && bm.height > 0) {
        int x = 0, y = 0;
        if (!Place(bm.width, bm.height, &x, &y)) {
            overflowed_ = true;
            return kNone;  // not cached: asked again after the atlas grows
        }
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Rows are tightly packed single bytes; the default alignment of 4 would misread a glyph 5
        // pixels wide.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bm.width, bm.height, GL_RED, GL_UNSIGNED_BYTE,
                        bm.pixels.data());
        const float s = 1.0f / static_cast<float>(size_);
        // Row 0 of the bitmap (its top) sits at texture row y.
        g.u0 = x * s;
        g.v0 = y * s;
        g.u1 = (x + bm.width) * s;
        g.v1 = (y + bm.height) * s;
        g.valid = true;
    }
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace eng
