#pragma once
// Collects the UI's quads of one frame (shapes and glyphs) into one vertex stream and draws
// them with four programs built from one source: shapes are signed distance functions
// evaluated per pixel, so rounded corners, rings and icons are smooth at any size without
// textures. Text, pictures and plain shapes have small programs, icons the full one. A draw
// call is issued when the program or the scissor rectangle changes (scroll views) and at the
// end.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/GlShader.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/Rect.h"

namespace eng {

/// The procedural sprites. Their own colours (a gold coin, a red heart) are multiplied by the
/// image's colour, as a sprite's pixels are.
enum class UiShape : int {
    Rect = 0,  ///< rectangle, optionally with rounded corners
    Glyph,     ///< a glyph from the atlas
    Circle,
    Ring,
    Button,  ///< rounded, with a soft vertical shade and an edge
    Panel,   ///< rounded, with an edge
    Arrow,   ///< pointing right (direction 0), up (1), left (2) or down (3)
    Heart,
    Coin,
    Star,
    Check,
    Cross,
    Triangle,  ///< pointing up (direction 0), left (1), down (2) or right (3)
    Outline,   ///< a rounded frame, e.g. the keyboard focus
    Lock,
    Gear,
    Gift,
    Speaker,
    Video,  ///< a film camera
    // The HUD's icons, in their own colours.
    Pause,
    Flame,
    Snowflake,
    Fireball,
    Drop,
    Tornado,
    Claw,
    Run,  ///< two chevrons (one for "walk")
    Hand,
    Texture,  ///< an image texture (a camera's off-screen target), round or square
};

/// A partial fill as Image's Filled type describes it.
struct UiFill {
    enum class Method { None, Horizontal, Vertical, Radial360 } method = Method::None;
    float amount = 1.0f;
    int origin = 0;
    bool clockwise = true;
};

struct UiShapeStyle {
    UiShape shape = UiShape::Rect;
    float cornerRadius = 0;  ///< pixels, for Rect / Button / Panel
    int direction = 0;       ///< quarter turns from the natural direction (Arrow, Triangle)
    bool known = true;       ///< false: a sprite name with no procedural drawing
};

class UiBatch {
  public:
    explicit UiBatch(bool gles);
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    /// The style of a sprite name: "circle", "ring", "button", "panel", "arrow" (with
    /// "left"/"up"/"down" in the name for the direction), "heart", "coin", "star", "check",
    /// "cross"/"close", "triangle", "rounded", "bar" (round ends), "handle" (a circle),
    /// "focus"/"outline", "lock", "gear"/"settings", "gift", "speaker"/"sound", "video", and
    /// the HUD's icons "pause", "fire", "snow", "fireball", "venom", "tornado",
    /// "strike"/"claw", "run", "walk", "jump" (an arrow up), "hand"; any other name is a plain
    /// rectangle (and not `known`).
    static UiShapeStyle StyleOfSprite(std::string_view sprite, Vec2 size);

    /// Starts a frame on a surface of `width` x `height` pixels.
    void Begin(int width, int height, unsigned glyphTexture);
    void AddShape(const Rect& r, Color c, const UiShapeStyle& style, const UiFill& fill = {});
    /// A quad showing `texture` (a colour texture, y up), tinted by `c`; `round` masks it to
    /// the circle in the rectangle.
    void AddTexture(const Rect& r, Color c, unsigned texture, bool round);
    /// A glyph quad (pixels, y up) with atlas coordinates (v0 at the glyph's top); `shear`
    /// slants it by that many pixels at the top (synthetic italics).
    void AddGlyph(const Rect& r, Vec2 uv0, Vec2 uv1, Color c, float shear = 0);
    /// Clips what follows to `r` (pixels), or stops clipping with nullopt.
    void SetClip(std::optional<Rect> r);
    /// Draws what is left; returns the draw calls of the frame.
    int End();

  private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        float kind, radius, fillCode, fillAmount;
        float w, h;
    };
    void Flush();
    unsigned imageTexture_ = 0;  // the texture of the quads being collected (AddTexture)
    void Push(const Rect& r, Vec2 uv0, Vec2 uv1, Color c, UiShape shape, float radius,
              float fillCode, float fillAmount, float shear);

    static constexpr int kPrograms = 4;  // text, pictures, plain shapes, icons
    GlShader shaders_[kPrograms];
    int program_ = 0;  // the program of the quads being collected
    unsigned vao_ = 0, vbo_ = 0;
    std::vector<Vertex> vertices_;
    std::optional<Rect> clip_;
    int width_ = 1, height_ = 1;
    unsigned glyphTexture_ = 0;
    int drawCalls_ = 0;
};

}  // namespace eng
