#pragma once
#include "platform/core/Component.h"

class RestartButton : public eng::Component {
  public:
    /// Reloads the scene that is loaded now.
    void RestartGame();
};
