#include "scenes/UiBuild.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ui {

namespace {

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
    s.referenceResolution = {1920, 1080};
    s.matchWidthOrHeight = 0.5f;  // phones in landscape vary in both directions
    scaler->SetSettings(s);
}

eng::GameObject* Panel(eng::Transform& parent, const std::string& name, const Place& place,
                       eng::Color color, const std::string& sprite) {
    eng::GameObject* go = Widget(parent, name, place);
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

eng::Image* Picture(eng::Transform& parent, const std::string& name, const std::string& sprite,
                    const Place& place, eng::Color color) {
    eng::GameObject* go = Widget(parent, name, place);
    auto* img = go->AddComponent<eng::Image>(sprite);
    img->SetColor(color);
    img->SetRaycastTarget(false);
    return img;
}

eng::Button* Button(eng::Transform& parent, const std::string& name, const std::string& label,
                    const Place& place, std::function<void()> onClick) {
    eng::GameObject* go = Widget(parent, name, place);
    go->AddComponent<eng::Image>("button")->SetColor({0.95f, 0.72f, 0.15f, 1});
    auto* b = go->AddComponent<eng::Button>();
    if (onClick) b->onClick.AddListener(std::move(onClick));
    Label(go->transform(), name + "Text", label, {kStretch, {0, 0}, {0, 0}},
          static_cast<int>(place.size.y * 0.45f), {0.15f, 0.1f, 0.02f, 1});
    return b;
}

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
    slider->SetFillRect(f->GetComponent<eng::RectTransform>());
    slider->SetValue(0);
    return slider;
}

}  // namespace ui
