/*
 * Set stores the state and updates the graphic before it tells listeners, so they find both
 * already current, and it tells them only if the value changed. Enabling the toggle shows the
 * stored state again.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace eng {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowState();
}

void Toggle::Set(bool on, bool notify) {
    bool before = isOn_;
    isOn_ = on;
    ShowState();
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

bool Toggle::Click() {
    if (!IsActive() || !IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::OnPointerClick(PointerEventData&) {
    Click();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

}  // namespace eng
