#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace eng {
namespace {
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float n = Clamp(v);
    if (n == value_) return;
    value_ = n;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (std::fabs(max_ - min_) < 1e-9f) return 0;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(min_ + (max_ - min_) * Mathf::Clamp01(n));
}

void Slider::SetMinValue(float v) {
    min_ = v;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    SetValue(value_);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Image* img = fill->GetComponent<Image>();
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else {
            Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
            Axis(lo, a) = reversed() ? 1 - n : 0;
            Axis(hi, a) = reversed() ? 1 : n;
            fill->SetAnchorMin(lo);
            fill->SetAnchorMax(hi);
        }
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        Axis(lo, a) = Axis(hi, a) = reversed() ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

// The pointer sets the value by its position along the handle's or the fill's parent.
void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* part = handleRect_ ? handleRect_.Get() : fillRect_.Get();
    GameObject* area = part ? part->gameObject().parentObject() : nullptr;
    std::optional<LayoutNode> node = CanvasLayout::Resolve(area ? *area : gameObject());
    if (!node) return;
    float lo = axis() == 0 ? node->rect.xMin() : node->rect.yMin();
    float size = axis() == 0 ? node->rect.width : node->rect.height;
    if (size <= 0) return;
    float n = Mathf::Clamp01(((axis() == 0 ? screen.x : screen.y) - lo) / size);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsActive() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsActive() && IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace eng
