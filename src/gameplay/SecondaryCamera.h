#pragma once
// A 6-second cut-scene camera: when it appears, play runs (time scale 1) with the HUD (the
// first child of the object tagged "MainCanvas") hidden; after 6 s the HUD comes back and the
// camera switches itself off. Switched off sooner (its last waypoint, the level's end), it
// gives the HUD back all the same.
#include "platform/core/Component.h"

class SecondaryCamera : public eng::Component {
  public:
    static constexpr float kShotSeconds = 6;

    void Start() override;
    void OnDisable() override;

  private:
    eng::Routine Shot();
    void ShowHud();

    eng::Ref<eng::GameObject> hud_;  ///< the HUD while this camera keeps it hidden
};
