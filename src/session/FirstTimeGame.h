#pragma once
// A first-play highlight on a control: while the first-game flag is 0 its own image (the
// highlight), its first child (a pointing hand) and ChildObject show whenever it becomes
// active; afterwards they stay hidden.
#include "platform/core/Component.h"

class FirstTimeGame : public eng::Component {
  public:
    eng::Ref<eng::GameObject> ChildObject;  ///< optional
    void OnEnable() override;
};
