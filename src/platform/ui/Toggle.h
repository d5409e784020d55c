#pragma once
// An on/off switch. Its graphic (the check mark) is enabled exactly while it is on. In a
// toggle group, turning one on turns the others off.
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    /// Called with the new state whenever it changes (not by SetIsOnWithoutNotify).
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.Get(); }
    /// Joins `g` (or leaves any group with null).
    void SetGroup(ToggleGroup* g);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    /// What a real click does: flips the state when active, enabled and interactable.
    /// Returns whether it acted.
    bool Click();

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

}  // namespace eng
