#pragma once
// Turns `camObj` about the vertical by the "Horizontal" axis x `speed` degrees a frame: the
// player looks around a shot with the stick.
#include "platform/core/Component.h"

class CamRotate : public eng::Component {
  public:
    eng::Ref<eng::Transform> camObj;
    float speed = 0;  ///< degrees per frame at full stick

    void Update() override;
};
