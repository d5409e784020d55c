/*
 * Turns the canvas layout's nodes into quads for one UI batch. Draw opens the batch, walks the
 * nodes in order, sets each one's clip and passes it to DrawImage and then DrawText, which only
 * queue quads; End issues what is left. Images become a decoded picture, an off-screen target or a
 * procedural shape, tried in that order, while text goes glyph by glyph through the atlas. The
 * font object is shared by metrics, atlas and text drawing and may be null, in which case text is
 * skipped. Picture textures outlive the frame, cached by sprite name.
 */
#include "platform/backend/sdl/UiRenderer.h"

#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/image/SpritePixels.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {

// An image that is not of the Filled type gets the default, method None with amount 1, whatever
// its other fill settings say.
UiFill FillOf(const Image& image) {
    UiFill f;
    if (image.type() != Image::Type::Filled) return f;
    switch (image.fillMethod()) {
        case Image::FillMethod::Horizontal:
            f.method = UiFill::Method::Horizontal;
            break;
        case Image::FillMethod::Vertical:
            f.method = UiFill::Method::Vertical;
            break;
        case Image::FillMethod::Radial360:
            f.method = UiFill::Method::Radial360;
            break;
    }
    f.amount = image.fillAmount();
    f.origin = image.fillOrigin();
    f.clockwise = image.fillClockwise();
    return f;
}

// True when the clip cuts nothing off the surface: on 800 x 600, a clip from (-5, 0) to (800, 600)
// covers it, one ending at x = 799 does not.
bool Covers(const Rect& clip, int width, int height) {
    return clip.x <= 0 && clip.y <= 0 && clip.xMax() >= width && clip.yMax() >= height;
}

}  // namespace

UiRenderer::UiRenderer(bool gles) : fonts_(FreeTypeFonts::Open()), batch_(gles) {
    atlas_ = std::make_unique<GlyphAtlas>(fonts_);
}

// SetCurrent takes no application, so the metrics are installed only while `app` is the current
// one; otherwise the call does nothing.
void UiRenderer::InstallMetrics(Application& app) {
    if (!fonts_ || Application::TryCurrent() != &app) return;
    GlyphMetrics::SetCurrent(FreeTypeFonts::MetricsOf(fonts_));
}

int UiRenderer::Draw(Application& app, int width, int height) {
    // Holding the shared pointer keeps the node list alive until the loop ends, even if the layout
    // replaces its own copy meanwhile.
    std::shared_ptr<const std::vector<LayoutNode>> kept = CanvasLayout::Current(app);
    const std::vector<LayoutNode>& nodes = *kept;
    if (nodes.empty()) return 0;
    atlas_->BeginFrame();
    batch_.Begin(width, height, atlas_->texture());
    for (const LayoutNode& node : nodes) {
        GameObject* go = node.object.Get();
        // A node's object can be gone by now, so the handle is resolved and tested before its
        // components are read.
        if (!go || node.alpha <= 0) continue;
        auto* image = go->GetComponent<Image>();
        auto* text = go->GetComponent<Text>();
        if (!(image && image->enabled()) && !(text && text->enabled())) continue;
        if (node.clip.width <= 0 || node.clip.height <= 0) continue;
        // Clips that cover the surface all become "no clip", so nodes with different oversized
        // clips don't break the batch with scissor changes.
        batch_.SetClip(Covers(node.clip, width, height) ? std::nullopt
                                                        : std::optional<Rect>(node.clip));
        // Image before text, so a node with both shows its text on top.
        if (image && image->enabled()) DrawImage(*image, node);
        if (text && text->enabled()) DrawText(*text, node);
    }
    return batch_.End();
}

// Needs the GL context that created the textures to be current.
UiRenderer::~UiRenderer() {
    for (auto& [name, picture] : pictures_) glDeleteTextures(1, &picture.texture);
}

unsigned UiRenderer::PictureTexture(const std::string& sprite) {
    SpritePixels::Entry entry = SpritePixels::Find(sprite);
    auto it = pictures_.find(sprite);
    // The name no longer has pixels: its texture is released here, and 0 lets DrawImage go on to
    // its other cases.
    if (!entry.image) {
        if (it != pictures_.end()) {
            glDeleteTextures(1, &it->second.texture);
            pictures_.erase(it);
        }
        return 0;
    }
    if (it == pictures_.end()) {
        it = pictures_.emplace(sprite, Picture{}).first;
        glGenTextures(1, &it->second.texture);
    }
    Picture& p = it->second;
    // Uploads only when the revision differs from the one last stored, so an unchanged picture
    // costs two lookups per draw.
    if (p.revision != entry.revision) {
        glBindTexture(GL_TEXTURE_2D, p.texture);
        // Textured quads read their rows bottom-up; decoded pixels run top to bottom.
        const size_t row = static_cast<size_t>(entry.image->width) * 4;
        std::vector<std::uint8_t> flipped(entry.image->rgba.size());
        for (int y = 0; y < entry.image->height; ++y)
            std::copy_n(entry.image->rgba.data() + static_cast<size_t>(y) * row, row,
                        flipped.data() + static_cast<size_t>(entry.image->height - 1 - y) * row);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.image->width, entry.image->height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture
        // would be incomplete without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        p.revision = entry.revision;
    }
    return p.texture;
}

void UiRenderer::DrawImage(const Image& image, const LayoutNode& node) {
    Rect r = image.DrawRect(node.rect);
    // Decoded pixels win over a procedural shape of the same name. Fill settings reach only
    // AddShape, so pictures and targets are drawn whole.
    if (unsigned texture = image.sprite().empty() ? 0 : PictureTexture(image.sprite())) {
        batch_.AddTexture(r, image.DrawColor(node.alpha), texture, false);
        return;
    }
    // A camera's off-screen target: "rt:NAME", round with " circle" after the name.
    if (std::string_view sprite = image.sprite(); sprite.rfind("rt:", 0) == 0) {
        // The name ends at the first space: in "rt:cam circle" the space is at 6, so 6 - 3 = 3
        // characters give "cam".
        std::string_view name =
            sprite.substr(3, sprite.find(' ') == std::string_view::npos ? std::string_view::npos
                                                                        : sprite.find(' ') - 3);
        const unsigned texture = textures_ ? textures_(name) : 0;
        if (texture)
            batch_.AddTexture(r, image.DrawColor(node.alpha), texture,
                              sprite.find("circle") != std::string_view::npos);
        // Returns even without a texture, so a target that isn't ready draws nothing instead of a
        // plain rectangle.
        return;
    }
    UiShapeStyle style = UiBatch::StyleOfSprite(image.sprite(), r.size());
    // The insert succeeds only the first time a name is seen, which keeps the message from
    // repeating every frame.
    if (!style.known && unknownSprites_.insert(image.sprite()).second)
        spdlog::debug("ui: no drawing for sprite '{}'; shown as a plain rectangle", image.sprite());
    batch_.AddShape(r, image.DrawColor(node.alpha), style, FillOf(image));
}

void UiRenderer::DrawText(const Text& text, const LayoutNode& node) {
    if (!fonts_ || text.text().empty()) return;
    // The absolute value keeps the text size positive under a mirrored mapping.
    const float scale = std::fabs(node.mapping.scale.y);
    const TextBlock& block = text.Layout(node.rect, scale);
    const Color tint = text.tint();
    const bool italic =
        text.fontStyle() == FontStyle::Italic || text.fontStyle() == FontStyle::BoldAndItalic;
    for (const TextLine& line : block.lines) {
        // All runs of a line share one baseline, set by the largest size in it, so mixed sizes
        // line up at the bottom. With y up, the ascent is subtracted from the line's top: 100 -
        // 15.6 = 84.4, rounded to 84.
        float biggest = 0;
        for (const LineRun& run : line.runs) biggest = std::max(biggest, run.style.size);
        const float baseline = std::round(line.origin.y - fonts_->Ascent(biggest));
        for (const LineRun& run : line.runs) {
            const TextStyle& st = run.style;
            Color c{st.color.r * tint.r, st.color.g * tint.g, st.color.b * tint.b,
                    st.color.a * tint.a * node.alpha};
            // The atlas is asked for whole pixel sizes, at least 1; the advance below keeps the
            // exact size.
            const int px = std::max(1, static_cast<int>(std::lround(st.size)));
            const bool slanted = italic || st.italic;
            float pen = line.origin.x + run.x;
            // NextCodepoint moves `i` past the bytes it reads, hence no increment here.
            for (size_t i = 0; i < run.text.size();) {
                char32_t cp = NextCodepoint(run.text, i);
                const GlyphAtlas::Glyph& g = atlas_->Get(cp, px, st.bold);
                if (g.valid) {
                    // Only the quad's position is rounded, not the pen, so errors don't add up:
                    // from 10.4 a glyph sits at 10, and after an advance of 7.4 the next sits at
                    // 18 (17.8). The bottom edge is top - height: 12 - 15 puts it 3 pixels below
                    // the baseline.
                    Rect q{std::round(pen) + static_cast<float>(g.left),
                           baseline + static_cast<float>(g.top - g.height),
                           static_cast<float>(g.width), static_cast<float>(g.height)};
                    // The slant is a fifth of the glyph's height: 20 pixels high leans 4 at the
                    // top.
                    batch_.AddGlyph(q, {g.u0, g.v0}, {g.u1, g.v1}, c,
                                    slanted ? 0.2f * static_cast<float>(g.height) : 0.0f);
                }
                // Glyphs without a valid atlas entry still move the pen, leaving their gap.
                pen += fonts_->Advance(cp, st.size, st.bold);
            }
        }
    }
}

}  // namespace eng
