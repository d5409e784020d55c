#pragma once
// The other way out of the splash: straight to the menu through the loading screen.
#include "platform/core/Component.h"

class SceneSwitch_Vesk : public eng::Component {
  public:
    /// Loads build position 1 at once, without the loading screen.
    void Switch();
    void Start() override;
};
