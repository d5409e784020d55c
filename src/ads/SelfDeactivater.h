#pragma once
// Switches its object off `delay` wall-clock seconds after it becomes active.
#include "platform/core/Component.h"

class SelfDeactivater : public eng::Component {
  public:
    float delay = 1;
    void OnEnable() override;
};
