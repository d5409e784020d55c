#pragma once
// The splash: optionally wipes the profile, waits 3 s of game time, then loads the menu
// scene asynchronously, counting its progress in the splash text.
#include "platform/core/Component.h"

namespace eng {
class Text;
}

class SplashManager : public eng::Component {
  public:
    bool deletePrefs = false;
    eng::Ref<eng::Text> m_Text;

    /// Starts the menu load.
    void LoadButton();
    /// Waits a frame, loads build position 1 with activation held back until 90 %.
    eng::Routine LoadScene();

    void Start() override;

  private:
    eng::Routine Splash();
};
