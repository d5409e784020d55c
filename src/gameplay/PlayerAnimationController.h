#pragma once
// Plays a numbered animation of a scripted character: its animator's "param" = the number.
#include "platform/core/Component.h"

class PlayerAnimationController : public eng::Component {
  public:
    void PlayAnimation(int animValue);
};
