#pragma once
// A boat riding the waves: its height swings by `moveDis` about where it started and it rolls
// by 3 degrees, both at `waveSpeed` radians a second of game time.
#include "platform/core/Component.h"

class Boat : public eng::Component {
  public:
    float orgY = 0;  ///< taken at start
    float waveSpeed = 0;
    float moveDis = 0;

    void Start() override;
    void Update() override;
};
