#pragma once
// The level-complete panel's own component. Each time the panel becomes active it ends play:
// the world camera goes off, the level-complete sound plays and the player object is switched
// off, so nothing of the level (hunger, damage, input) can reach the crocodile again.
// The coin screen, the level unlock, the elapsed time and the Next / Replay / Home buttons
// come with the level-complete rewards.
#include "platform/core/Component.h"

class LevelCompleteScript : public eng::Component {
  public:
    /// The panel component of the current scene, or null.
    static LevelCompleteScript* instance();

    eng::Ref<eng::GameObject> camera;  ///< carries the world camera switched off on showing

    static constexpr float kCompleteSoundVolume = 0.3f;

    void Awake() override;
    void OnEnable() override;
};
