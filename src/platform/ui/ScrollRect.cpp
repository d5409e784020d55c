/*
 * Moves a content rectangle under a viewport and holds it to the limits of the movement type.
 * GetBounds measures both in screen pixels, CalculateOffset turns them into the canvas-unit
 * correction that brings the content back to its edges, and SetContentPosition applies the
 * positions worked out by the handlers, the setters and LateUpdate. While dragging_ is set, OnDrag
 * places the content and LateUpdate only measures velocity_; after release LateUpdate moves the
 * content by spring or inertia.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"

namespace eng {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.xMin() : r.yMin();
}
float Max(const Rect& r, int axis) {
    return axis == 0 ? r.xMax() : r.yMax();
}

// Resistance of elastic content pulled past its edge: the further, the harder.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    // Grows towards viewSize as its limit: in a view of 200, an overshoot of 100 gives 1 - 1 /
    // 1.275, about 0.216, so about 43 units.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// Critically damped spring towards `target` (the common engine's SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // The step has reached or crossed the target, so it ends there with no speed left instead of
    // swinging past.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

bool ScrollRect::GetBounds(Bounds* b) const {
    RectTransform* content = content_.Get();
    if (!content) return false;
    GameObject& viewObject = viewport_ ? viewport_->gameObject() : gameObject();
    auto view = CanvasLayout::Resolve(viewObject);
    auto c = CanvasLayout::Resolve(content->gameObject());
    // The content's anchoredPosition is in its parent's units, hence the parent's scale; content
    // without a parent has no bounds.
    GameObject* parent = content->gameObject().parentObject();
    auto p = parent ? CanvasLayout::Resolve(*parent) : std::nullopt;
    if (!view || !c || !p) return false;
    b->view = view->rect;
    b->content = c->rect;
    b->scale = {std::fabs(p->mapping.scale.x), std::fabs(p->mapping.scale.y)};
    // A zero scale on either axis counts as failure because callers divide by it.
    return b->scale.x > 0 && b->scale.y > 0;
}

Vec2 ScrollRect::CalculateOffset(const Bounds& b, Vec2 delta) const {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    bool enabledAxis[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!enabledAxis[a]) continue;
        float d = At(delta, a) * At(b.scale, a);  // screen pixels
        float lo = Min(b.content, a) + d, hi = Max(b.content, a) + d;
        float vlo = Min(b.view, a), vhi = Max(b.view, a);
        // Content smaller than the view counts as view-sized, grown about its pivot, so it
        // rests where its pivot says (a list pivoted at its top stays at the top).
        float excess = (vhi - vlo) - (hi - lo);
        // For a view of 200 and content of 50 the excess is 150; with pivot 1 all of it goes below
        // lo, so the content's own top is compared with the view's top.
        if (excess > 0) {
            float pivot = content_ ? At(content_->pivot(), a) : 0.0f;
            lo -= excess * pivot;
            hi += excess * (1 - pivot);
        }
        float o = 0;
        // The range is now at least as long as the view, so one correction is enough. With a view
        // at 0..200 and content at 30..330, o is -30 pixels, or -15 canvas units at scale 2.
        if (lo > vlo) {
            o = vlo - lo;
        } else if (hi < vhi) {
            o = vhi - hi;
        }
        At(offset, a) = o / At(b.scale, a);
    }
    return offset;
}

Vec2 ScrollRect::ContentPosition() const {
    RectTransform* c = content_.Get();
    return c ? c->anchoredPosition() : Vec2{};
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    // A switched-off axis keeps its current position, whatever the caller computed for it.
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    if (p == now) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!GetBounds(&b)) return {};
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float range = (Max(b.content, a) - Min(b.content, a)) - (Max(b.view, a) - Min(b.view, a));
        float over = Min(b.view, a) - Min(b.content, a);
        // A view at 0..200 and content at -100..400 give a range of 300 and an over of 100, so
        // 0.33. Content no larger than the view has no range to divide by and yields 1 or 0.
        At(out, a) = range <= 0 ? (over > 0 ? 1.0f : 0.0f) : over / range;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    Bounds b;
    if (!GetBounds(&b)) return;
    Vec2 p = ContentPosition();
    for (int a = 0; a < 2; ++a) {
        float range = (Max(b.content, a) - Min(b.content, a)) - (Max(b.view, a) - Min(b.view, a));
        float wantMin = Min(b.view, a) - At(n, a) * range;
        At(p, a) += (wantMin - Min(b.content, a)) / At(b.scale, a);
    }
    SetContentPosition(p);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    pointerStart_ = e.pressPosition;  // the content follows the finger from where it went down
    contentStart_ = ContentPosition();
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Bounds b;
    if (!dragging_ || !isActiveAndEnabled() || !GetBounds(&b)) return;
    Vec2 moved = e.position - pointerStart_;
    Vec2 target = contentStart_ + Vec2{moved.x / b.scale.x, moved.y / b.scale.y};
    // The bounds were measured at the current position, so the delta starts there and not at
    // contentStart_.
    Vec2 offset = CalculateOffset(b, target - ContentPosition());
    // Puts the target on the edge; the elastic branch then lets part of the overshoot back in.
    // Starting from contentStart_ on each event keeps that damping from compounding.
    target += offset;
    if (movement_ == MovementType::Elastic) {
        // Pulled past an edge: only a damped part of the overshoot follows the pointer.
        Vec2 viewSize{b.view.width / b.scale.x, b.view.height / b.scale.y};
        for (int a = 0; a < 2; ++a)
            if (At(offset, a) != 0) At(target, a) -= RubberDelta(At(offset, a), At(viewSize, a));
    }
    SetContentPosition(target);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    Bounds b;
    if (!isActiveAndEnabled() || !GetBounds(&b)) return;
    Vec2 d = e.scrollDelta;
    if (vertical_ && !horizontal_) d.x = 0;
    if (horizontal_ && !vertical_) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;  // a plain wheel scrolls sideways
        d.y = 0;
    }
    // Wheel up moves the content down to show what is above.
    Vec2 p = ContentPosition() + Vec2{d.x, -d.y} * scrollSensitivity_;
    // Elastic content may be scrolled past its edge here; LateUpdate springs it back.
    if (movement_ == MovementType::Clamped) p += CalculateOffset(b, p - ContentPosition());
    SetContentPosition(p);
}

void ScrollRect::LateUpdate() {
    Bounds b;
    if (!content_ || !GetBounds(&b)) return;
    float dt = App().time().unscaledDeltaTime;
    Vec2 pos = ContentPosition();
    if (!dragging_ && dt > 0) {
        Vec2 offset = CalculateOffset(b, {});
        for (int a = 0; a < 2; ++a) {
            float& v = At(velocity_, a);
            if (movement_ == MovementType::Elastic && At(offset, a) != 0) {
                float p = At(pos, a);
                At(pos, a) = SmoothDamp(p, p + At(offset, a), v, elasticity_, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The power of dt makes the slowdown independent of the frame rate: at 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                At(pos, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == MovementType::Clamped) {
            Vec2 o = CalculateOffset(b, pos - ContentPosition());
            pos += o;
            // Stop at the edge, or the leftover speed would keep pushing against it.
            if (o.x != 0) velocity_.x = 0;
            if (o.y != 0) velocity_.y = 0;
        }
        SetContentPosition(pos);
    }
    if (dragging_ && inertia_ && hasPrevious_ && dt > 0) {
        Vec2 now{(pos.x - previousPosition_.x) / dt, (pos.y - previousPosition_.y) / dt};
        // Blending evens out jerky pointer steps: at a dt of 0.02 the newest speed counts for a
        // fifth.
        velocity_ = {Mathf::Lerp(velocity_.x, now.x, dt * 10),
                     Mathf::Lerp(velocity_.y, now.y, dt * 10)};
    }
    previousPosition_ = ContentPosition();
    hasPrevious_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // The content may be moved while this is disabled, and that jump must not be measured as
    // speed.
    hasPrevious_ = false;
}

}  // namespace eng
