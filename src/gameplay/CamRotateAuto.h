#pragma once
// A slow orbit: `target` turns about the vertical by `speed` degrees a second and `camObj`
// follows its rotation smoothly (factor 10 x delta time).
#include "platform/core/Component.h"

class CamRotateAuto : public eng::Component {
  public:
    eng::Ref<eng::Transform> camObj;
    eng::Ref<eng::Transform> target;
    float speed = 0;  ///< degrees per second

    void Update() override;
};
