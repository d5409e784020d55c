#pragma once
// A push button: onClick runs when a press on it is released over it.
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    /// What a real click does: runs onClick when the button is active in the hierarchy,
    /// enabled and interactable. Returns whether it ran.
    bool Click();

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace eng
