#pragma once
// Small builders for the scenes' widgets: what a designer would lay out in an editor.
// Positions are in reference pixels of a 1920 x 1080 canvas.
#include <functional>
#include <string>

#include "platform/core/MathTypes.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
class Toggle;
class Transform;
}  // namespace eng

namespace ui {

/// Anchors of a widget inside its parent, as fractions (0,0 bottom-left .. 1,1 top-right).
struct Anchor {
    eng::Vec2 min{0.5f, 0.5f};
    eng::Vec2 max{0.5f, 0.5f};
};
inline constexpr Anchor kCenter{};
inline constexpr Anchor kStretch{{0, 0}, {1, 1}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}};
inline constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}};

struct Place {
    Anchor anchor = kCenter;
    eng::Vec2 position{0, 0};  ///< offset of the widget's centre from its anchor
    eng::Vec2 size{200, 60};   ///< with stretch anchors: inset of the edges (negative = in)
};

/// Makes `go` a screen canvas scaled from the reference resolution.
void Canvas(eng::GameObject& go, int sortingOrder = 0);
/// A coloured rectangle; `sprite` "panel" has rounded corners, "" is a plain fill.
eng::GameObject* Panel(eng::Transform& parent, const std::string& name, const Place& place,
                       eng::Color color, const std::string& sprite = "panel");
eng::Text* Label(eng::Transform& parent, const std::string& name, const std::string& text,
                 const Place& place, int fontSize = 36, eng::Color color = {1, 1, 1, 1});
eng::Image* Picture(eng::Transform& parent, const std::string& name, const std::string& sprite,
                    const Place& place, eng::Color color = {1, 1, 1, 1});
/// An icon (a procedural sprite drawing, white so its own colours show) centred in `parent`,
/// `size` pixels square, moved by `offset`; it never catches the pointer.
eng::Image* Icon(eng::Transform& parent, const std::string& name, const std::string& sprite,
                 float size, eng::Vec2 offset = {});
/// The look of tips and tutorial texts: light text on a dark rounded backdrop.
struct TipStyle {
    eng::Color backdrop{0.05f, 0.07f, 0.06f, 0.78f};
    eng::Color text{1, 1, 1, 1};
    int fontSize = 36;
    eng::Vec2 padding{28, 14};  ///< around the text, reference pixels
};
/// A tip or tutorial text on its backdrop: a panel at `place` whose size follows the text
/// (at most `place.size.x` wide: longer texts wrap and the backdrop grows downwards, so keep
/// `place` far enough inside the screen for the lines it may get). It never catches the
/// pointer. Returns the backdrop (show and hide it); its text child is named name + "Text"
/// (GetComponentInChildren<eng::Text>()), and SetText on it may change the text at any time.
eng::GameObject* Tip(eng::Transform& parent, const std::string& name, const std::string& text,
                     const Place& place, const TipStyle& style = {});
/// A button with a background image and a centred label child named name + "Text".
eng::Button* Button(eng::Transform& parent, const std::string& name, const std::string& label,
                    const Place& place, std::function<void()> onClick);
eng::Slider* Bar(eng::Transform& parent, const std::string& name, const Place& place,
                 eng::Color fill);
/// A button with an icon (a sprite name) left of its label, or centred when the label is
/// empty; the icon child is named name + "Icon".
eng::Button* IconButton(eng::Transform& parent, const std::string& name, const std::string& icon,
                        const std::string& label, const Place& place,
                        std::function<void()> onClick);
/// An on/off switch with a label to its left; its check mark shows while it is on.
eng::Toggle* Switch(eng::Transform& parent, const std::string& name, const std::string& label,
                    const Place& place);
/// A horizontal scroll view clipped to `place`, whose content is `contentWidth` wide and
/// starts at its left edge; returns the content (children are the items).
eng::Transform& ScrollRow(eng::Transform& parent, const std::string& name, const Place& place,
                          float contentWidth);

}  // namespace ui
