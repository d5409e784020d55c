#pragma once
// A police officer that runs to the player point until it is within 1 unit of the object
// tagged "Enemy"; re-aimed every 0.2 s of game time.
#include "platform/core/Component.h"

class PoliceCatchManager : public eng::Component {
  public:
    eng::Ref<eng::GameObject> enemy;   ///< found by the tag "Enemy"
    eng::Ref<eng::GameObject> player;  ///< found by the tag "PlayerPoint"
    bool isCatch = false;
    float distance = 0;

    void Start() override;

  private:
    eng::Routine Chase();
};
