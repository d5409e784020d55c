#pragma once
// Marks a "TryAnimal" zone: the crocodile skin a rewarded video lets the player try there.
#include "platform/core/Component.h"

class TryAnimalForVideo : public eng::Component {
  public:
    /// Crocodile number whose skin the video gives.
    int Id = 0;
};
