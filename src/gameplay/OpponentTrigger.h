#pragma once
// A rival racer's contacts: crossing the "Finish" line stops its own stopwatch (once), and
// the boosts it takes vanish with a burst of their colour.
#include "platform/core/Component.h"

class OpponentTrigger : public eng::Component {
  public:
    eng::Ref<eng::GameObject> blueNos;    ///< effect played when a blue boost is taken
    eng::Ref<eng::GameObject> yellowNos;  ///< effect played when a yellow boost is taken
    bool IsOnce = true;

    void OnTriggerEnter(eng::Collider& other) override;

  private:
    static void Burst(const eng::Ref<eng::GameObject>& effect);
};
