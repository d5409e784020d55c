#pragma once
// An on/off switch. Its graphic (the check mark) is enabled exactly while it is on.
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    /// Called with the new state whenever it changes (not by SetIsOnWithoutNotify).
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* g);

    /// What a real click does: flips the state when active, enabled and interactable.
    /// Returns whether it acted.
    bool Click();

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;

  private:
    void Set(bool on, bool notify);
    void ShowState();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace eng
