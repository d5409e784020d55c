#pragma once
// Spins its object about the vertical at 100 degrees a second (pick-ups, signs).
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

class Rotate : public eng::Component {
  public:
    eng::Vec3 angle;  ///< Euler angles, degrees; taken from the object at start

    static constexpr float kDegreesPerSecond = 100;

    void Start() override;
    void Update() override;
};
