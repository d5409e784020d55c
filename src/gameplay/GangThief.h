#pragma once
// A gang member who freezes in his pose: `time` seconds after he appears his animator stops.
#include "platform/core/Component.h"

class GangThief : public eng::Component {
  public:
    float time = 1;  ///< seconds

    void Start() override;

  private:
    eng::Routine Freeze();
};
