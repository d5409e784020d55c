/*
 * Pointer events pass through Follow, which turns a screen position into a deflection, and end in
 * Set, which stores it, writes the axes and moves the handle. pointerId_ names the pointer in
 * control, with kNone when the stick is free.
 */
#include "platform/packages/OnScreenJoystick.h"

#include <optional>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"

namespace eng {

void OnScreenJoystick::OnPointerDown(PointerEventData& e) {
    if (held()) return;
    pointerId_ = e.pointerId;
    Follow(e.position);
}

void OnScreenJoystick::OnDrag(PointerEventData& e) {
    if (e.pointerId == pointerId_) Follow(e.position);
}

void OnScreenJoystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId != pointerId_) return;
    pointerId_ = kNone;
    Set({});
}

void OnScreenJoystick::OnDisable() {
    pointerId_ = kNone;
    Set({});
}

float OnScreenJoystick::EffectiveRadius() const {
    if (radius > 0) return radius;
    if (auto* rt = GetComponent<RectTransform>()) {
        if (auto node = CanvasLayout::Resolve(gameObject()))
            return std::max(1.0f, node->localRect.width * 0.5f);
        return std::max(1.0f, rt->sizeDelta().x * 0.5f);
    }
    return 50.0f;
}

void OnScreenJoystick::Follow(Vec2 screen) {
    std::optional<LayoutNode> node = CanvasLayout::Resolve(gameObject());
    Vec2 local;
    // If the widget has no layout or the mapping cannot be inverted, the last deflection stays in
    // force.
    if (!node || !node->mapping.Inverse(screen, &local)) return;
    Vec2 offset = local - node->localRect.center();
    float r = EffectiveRadius();
    Vec2 v = offset / r;
    float len = v.Length();
    // Cuts the length to 1 but keeps the direction: radius 50 and offset (60, 80) give (1.2, 1.6),
    // then (0.6, 0.8).
    if (len > 1) v = v / len;
    if (len < deadZone) v = {};
    Set(v);
}

void OnScreenJoystick::Set(Vec2 v) {
    value_ = v;
    // OnDisable comes through here too, so having no current application is tolerated and the
    // handle is still centred.
    if (Application* app = Application::TryCurrent()) {
        Input& in = app->Module<Input>();
        in.SetVirtualAxis(horizontalAxis, v.x);
        in.SetVirtualAxis(verticalAxis, v.y);
    }
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(v * EffectiveRadius());
}

}  // namespace eng
