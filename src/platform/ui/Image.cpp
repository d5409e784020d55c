/*
 * Works out which part of a widget's rectangle a sprite covers, from its aspect or its fill
 * amount.
 */
#include "platform/ui/Image.h"

#include <cmath>

namespace eng {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

Rect Image::FitAspect(const Rect& r, float aspect) {
    // Written as a negation so that a NaN aspect is caught too.
    if (!(aspect > 0) || r.width <= 0 || r.height <= 0) return r;
    float w = r.width, h = r.height;
    // A 200 x 100 rectangle with aspect 1 keeps its height, narrows to 100 and moves 50 right.
    if (w / h > aspect) {
        w = h * aspect;
    } else {
        h = w / aspect;
    }
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

Rect Image::DrawRect(const Rect& rect) const {
    if (!preserveAspect_ || spriteSize_.x <= 0 || spriteSize_.y <= 0) return rect;
    return FitAspect(rect, spriteSize_.x / spriteSize_.y);
}

Rect Image::FilledRect(const Rect& r) const {
    if (type_ != Type::Filled) return r;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            float w = r.width * fillAmount_;
            // From the right, a fill of 0.25 on a width of 200 starts 150 in.
            return {fillOrigin_ == 1 ? r.xMax() - w : r.x, r.y, w, r.height};
        }
        case FillMethod::Vertical: {
            float h = r.height * fillAmount_;
            return {r.x, fillOrigin_ == 1 ? r.yMax() - h : r.y, r.width, h};
        }
        case FillMethod::Radial360:
            return r;
    }
    return r;
}

}  // namespace eng
