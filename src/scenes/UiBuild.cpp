/*
 * Helpers that assemble the game's UI from code, so that screens share one look and one set of
 * defaults. Widget makes a child object with its RectTransform, and the other helpers add graphics
 * and controls to it; larger pieces are composed from smaller ones, as IconButton is from Button
 * and Picture. Child names are derived from the widget's name, and some code finds children by
 * them. Decorative parts are kept out of raycasts so that clicks reach the control below.
 */
#include "scenes/UiBuild.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBackdrop.h"
#include "platform/ui/Toggle.h"

namespace ui {

namespace {

// The RectTransform is added here, before any graphic, and Bar and ScrollRow later fetch it from
// the object. With stretched anchors, `size` is the difference from the parent's size, not a size
// of its own: {0, 0} fills the parent.
eng::GameObject* Widget(eng::Transform& parent, const std::string& name, const Place& place) {
    eng::GameObject* go = parent.gameObject().scene().CreateObject(name, &parent);
    eng::RectSpec placement;
    placement.anchorMin = place.anchor.min;
    placement.anchorMax = place.anchor.max;
    placement.anchoredPosition = place.position;
    placement.sizeDelta = place.size;
    go->AddComponent<eng::RectTransform>(placement);
    return go;
}

}  // namespace

void Canvas(eng::GameObject& go, int sortingOrder) {
    go.AddComponent<eng::RectTransform>(eng::RectSpec::Stretch());
    go.AddComponent<eng::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = go.AddComponent<eng::CanvasScaler>();
    eng::CanvasScaler::Settings s;
    s.mode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Sizes and positions throughout the UI are in units of this 1920 x 1080 reference, not in
    // screen pixels.
    s.referenceResolution = {1920, 1080};
    s.matchWidthOrHeight = 0.5f;  // phones in landscape vary in both directions
    scaler->SetSettings(s);
}

eng::GameObject* Panel(eng::Transform& parent, const std::string& name, const Place& place,
                       eng::Color color, const std::string& sprite) {
    eng::GameObject* go = Widget(parent, name, place);
    // The image's raycast setting is left at its default here, unlike in Picture; callers that
    // want clicks to pass through must turn it off, as Tip does.
    go->AddComponent<eng::Image>(sprite)->SetColor(color);
    return go;
}

eng::Text* Label(eng::Transform& parent, const std::string& name, const std::string& text,
                 const Place& place, int fontSize, eng::Color color) {
    eng::GameObject* go = Widget(parent, name, place);
    auto* t = go->AddComponent<eng::Text>(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    t->SetSupportRichText(true);
    t->SetRaycastTarget(false);  // labels never swallow clicks meant for what is below
    return t;
}

// A text on a backdrop that is fitted to it. The width in `place` serves as the upper limit for
// the fit, so it must be a real width and not a stretch difference.
eng::GameObject* Tip(eng::Transform& parent, const std::string& name, const std::string& text,
                     const Place& place, const TipStyle& style) {
    eng::GameObject* back = Panel(parent, name, place, style.backdrop);
    back->GetComponent<eng::Image>()->SetRaycastTarget(false);
    // The label is smaller than the backdrop by the padding on both sides: padding {20, 10} in a
    // 600 x 100 box leaves 560 x 80.
    eng::Text* label = Label(back->transform(), name + "Text", text,
                             {kStretch, {0, 0}, {-2 * style.padding.x, -2 * style.padding.y}},
                             style.fontSize, style.text);
    auto* fit = back->AddComponent<eng::TextBackdrop>();
    fit->text = label;
    fit->padding = style.padding;
    fit->maxWidth = place.size.x;
    // Must follow the three assignments above, since the fit works from the text, padding and
    // width limit.
    fit->Fit();
    return back;
}

eng::Image* Picture(eng::Transform& parent, const std::string& name, const std::string& sprite,
                    const Place& place, eng::Color color) {
    eng::GameObject* go = Widget(parent, name, place);
    auto* img = go->AddComponent<eng::Image>(sprite);
    img->SetColor(color);
    // Pictures often lie on top of buttons and would otherwise catch their clicks.
    img->SetRaycastTarget(false);
    return img;
}

eng::Image* Icon(eng::Transform& parent, const std::string& name, const std::string& sprite,
                 float size, eng::Vec2 offset) {
    return Picture(parent, name, sprite, {kCenter, offset, {size, size}}, eng::Color::White());
}

// An empty `onClick` adds no listener; the caller can still attach one to the returned button. The
// font is 45% of the height in `place`, so a height of 100 gives 45, while a stretched place with
// size 0 would give a font size of 0.
eng::Button* Button(eng::Transform& parent, const std::string& name, const std::string& label,
                    const Place& place, std::function<void()> onClick) {
    eng::GameObject* go = Widget(parent, name, place);
    go->AddComponent<eng::Image>("button")->SetColor({0.95f, 0.72f, 0.15f, 1});
    auto* b = go->AddComponent<eng::Button>();
    if (onClick) b->onClick.AddListener(std::move(onClick));
    // IconButton looks this child up by the name with "Text" appended, so the two must change
    // together.
    Label(go->transform(), name + "Text", label, {kStretch, {0, 0}, {0, 0}},
          static_cast<int>(place.size.y * 0.45f), {0.15f, 0.1f, 0.02f, 1});
    return b;
}

// The slider object draws the dark track and holds a fill area with the coloured fill inside. The
// slider resizes the fill through its RectTransform, so callers only set the value.
eng::Slider* Bar(eng::Transform& parent, const std::string& name, const Place& place,
                 eng::Color fill) {
    eng::GameObject* go = Widget(parent, name, place);
    go->AddComponent<eng::Image>("bar")->SetColor({0, 0, 0, 0.55f});
    auto* slider = go->AddComponent<eng::Slider>();
    slider->SetInteractable(false);  // progress bars are shown, not dragged
    eng::GameObject* area = Widget(go->transform(), name + "FillArea", {kStretch, {0, 0}, {0, 0}});
    eng::GameObject* f = Widget(area->transform(), name + "Fill", {kStretch, {0, 0}, {0, 0}});
    auto* img = f->AddComponent<eng::Image>("bar");
    img->SetColor(fill);
    img->SetRaycastTarget(false);
    // The fill rect is set before the value, so that setting 0 has a fill to shrink.
    slider->SetFillRect(f->GetComponent<eng::RectTransform>());
    slider->SetValue(0);
    return slider;
}

eng::Button* IconButton(eng::Transform& parent, const std::string& name, const std::string& icon,
                        const std::string& label, const Place& place,
                        std::function<void()> onClick) {
    eng::Button* b = Button(parent, name, label, place, std::move(onClick));
    eng::Transform& t = b->transform();
    float side = place.size.y * 0.62f;
    // Without a label the icon sits in the centre. With one, it starts a quarter of the height in
    // from the left edge: for a 300 x 100 button the side is 62 and x is -150 + 31 + 25 = -94, so
    // the icon spans -125 to -63.
    float x = label.empty() ? 0.0f : -place.size.x * 0.5f + side * 0.5f + place.size.y * 0.25f;
    // Sprites with colours of their own (a gold coin) keep them; the others are drawn dark.
    bool coloured = icon == "coin" || icon == "heart";
    Picture(t, name + "Icon", icon, {kCenter, {x, 0}, {side, side}},
            coloured ? eng::Color{1, 1, 1, 1} : eng::Color{0.2f, 0.12f, 0.03f, 1});
    if (!label.empty()) {
        // The label moves right of the icon.
        auto* text = t.Find(name + "Text")->gameObject().GetComponent<eng::RectTransform>();
        // In the same 300 x 100 example the label starts 62 + 30 = 92 from the left edge, 5 units
        // after the icon ends at 87.
        text->SetOffsetMin({side + place.size.y * 0.3f, 0});
    }
    return b;
}

// A row with its label in the left 60% and a pill-shaped toggle at the right end. The row's object
// is called name + "Row"; the plain name belongs to the toggle, which is what a search by name
// finds.
eng::Toggle* Switch(eng::Transform& parent, const std::string& name, const std::string& label,
                    const Place& place) {
    eng::GameObject* row = Widget(parent, name + "Row", place);
    Label(row->transform(), name + "Label", label, {{{0, 0}, {0.6f, 1}}, {0, 0}, {0, 0}},
          static_cast<int>(place.size.y * 0.5f));
    float side = place.size.y;
    // Anchored to the middle of the row's right edge. For a height of 50 the pill is 90 wide and
    // centred 50 in from that edge, which leaves a margin of 5.
    eng::GameObject* go =
        Widget(row->transform(), name, {{{1, 0.5f}, {1, 0.5f}}, {-side, 0}, {side * 1.8f, side}});
    go->AddComponent<eng::Image>("pill")->SetColor({0.2f, 0.22f, 0.2f, 1});
    auto* toggle = go->AddComponent<eng::Toggle>();
    eng::Image* mark =
        Picture(go->transform(), name + "Check", "check",
                {kStretch, {0, 0}, {-side * 0.2f, -side * 0.2f}}, {0.5f, 0.95f, 0.35f, 1});
    // Makes the check mark the part that the toggle shows or hides with its state.
    toggle->SetGraphic(mark);
    return toggle;
}

// Returns the content, not the view, so that callers add their items to the part that moves.
// `contentWidth` must cover those items, as nothing here measures them.
eng::Transform& ScrollRow(eng::Transform& parent, const std::string& name, const Place& place,
                          float contentWidth) {
    eng::GameObject* view = Widget(parent, name, place);
    view->AddComponent<eng::Image>("")->SetColor({0, 0, 0, 0.01f});  // catches drags
    view->AddComponent<eng::RectMask2D>();
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->SetVertical(false);
    eng::GameObject* content = view->scene().CreateObject(name + "Content", &view->transform());
    eng::RectSpec spec;
    // Pinned to the view's left edge at full height, with the pivot on the left too, so the row
    // begins at its first item and a wider content grows to the right.
    spec.anchorMin = {0, 0};
    spec.anchorMax = {0, 1};
    spec.pivot = {0, 0.5f};
    spec.anchoredPosition = {0, 0};
    spec.sizeDelta = {contentWidth, 0};
    auto* rt = content->AddComponent<eng::RectTransform>(spec);
    scroll->SetContent(rt);
    scroll->SetViewport(view->GetComponent<eng::RectTransform>());
    return content->transform();
}

}  // namespace ui
