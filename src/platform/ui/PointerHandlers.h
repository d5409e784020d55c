#pragma once
// Interfaces a Component implements to hear the pointer. The event system finds the
// receiver by walking up from the topmost widget under the pointer to the first object with
// an enabled component of that interface, and calls every such component on that object.
//   enter / exit: the pointer comes over or leaves the object or one of its children (for a
//                 finger: while it is down)
//   down / up:    a press on the object; up goes to the object that got the down, wherever
//                 the pointer is released
//   click:        released over the same object that received the press, with no drag
//                 taking the press over
//   begin drag / drag / end drag: after the pointer moved past the drag threshold; when the
//                 drag receiver differs from the press receiver, the press is cancelled (up
//                 without click)
//   scroll:       the mouse wheel over the object
#include "platform/ui/PointerEventData.h"

namespace eng {

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace eng
