#pragma once
// On a boat's parent: when the boat is wrecked the person on board turns into a swimmer.
#include "platform/core/Component.h"

class InstiateSwimingMan : public eng::Component {
  public:
    eng::Ref<eng::GameObject> dummyMan;     ///< the person shown on board
    eng::Ref<eng::GameObject> SwimmimgMan;  ///< the swimmer released into the water

    /// Hides the person on board and releases the swimmer 0.5 s later.
    void SwimingManStart();
    /// Shows the swimmer beside the wreck and removes this placeholder 1 s later.
    void EnableSwimingMan();
};
