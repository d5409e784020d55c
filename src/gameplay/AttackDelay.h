#pragma once
// The strike button's guard: in a mission it is there only from level 2 on (level 1 is about
// moving and eating), and after a press it rests for a second before it takes another.
#include "platform/core/Component.h"

namespace eng {
class Button;
}

class AttackDelay : public eng::Component {
  public:
    bool isAttacking = false;

    static constexpr float kRestSeconds = 1;

    void Start() override;
    /// The button was pressed: it rests unless it already does.
    void Press();
    /// The button takes presses again.
    void MakeActive();

  private:
    eng::Button* ButtonOf();
};
