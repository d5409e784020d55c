#pragma once
// Slow motion: a toggle request slows game time down to `targetTimeScale` or brings it back
// to 1, gradually, at a rate of 1.0 of time scale per `changeDuration` seconds of real time
// (so 1 -> 0.25 takes 0.15 s at the defaults, whatever the time scale). The physics step is
// scaled with the time scale, so bodies keep moving smoothly when slowed.
//
// A request toggles by the time scale found: exactly 1 starts slowing down, anything else
// starts restoring. While the game is paused (time scale 0) requests and changes wait.
//
// Extension: derive and override ToggleRequested() to add request sources (call the base to
// keep RequestToggle and the button), OnChangeStarted / OnChangeFinished to react.
#include <string>

#include "platform/core/Component.h"

namespace eng {

class SlowMotion : public Component {
  public:
    enum class Phase { Idle, SlowingDown, Restoring };

    float targetTimeScale = 0.25f;
    /// Real seconds for a change of 1.0 in the time scale.
    float changeDuration = 0.2f;
    /// The physics step at time scale 1.
    float baseFixedDeltaTime = 0.02f;
    /// Named input button that toggles; empty for none.
    std::string toggleButton;

    /// Asks for a toggle at the next Update.
    void RequestToggle() { requested_ = true; }
    Phase phase() const { return phase_; }

    void Update() override;

  protected:
    /// True when a toggle should happen this frame; the base consumes RequestToggle and
    /// reads the toggle button.
    virtual bool ToggleRequested();
    virtual void OnChangeStarted(Phase) {}
    /// Called once the time scale reached the target (slowed) or 1 (restored).
    virtual void OnChangeFinished(Phase) {}

  private:
    void Begin(Phase p);
    void StepChange(float realDelta);
    void SetScale(float s);

    Phase phase_ = Phase::Idle;
    bool requested_ = false;
};

}  // namespace eng
