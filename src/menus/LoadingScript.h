#pragma once
// Hides its object `time` seconds of game time after it starts.
#include "platform/core/Component.h"

class LoadingScript : public eng::Component {
  public:
    float time = 0;

    /// Hides this component's object.
    void False();
    void Start() override;
};
