#pragma once
// A loading panel that removes itself 0.3 s of game time after it becomes active.
#include "platform/core/Component.h"

class DestroyAdsLoadPannel : public eng::Component {
  public:
    void OnEnable() override;
};
