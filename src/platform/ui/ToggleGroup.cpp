/*
 * Holds references to its member toggles and turns them off together or around the one that was
 * switched on. Toggles are added and removed through the register calls, and the other methods
 * work on the list Members builds from those that still exist.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace eng {

// Returns a separate list, so a listener that registers or unregisters a toggle does not disturb a
// loop over it.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& r : toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Members())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff_;
    allowSwitchOff_ = true;  // else the last one would refuse
    for (Toggle* t : Members()) t->Set(false, notify);
    allowSwitchOff_ = keep;
}

void ToggleGroup::RegisterToggle(Toggle& t) {
    // Drops references to toggles that are gone before adding, and the search below keeps a toggle
    // from being listed twice.
    std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&t)) == toggles_.end())
        toggles_.emplace_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    for (Toggle* t : Members())
        if (t != &on && t->isOn()) {
            // State and graphic change before the event, so a listener sees this toggle already
            // off.
            t->isOn_ = false;
            t->ShowState();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

}  // namespace eng
