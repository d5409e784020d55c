#pragma once
// A turntable: one full turn about its local vertical every 2 s of game time, from the
// rotation it had when it was switched on, over and over.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class DogRotationLevlScript : public eng::Component {
  public:
    static constexpr float kTurnSeconds = 2;

    void OnEnable() override;
    void Update() override;

  private:
    eng::Quat start_;
    float elapsed_ = 0;
};
