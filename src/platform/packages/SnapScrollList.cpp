/*
 * Choices made by code, buttons or a drag all end in Select, which clamps the index, works out
 * where the content must sit and either places it there or starts a glide. LateUpdate then
 * advances the glide using from_, to_ and elapsed_. A drag cancels the glide and, on release,
 * picks an item from the positions as laid out at that moment. current_ changes as soon as an item
 * is selected, so during a glide it already names the destination.
 */
#include "platform/packages/SnapScrollList.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/anim/Ease.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace eng {

namespace {
float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void SnapScrollList::Awake() {
    // The list keeps the content on an item itself; the scroll view's springs and inertia
    // would fight the glide.
    if (ScrollRect* s = Scroll()) {
        s->SetMovementType(ScrollRect::MovementType::Unrestricted);
        s->SetInertia(false);
    }
}

ScrollRect* SnapScrollList::Scroll() const {
    return GetComponent<ScrollRect>();
}

// 1 is vertical, used only when the scroll view scrolls vertically and not horizontally; a view
// with both, or none, counts as horizontal.
int SnapScrollList::Axis() const {
    ScrollRect* s = Scroll();
    return s && !s->horizontal() && s->vertical() ? 1 : 0;
}

int SnapScrollList::itemCount() const {
    ScrollRect* s = Scroll();
    RectTransform* c = s ? s->content() : nullptr;
    return c ? c->transform().childCount() : 0;
}

RectTransform* SnapScrollList::Item(int index) const {
    ScrollRect* s = Scroll();
    RectTransform* c = s ? s->content() : nullptr;
    if (!c || index < 0 || index >= c->transform().childCount()) return nullptr;
    return c->transform().GetChild(index)->GetComponent<RectTransform>();
}

bool SnapScrollList::TargetFor(int index, Vec2* target) const {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content() : nullptr;
    RectTransform* item = Item(index);
    GameObject* contentParent = content ? content->gameObject().parentObject() : nullptr;
    if (!item || !contentParent) return false;
    GameObject& viewObject = s->viewport() ? s->viewport()->gameObject() : gameObject();
    auto view = CanvasLayout::Resolve(viewObject);
    auto it = CanvasLayout::Resolve(item->gameObject());
    auto parent = CanvasLayout::Resolve(*contentParent);
    if (!view || !it || !parent) return false;
    // Centres are compared in screen pixels, while the content moves in its parent's units. With
    // the view centre at 400, the item at 700 and a scale of 2, the content moves by -150. The
    // other axis is left alone.
    Vec2 scale = parent->mapping.scale;
    if (scale.x == 0 || scale.y == 0) return false;
    Vec2 screenDelta = view->rect.center() - it->rect.center();
    Vec2 p = content->anchoredPosition();
    if (Axis() == 0)
        p.x += screenDelta.x / scale.x;
    else
        p.y += screenDelta.y / scale.y;
    *target = p;
    return true;
}

int SnapScrollList::NearestItem() const {
    ScrollRect* s = Scroll();
    GameObject& viewObject = s && s->viewport() ? s->viewport()->gameObject() : gameObject();
    auto view = CanvasLayout::Resolve(viewObject);
    // With no layout to measure, the current item stands, so a drag released then does not pick an
    // arbitrary one.
    if (!view) return current_;
    int best = current_, axis = Axis();
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0, n = itemCount(); i < n; ++i) {
        RectTransform* item = Item(i);
        auto it = item ? CanvasLayout::Resolve(item->gameObject()) : std::nullopt;
        if (!it) continue;
        float d = std::fabs(At(it->rect.center(), axis) - At(view->rect.center(), axis));
        // The strict comparison gives a tie to the lower index.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void SnapScrollList::GoToItem(int index) {
    Select(index, 0, false);
}

void SnapScrollList::SmoothScrollToItem(int index, float seconds) {
    Select(index, seconds, false);
}

void SnapScrollList::NextItem() {
    Select(current_ + 1, snapDuration, true);
}
void SnapScrollList::PreviousItem() {
    Select(current_ - 1, snapDuration, true);
}

void SnapScrollList::Select(int index, float seconds, bool notify) {
    int n = itemCount();
    if (n == 0) return;
    // Clamping here lets callers step past the ends: NextItem on the last item selects the last
    // item again.
    current_ = Mathf::Clamp(index, 0, n - 1);
    Vec2 target;
    // When the items are not laid out the content stays put, but the index still changes and the
    // event below still fires.
    if (TargetFor(current_, &target)) {
        ScrollRect* s = Scroll();
        s->StopMovement();
        if (seconds <= 0) {
            moving_ = false;
            s->content()->SetAnchoredPosition(target);
        } else {
            moving_ = true;
            // Starts from wherever the content is now, so a new target in the middle of a glide
            // causes no jump.
            from_ = s->content()->anchoredPosition();
            to_ = target;
            elapsed_ = 0;
            duration_ = seconds;
        }
    }
    // Fires as the glide starts, not on arrival, and also when the same item is chosen again.
    if (notify) onItemSelected.Invoke(current_);
}

void SnapScrollList::OnBeginDrag(PointerEventData& e) {
    // The glide must stop here, or LateUpdate would keep overwriting the position the drag sets.
    moving_ = false;
    dragStart_ = e.pressPosition;
    dragStartItem_ = current_;
}

void SnapScrollList::OnEndDrag(PointerEventData& e) {
    int axis = Axis();
    int nearest = NearestItem();
    float dragged = At(e.position - dragStart_, axis);
    // Only a drag that ends nearest its starting item needs the swipe rule; a longer one has
    // already reached another item.
    if (nearest == dragStartItem_ && std::fabs(dragged) >= swipeThreshold) {
        // Items further along the content lie further along the axis when the list counts
        // up that way; a drag against that direction brings the next item in.
        RectTransform* a = Item(0);
        RectTransform* b = Item(1);
        auto ra = a ? CanvasLayout::Resolve(a->gameObject()) : std::nullopt;
        auto rb = b ? CanvasLayout::Resolve(b->gameObject()) : std::nullopt;
        bool increasing = !ra || !rb || At(rb->rect.center(), axis) > At(ra->rect.center(), axis);
        // With positions increasing, a drag of -60 gives +1 and one of +60 gives -1; with
        // positions decreasing the signs swap. A result of -1 or one past the end is clamped in
        // Select.
        nearest += ((dragged < 0) == increasing) ? 1 : -1;
    }
    Select(nearest, snapDuration, true);
}

void SnapScrollList::LateUpdate() {
    if (!moving_) return;
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content() : nullptr;
    if (!content) {
        moving_ = false;
        return;
    }
    elapsed_ += App().time().unscaledDeltaTime;
    // Clamped so that a long frame cannot overshoot: 0.3 s into a 0.25 s glide counts as 1, which
    // also ends it below.
    float t = duration_ > 0 ? Mathf::Clamp01(elapsed_ / duration_) : 1.0f;
    float e = ApplyEase(Ease::OutCubic, t);
    content->SetAnchoredPosition(from_ + (to_ - from_) * e);
    if (t >= 1) moving_ = false;
}

}  // namespace eng
