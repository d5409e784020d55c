#pragma once
// Asks the consent SDK whether a consent form must be shown, shows it, and turns the stored
// purpose-consent string into the analytics and attribution consent settings.
#include <string>

#include "platform/core/Component.h"

namespace eng {
class ConsentForm;
}

class UmpManager : public eng::Component {
  public:
    /// Hashed id of the test device that sees the debug geography.
    std::string testId = "0123456789ABCDEF0123456789ABCDEF";
    /// '1' personalised adverts allowed, '0' only non-personalised, NUL neither.
    char ispersonlizd = '\0';

    /// Deletes every stored key and reloads the current scene (for a control).
    void Restart();

    void Start() override;

    /// What a purpose string means: '1' (purposes 1-4, 7, 9, 10 granted), '0' (1, 2, 7, 9, 10
    /// granted), or `previous` otherwise.
    static char Personalisation(const std::string& purposes, char previous);

  private:
    void LoadForm();
    void OnDismissed();
    eng::ConsentForm* form_ = nullptr;
};
