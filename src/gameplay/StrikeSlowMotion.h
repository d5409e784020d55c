#pragma once
// The package's slow motion with the game's request flag: a strike sets `startSlowMo`, and
// the next frame toggles between normal speed and the slowed time scale.
#include "platform/packages/SlowMotion.h"

class StrikeSlowMotion : public eng::SlowMotion {
  public:
    /// Set to toggle; cleared when a slow-down starts or a restore has finished.
    bool startSlowMo = false;

  protected:
    bool ToggleRequested() override;
    void OnChangeFinished(Phase finished) override;
};
