#pragma once
// A target button: picks its victim as the crocodile's strike target. On level 2, before the
// tutorial is done, a pointing hand shows it.
#include "platform/core/Component.h"

class ChangeCanvasGroup : public eng::Component {
  public:
    eng::Ref<eng::GameObject> AiPlayer;  ///< the victim this button selects
    eng::Ref<eng::GameObject> hand;      ///< pointing-hand hint

    void Start() override;
    /// Makes AiPlayer the strike target and hides every on-screen marker.
    void ButtonSetTarget();
};
