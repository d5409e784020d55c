#pragma once
// Removes its object `DestroyTime` seconds of game time after it is switched on (effects).
#include "platform/core/Component.h"

class DestroyAfter : public eng::Component {
  public:
    float DestroyTime = 0;  ///< seconds

    void OnEnable() override;
};
