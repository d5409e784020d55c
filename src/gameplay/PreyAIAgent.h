#pragma once
// The NPC AI of the game's creatures: the package's agent with the game's death routine,
// which credits the kill by the creature's tag (objective in missions, points elsewhere),
// turns the body into an action zone, untags it and removes it after about 6 s.
#include "platform/packages/AIAgent.h"

class AIShowForAttack;

class PreyAIAgent : public eng::AIAgent {
  public:
    // Set by the death routine from the creature's tag.
    bool isAnimal = false;
    bool isHuman = false;
    bool notEnemy = false;

    static constexpr int kKillPoints = 100;
    static constexpr float kNotEatableRemoval = 4;

    /// Free mode: the quests and experience a kill earns.
    void CheckQuestAndExp(AIShowForAttack& enemy);

  protected:
    eng::Routine DeathRoutine() override;

  private:
    void HideHealthBar();
    void ClassifyByTag();
    void CreditDeath();
    void CreditMissionKill();
    void BecomeActionZone();
    void Silence();
};
