#pragma once
// Keeps a component on only while a gamepad is attached: on a desktop the play HUD is played
// with the mouse, so what hides the pointer may only act while a pad drives play.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class EnableWithGamepad : public eng::Component {
  public:
    eng::Ref<eng::Component> target;

    void Start() override { Follow(); }
    void Update() override { Follow(); }

  private:
    void Follow() const;
};
