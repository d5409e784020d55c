#pragma once
// A control kept out of mission level 1, where the new player only learns to move and eat.
#include "platform/core/Component.h"

class TutorialHidebutton : public eng::Component {
  public:
    void Start() override;
};
