#pragma once
// The one-time A/B assignment from the game-analytics remote values ("CheckInt"), kept in
// the profile ("ABTestingRecieved", "CheckInternet"); the connectivity check reads
// ButtonChoice.
#include "platform/core/Component.h"

class AdsIds_Vesk : public eng::Component {
  public:
    static AdsIds_Vesk* Instance();
    /// The A/B value for this run (1 until assigned).
    static int& ButtonChoice();

    void Awake() override;

  private:
    void OnRemoteConfigsUpdated();
};
