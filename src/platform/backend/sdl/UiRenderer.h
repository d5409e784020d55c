#pragma once
// Draws the widget trees over the 3D view: every active node of the canvas layout, in draw
// order, its image (procedural sprite by name, colour, fill) and its text (FreeType glyphs
// through the atlas, rich-text colour runs), clipped by the masks above it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/backend/sdl/FreeTypeFonts.h"
#include "platform/backend/sdl/GlyphAtlas.h"
#include "platform/backend/sdl/UiBatch.h"

namespace eng {

class Application;
class Image;
class Text;
struct LayoutNode;

class UiRenderer {
  public:
    explicit UiRenderer(bool gles);
    ~UiRenderer();

    /// Gives `app`'s text layout the real font metrics, so line breaks match the drawing.
    void InstallMetrics(Application& app);
    /// Draws `app`'s canvases on a `width` x `height` pixel surface; returns the draw calls.
    int Draw(Application& app, int width, int height);
    /// Where images with the sprite "rt:NAME" find the texture NAME (0: none yet).
    void SetTextureLookup(std::function<unsigned(std::string_view)> lookup) {
        textures_ = std::move(lookup);
    }

  private:
    void DrawImage(const Image& image, const LayoutNode& node);
    void DrawText(const Text& text, const LayoutNode& node);

    std::shared_ptr<FreeTypeFonts> fonts_;
    std::unique_ptr<GlyphAtlas> atlas_;
    UiBatch batch_;
    /// The texture of a sprite made of decoded pixels (SpritePixels), uploaded again when
    /// its pixels change; 0 when the name has no pixels.
    unsigned PictureTexture(const std::string& sprite);

    std::set<std::string, std::less<>> unknownSprites_;  // reported once each
    std::function<unsigned(std::string_view)> textures_;
    struct Picture {
        unsigned texture = 0;
        std::uint64_t revision = 0;
    };
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace eng
