#pragma once
// The hint drawer's button: each press opens or closes the drawer through the bool "Open" of
// its animation controller.
#include "platform/core/Component.h"

namespace eng {
class Animator;
}

class HintManger : public eng::Component {
  public:
    bool isOpen = false;
    eng::Ref<eng::GameObject> ObjectAnimator;  ///< carries the drawer's Animator

    void ButtonClick();
};
