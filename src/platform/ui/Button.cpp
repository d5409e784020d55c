/*
 * Pointer clicks go through Click, so both share its active and interactable checks.
 */
#include "platform/ui/Button.h"

namespace eng {

bool Button::Click() {
    if (!IsActive() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace eng
