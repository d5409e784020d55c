#pragma once
// Keeps its object over the player: at (player x + cameraDistance, cameraHeight, player z).
// Carries what floats above the crocodile (the pointer arrows).
#include "platform/core/Component.h"

class follow_player : public eng::Component {
  public:
    eng::Ref<eng::GameObject> player;
    float cameraHeight = 10;   ///< metres, world height
    float cameraDistance = 5;  ///< metres along x

    void Update() override;
};
