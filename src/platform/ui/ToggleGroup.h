#pragma once
// Keeps at most one of its enabled toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "platform/core/Component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    /// The enabled member toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    /// Turns every member off, even when switching off is not allowed.
    void SetAllTogglesOff(bool notify = true);

    // Called by the toggles.
    void RegisterToggle(Toggle& t);
    void UnregisterToggle(Toggle& t);
    /// Turns every member but `t` off.
    void NotifyToggleOn(Toggle& t, bool notify);

  private:
    std::vector<Toggle*> Members() const;
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
