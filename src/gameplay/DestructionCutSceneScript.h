#pragma once
// The destruction cut scene: a character attacks and the props around it blow up, while the
// objects that would spoil the shot are hidden.
#include <vector>

#include "platform/core/Component.h"

namespace eng {
class Animator;
}

class DestructionCutSceneScript : public eng::Component {
  public:
    eng::Ref<eng::Animator> character;
    std::vector<eng::Ref<eng::GameObject>> explosionObjects;
    std::vector<eng::Ref<eng::GameObject>> thingsToTurnOff;

    void OnEnable() override;
    void OnDisable() override;
    /// The character attacks; the props explode 1 s of wall-clock time later.
    void ExplodeProps();
    void TurnOffCutScene();

  private:
    void ShowThings(bool on);
};
