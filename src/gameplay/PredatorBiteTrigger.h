#pragma once
// A bite volume on the crocodile's jaw: the package's attack trigger with the game's bite.
// Open only during bite animations; what enters is killed and eaten, blown up, or hit.
// Bite failures are reported as analytics error events and never stop the later steps.
#include <string>

#include "platform/packages/AttackTrigger.h"

class StartElesticAttack;
namespace eng {
class AIAgent;
}

class PredatorBiteTrigger : public eng::AttackTrigger {
  public:
    std::string Explodetag = "Exploder";
    std::string ExplodeBoattag = "ExploderBoat";
    std::string EatAbleAnimal = "EatAbleAnimal";
    std::string NotEatAbleAnimal = "NotEatAble";
    /// Seconds of wall-clock time until an eaten victim is removed; set by the bite.
    float destroyTime = 2.3f;

    static constexpr float kDestructionRadiusFactor = 1.5f;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    /// Shows one random praise of the HUD; hidden again 1.5 s later.
    void OnItNow();
    void OFFItNow();
    /// Chewing ends: the crocodile's "LongBite" flag off.
    void MakeAnimationFalse();
    /// Breaks `victim` when it carries one of the two explodable tags: a boat lets its
    /// swimmer go, and in destruction mode the prop's points count.
    static void ExplodeProp(eng::GameObject& victim, const std::string& explodeTag,
                            const std::string& boatTag);

  private:
    // The victim (PredatorBiteTrigger_Victims.cpp).
    void BiteVictim(eng::GameObject& victim);
    void BiteAiVictim(eng::GameObject& victim, eng::AIAgent& ai);
    void CheckAnimalVictory(eng::GameObject& victim);
    void BiteScriptedVictim(eng::GameObject& victim);
    std::string ScriptedVictimFailure(eng::GameObject& victim);
    /// Starts the camera's victory orbit and the crocodile's celebration; the failure if the
    /// camera cannot be found.
    std::string StartVictory();

    // Explosions and food (PredatorBiteTrigger.cpp).
    void Explode(eng::GameObject& victim);
    void Eat(eng::GameObject& victim);
    bool FoodVictory(const std::string& tag) const;
    void SetChewing(bool on) const;

    StartElesticAttack* predator() const;
};
