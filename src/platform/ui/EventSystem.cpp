/*
 * Turns each frame's pointer states into handler calls on widgets. EarlyUpdate takes the pointers
 * and one layout, and Process hit-tests each pointer and runs hover, press, drag and release in a
 * fixed order. What must last between frames (press target, drag target, hovered chain) lives in a
 * Track per pointer id, held through Refs because handlers may destroy objects. PointerEventData
 * is only a copy of that state, refreshed by Fill when the Track changes before a call.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/PointerHandlers.h"

namespace eng {

EventSystem::EventSystem() {
    if (Application* app = Application::TryCurrent()) app->Module<Input>();
}

void EventSystem::EarlyUpdate() {
    Application& app = Application::Current();
    Input& input = app.Module<Input>();
    input.Latch();  // no-op when Input already ran this frame
    std::vector<PointerState> pointers = input.pointers();  // handlers may inject more
    // No pointer, nothing to hit: a run without mouse or touch asks for no layout. The layout
    // of before the handlers run serves every pointer of the frame, as it did when built here.
    std::shared_ptr<const std::vector<LayoutNode>> nodes;
    if (!pointers.empty()) nodes = CanvasLayout::Current(app);
    for (const PointerState& p : pointers)
        Process(p, p.id == Input::kMouseLeft ? input.mouseScrollDelta() : Vec2{}, *nodes);
    // Forgets pointers that are no longer reported, so a later touch with the same id starts clean
    // and CurrentHit answers null for it.
    std::erase_if(tracks_, [&](const auto& kv) {
        return std::none_of(pointers.begin(), pointers.end(),
                            [&](const PointerState& p) { return p.id == kv.first; });
    });
}

GameObject* EventSystem::CurrentHit(int pointerId) const {
    auto it = tracks_.find(pointerId);
    return it == tracks_.end() ? nullptr : it->second.hit.Get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return CurrentHit(pointerId) != nullptr;
}

void EventSystem::Fill(PointerEventData& d, const Track& t) {
    d.pressPosition = t.pressPosition;
    d.dragging = t.dragging;
    d.eligibleForClick = t.eligibleForClick;
    d.pointerPress = t.press.Get();
    d.pointerDrag = t.drag.Get();
}

// The order matters when several things happen in one frame: a tap that begins and ends between
// two frames gets enter, down, up, click and exit, in that order.
void EventSystem::Process(const PointerState& p, Vec2 scroll,
                          const std::vector<LayoutNode>& nodes) {
    const LayoutNode* node = CanvasLayout::Raycast(nodes, p.position);
    GameObject* hit = node ? node->object.Get() : nullptr;
    Track& t = tracks_[p.id];
    t.hit = hit;
    PointerEventData d;
    d.pointerId = p.id;
    d.position = p.position;
    d.delta = p.delta;
    d.pointerCurrentRaycast = hit;
    Fill(d, t);

    // The mouse hovers all the time; a finger only while it is down.
    bool hovers = p.id < 0 || (p.held && !p.released);
    if (hovers) UpdateHover(t, hit, d);
    if (p.pressed) Press(t, d, hit);
    // Skipped in the frame of the press, so a drag starts in a later frame at the earliest.
    if (p.held && !p.pressed) Drag(t, d, p);
    if (p.released) Release(t, d, hit);
    // A finger that is up hovers over nothing. Passing null after Release sends the exits last,
    // once the up and click handlers have run.
    if (!hovers) UpdateHover(t, nullptr, d);

    if (scroll.x != 0 || scroll.y != 0) {
        d.scrollDelta = scroll;
        ExecuteEvents::Execute<IScrollHandler>(ExecuteEvents::GetHandler<IScrollHandler>(hit),
                                               [&](IScrollHandler& h) { h.OnScroll(d); });
    }
}

// Press and drag targets are looked up separately. Pressing a button inside a scroll view can give
// the button the press and the scroll view the drag.
void EventSystem::Press(Track& t, PointerEventData& d, GameObject* hit) {
    t.pressPosition = d.position;
    t.dragging = false;
    t.eligibleForClick = true;
    // The press goes to the nearest down handler, else to the nearest click handler.
    GameObject* press = ExecuteEvents::GetHandler<IPointerDownHandler>(hit);
    if (!press) press = ExecuteEvents::GetHandler<IPointerClickHandler>(hit);
    t.press = press;
    t.drag = ExecuteEvents::GetHandler<IDragHandler>(hit);
    Fill(d, t);
    ExecuteEvents::Execute<IPointerDownHandler>(
        press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

// Moves below the threshold are swallowed. With a threshold of 10, a press at (100, 100) moved to
// (104, 103) is 5 away and waits; at (106, 108) it is exactly 10 away and the drag begins. The
// same frame then also sends the first OnDrag.
void EventSystem::Drag(Track& t, PointerEventData& d, const PointerState& p) {
    GameObject* drag = t.drag.Get();
    if (!drag || (p.delta.x == 0 && p.delta.y == 0)) return;
    if (!t.dragging) {
        Vec2 moved = p.position - t.pressPosition;
        if (moved.Length() < dragThreshold_) return;
        t.dragging = true;
        Fill(d, t);
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A drag taken by another object (a scroll view around a button) cancels the press.
        if (GameObject* press = t.press.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            // Without this, Release would send the old target a second OnPointerUp.
            t.press.Reset();
            t.eligibleForClick = false;
        }
        Fill(d, t);
    }
    // Fetched again from the Ref, as the begin handler may have destroyed the object; Execute
    // ignores null.
    ExecuteEvents::Execute<IDragHandler>(t.drag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// Calls up, then click, then end drag, and clears the Track afterwards so the handlers still see
// the drag state in `d`.
void EventSystem::Release(Track& t, PointerEventData& d, GameObject* hit) {
    GameObject* press = t.press.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the release over the object that took the press.
    GameObject* clickHere = ExecuteEvents::GetHandler<IPointerClickHandler>(hit);
    // `press` may be an object that only handles down. It then gets no click, because the nearest
    // click handler is another object or none.
    if (press && t.eligibleForClick && clickHere == press)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (t.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(t.drag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    t.press.Reset();
    t.drag.Reset();
    t.dragging = false;
    t.eligibleForClick = false;
}

// Compares the old and new chains from object to root and notifies only the difference. Moving
// from button A to button B in one panel sends exit to A and enter to B, and nothing to the panel.
// Exits run from the inside out, enters from the outside in.
void EventSystem::UpdateHover(Track& t, GameObject* target, PointerEventData& d) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* g = target; g; g = g->parentObject()) now.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& v, const Ref<GameObject>& r) {
        return std::find(v.begin(), v.end(), r) != v.end();
    };
    for (const Ref<GameObject>& old : t.hovered)
        if (!contains(now, old))
            ExecuteEvents::Execute<IPointerExitHandler>(
                old.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!contains(t.hovered, *it))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                it->Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    // Stored after the calls, since both loops compare against the former chain.
    t.hovered = std::move(now);
}

}  // namespace eng
