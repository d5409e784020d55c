/*
 * Keeps a number within a range and mirrors it in a fill rectangle. Pointer input becomes a
 * fraction in SetFromPointer and a value in SetNormalizedValue; changes of value_ go through Set,
 * which clamps, updates the fill and then notifies, so listeners see the finished state.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace eng {

float Slider::Clamp(float v) const {
    // std::clamp would let NaN through, and NaN never equals value_, so Set would store it.
    if (std::isnan(v)) v = min_;
    // std::clamp needs ordered bounds, and min_ may be above max_.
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
    // Also holds for a reversed range: min 10, max 0 and value 7.5 give 0.25.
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
    // Set returns early when the value still fits, yet its fraction has changed: 5 is half of
    // 0..10 but a quarter of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Image* img = fill->GetComponent<Image>();
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else {
            Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
            lo.x = 0;
            hi.x = n;
            fill->SetAnchorMin(lo);
            fill->SetAnchorMax(hi);
        }
    }
}

// The pointer sets the value by its position along the fill's parent.
void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* part = fillRect_.Get();
    GameObject* area = part ? part->gameObject().parentObject() : nullptr;
    std::optional<LayoutNode> node = CanvasLayout::Resolve(area ? *area : gameObject());
    if (!node || node->rect.width <= 0) return;
    // An area from 100 to 300 pressed at 150 gives 0.25; positions past the ends count as 0 or 1.
    SetNormalizedValue(Mathf::Clamp01((screen.x - node->rect.xMin()) / node->rect.width));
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
