#pragma once
// The damage volume an ability's effect carries (a trigger collider on the same object). A
// character that enters it is eaten by the crocodile and damaged by the kind of volume: snow
// hits once (its collider goes with the first hit), venom hard, fire and fireball by the
// scene's range; explodable props break. While a character stays inside, it is hurt again
// about once a second.
#include <string>

#include "platform/core/Component.h"

namespace eng {
class AIAgent;
class Collider;
}  // namespace eng

class AutoAttackTrigger : public eng::Component {
  public:
    int minDamage = 25;  ///< [minDamage, maxDamage) for fire and fireball hits
    int maxDamage = 15;
    bool isSnowAttack = false;
    bool isFireRockAttack = false;  ///< the fireball
    bool isVenomAttack = false;
    bool IsFireAttack = false;
    std::string Explodetag = "Exploder";
    std::string ExplodeBoattag = "ExploderBoat";
    bool setTrigger = false;  ///< a repeating hit waits for its 1 s pause

    static constexpr int kHeavyDamageMin = 150;  ///< snow and venom: 150..151
    static constexpr int kHeavyDamageMax = 152;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void SetTriggerFalse();

  private:
    /// The touched character's AI when it may be hurt (no pet, nor a pet's part); else null.
    static eng::AIAgent* Victim(eng::GameObject& touched);
    int RangeDamage() const;
    int EnterDamage() const;
    static void Eat(eng::GameObject& victim);

    bool snowSpent_ = false;
};
