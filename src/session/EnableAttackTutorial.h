#pragma once
// The attack hint of mission level 2: shown exactly while the crocodile is within
// kHintDistance of this object. In any other mode or level it switches itself off.
#include "platform/core/Component.h"

class EnableAttackTutorial : public eng::Component {
  public:
    static constexpr float kHintDistance = 10;  ///< metres
    void Update() override;
};
