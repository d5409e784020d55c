#pragma once
// The fall-off trigger under a level: a body of the watched layer that hits it fails the level.
#include "platform/core/Component.h"

class PropsTrigger : public eng::Component {
  public:
    /// Layer number (not a bit mask) of the bodies that fail the level.
    int layermask = 0;

    static constexpr const char* kFallFailText = "Drive carefully Dont Let Crocodile fall down.";

    void OnCollisionEnter(const eng::Collision& collision) override;
};
