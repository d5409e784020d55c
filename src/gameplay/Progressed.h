#pragma once
// Checkpoint trigger of a mission level: the first entry of an object tagged `tagGame`
// reports the objective reached, hides `Camera` and shows `ParticalVfx` half a second later.
#include <string>

#include "platform/core/Component.h"

class Progressed : public eng::Component {
  public:
    eng::Ref<eng::GameObject> Camera;       ///< hidden when reached (optional)
    eng::Ref<eng::GameObject> ParticalVfx;  ///< shown 0.5 s after reached (optional)
    std::string tagGame = "Player";
    bool firsttime = true;

    void OnTriggerEnter(eng::Collider& other) override;

  private:
    void ShowVfx();
};
