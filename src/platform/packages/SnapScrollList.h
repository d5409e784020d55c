#pragma once
// A snapping list on a ScrollRect: the children of the scroll view's content are the items.
// After a drag the list glides to the item nearest the viewport's centre (or, after a swipe
// that would land back on the same item, to its neighbour in the swipe's direction) and
// reports it. The list moves in real time, so it works in paused menus too.
//
// onItemSelected fires for the player's choices only (a drag, NextItem, PreviousItem), never
// for GoToItem / SmoothScrollToItem, so a listener may scroll the list itself without looping.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace eng {

class RectTransform;
class ScrollRect;

class SnapScrollList : public Component, public IBeginDragHandler, public IEndDragHandler {
  public:
    /// Index of the item the player settled on.
    Event<int> onItemSelected;

    /// Seconds the glide after a drag takes.
    float snapDuration = 0.25f;
    /// Screen pixels a drag must cover to count as a swipe to the neighbour.
    float swipeThreshold = 50.0f;

    int itemCount() const;
    /// The item shown (or being glided to).
    int currentItem() const { return current_; }
    bool moving() const { return moving_; }

    /// Jumps to item `index` (clamped) at once.
    void GoToItem(int index);
    /// Glides to item `index` (clamped) over `seconds` of real time.
    void SmoothScrollToItem(int index, float seconds);
    /// The neighbour items, as the list's own arrow buttons do; they report onItemSelected.
    void NextItem();
    void PreviousItem();

    void Awake() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

  private:
    ScrollRect* Scroll() const;
    RectTransform* Item(int index) const;
    int Axis() const;
    /// Content position that centres item `index` in the viewport; false when not laid out.
    bool TargetFor(int index, Vec2* target) const;
    int NearestItem() const;
    void Select(int index, float seconds, bool notify);

    int current_ = 0;
    bool moving_ = false;
    Vec2 from_, to_;
    float elapsed_ = 0, duration_ = 0;
    Vec2 dragStart_;
    int dragStartItem_ = 0;
};

}  // namespace eng
