#pragma once
// Hides the MREC when it starts and each time its object becomes active.
#include "platform/core/Component.h"

class HideRect : public eng::Component {
  public:
    void Start() override;
    void OnEnable() override;
};
