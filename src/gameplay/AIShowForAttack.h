#pragma once
// On every creature or person the crocodile can eat: what kind it is (which bite point holds
// it, how much it heals) and what it is worth in experience.
#include <utility>

#include "platform/core/Component.h"

namespace eng {
class Renderer;
}

class AIShowForAttack : public eng::Component {
  public:
    /// Experience for eating or killing it in free mode (set from the kind there).
    int experienceAmount = 0;
    eng::Ref<eng::GameObject> hudShow;  ///< on-screen marker of this creature
    eng::Ref<eng::GameObject> effect;   ///< hidden when it is eaten as healing food
    eng::Ref<eng::Renderer> renderer;   ///< tested for visibility
    float attackingDistance = 12;

    // Kind flags.
    bool isHuman = false;
    bool isChicken = false;
    bool isRabbit = false;
    bool isDog = false;
    bool isSwimingMan = false;
    bool GoatBite = false;
    bool isFish = false;
    bool isWolf = false;
    bool isGrollia = false;
    bool isHyena = false;
    bool isDuck = false;
    bool isCrocodile = false;
    bool isDeer = false;
    bool isSheep = false;
    bool isZebra = false;

    /// True the first time only: a scripted victim's death is credited once, whether the bite
    /// or the strike kills it (the strike's jaw can bite the body it already holds).
    bool TakeKillCredit() { return !std::exchange(killCredited_, true); }

    /// Experience of the kind flags: the last matching row of the kind table wins; 0 for none.
    int ExperienceOfKind() const;

    void Start() override;
    /// Shows the marker for 20 s when the creature was drawn last frame.
    void ShowHudIfVisible();
    void OffIt();
    /// Destroys the creature `time` seconds of game time later.
    void DisaperAfterDead(int time);

  private:
    bool killCredited_ = false;
};
