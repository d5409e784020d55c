#pragma once
// Turns its object about the vertical by a curve: each frame the yaw grows by curve(time) x
// `speed` degrees (a beacon, a swinging sign).
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Component.h"

class Rotator : public eng::Component {
  public:
    eng::AnimationCurve curve;
    float speed = 0;
    float time = 0;  ///< seconds since it started

    void Update() override;
};
