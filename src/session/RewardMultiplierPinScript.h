#pragma once
// The swinging pin of the coin screen: its animation calls MultiplierAmount with the
// multiplier of each zone it passes, which becomes the offered multiplied reward.
#include "platform/core/Component.h"

class RewardMultiplierPinScript : public eng::Component {
  public:
    /// The pin entered a zone of multiplier `i`.
    void MultiplierAmount(int i);
};
