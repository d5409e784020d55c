#pragma once
// The game's own behaviour on the player's crocodile: accessories, what touching things
// does (food makes it bite, coins pay, zones offer videos), eating a victim held at the bite
// point of its kind, healing, and the stages of the strike on a chosen victim that the attack
// animations call by name (StartElesticAttack_Strike.cpp).
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

namespace eng {
class Animation;
class AnimalController;
}  // namespace eng
class AIShowForAttack;
class PredatorInput;
class StrikeSlowMotion;

class StartElesticAttack : public eng::Component {
  public:
    /// Victim of the strike, chosen with a target button.
    eng::Ref<eng::Transform> Target;
    // Bite points on the jaw: where a victim of each kind is held.
    eng::Ref<eng::Transform> position, humanPosition, Rabbits, Dogbite, swamingMan, GoatBite,
        fishBite, wolfBite, grolliabite, hyenaBite;
    std::vector<eng::AudioClipPtr> jumpSound;
    eng::AudioClipPtr dieSound, Injured;
    eng::Ref<eng::GameObject> bloodEffect;
    /// Offers a rewarded video to try another crocodile skin.
    eng::Ref<eng::GameObject> VideoButton;
    eng::Ref<eng::GameObject> swimPartical;
    eng::Ref<eng::GameObject> coinEffect;
    eng::Ref<eng::GameObject> CompleteEffect;
    eng::Ref<eng::Animation> scaleUpAnim;
    std::string Explodetag = "Exploder";
    std::string ExplodeBoattag = "ExploderBoat";
    std::string EatAbleTag = "EatAble";
    std::string HealthIncrease = "HealthIncrease";
    std::string EatAbleAnimal = "EatAbleAnimal";
    /// Food is in contact: attack now (a 0.2 s pulse per contact).
    bool isAttackEatAble = false;
    eng::Ref<eng::GameObject> dummyTarget;  ///< the last food that touched the crocodile
    std::vector<eng::Ref<eng::GameObject>> glasses, neckBands;  ///< entry k-1 = accessory k
    eng::Ref<eng::Transform> transformNew;                      ///< the victim being eaten

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    // --- eating (StartElesticAttack_Eating.cpp) ---
    /// Eats `NewTarget` (the last food contact when null). Returns what went wrong (a bite
    /// point the victim needs is not set, no victim), empty on success.
    std::string EatAbleObjects(eng::Transform* NewTarget = nullptr);
    /// Life gain while below 100 (no upper clamp).
    void IncreaseHealth(int amount);
    /// Free mode: the quests and experience that eating a creature earns.
    void CheckQuestAndExp(AIShowForAttack& enemy);
    /// After 1 s of wall-clock time: the celebration effect and animation.
    void EnableEffect();

    // --- small operations, mostly animation bindings ---
    void MakeFalse();
    /// Chewing ends; the eaten victim is removed 0.5 s later.
    void MakeAnimationFalse();
    /// Swim wake: `speed` x 100 particles at most, shown while `isActive`.
    void swimSpeed(float speed, bool isActive);
    void PlayJumpSound();
    void PlayDieSound();
    void PlayInjuredSound();
    void WatchVideo();
    void MakeItDisable();
    /// The target button's call; the strike itself is driven by the attack animation.
    void StartAttack() {}

    // --- the strike (StartElesticAttack_Strike.cpp) ---
    /// The blow: slow motion, 100 damage to Target, then held in the jaw or dropped.
    void EndSlowMo();
    void MakeItDeath();
    void ResetInPuts();
    /// The chewing cycle: five bites a second apart, then the body goes.
    eng::Routine AttackingChange();
    void ThrowOnGround();
    void StartKinamatic();
    void ThrowOnGroundNewTarget();
    void StartKinamaticNewTarget();

    static constexpr int kChews = 5;
    static constexpr int kCoinValue = 50;  ///< a "coin" touched by the crocodile

    // --- abilities (StartElesticAttack_Abilities.cpp) ---
    /// Ability numbers: the index of the stored charges and of the session's counters.
    enum Ability { kFire = 0, kSnow = 1, kFireBall = 2, kVenom = 3, kAirFire = 4, kAbilities = 5 };
    eng::Ref<eng::GameObject> FireEffect, AirFireEffect, VenomEffect;  ///< carry damage volumes
    eng::Template snowEffect;  ///< created per use at SnowEffectOffSet
    eng::Ref<eng::Transform> SnowEffectOffSet;
    eng::Ref<eng::GameObject> NewSnowEffect;  ///< the snow effect alive now
    eng::Template FireBall;                   ///< created per use at positionFireBall
    eng::Ref<eng::GameObject> positionFireBall;
    eng::Ref<eng::GameObject> NewFireBall;  ///< the last fireball created
    eng::Ref<eng::Animation> eatingAnim;    ///< played by the X-ray view
    eng::AudioClipPtr fireSound, snowSound, fireBallSound, venomSound, airFireSound, xraySound;
    bool isFireEffect = false, isAirFireEffect = false, isVenomEffect = false, isSnowEffect = false,
         isFireBallEffect = false;  ///< the gauge is running
    bool increaseInFire = false, increaseInAirFire = false, increaseInvenom = false,
         IncreaseSnow = false, IncreaseFireBall = false;  ///< refilling (false: draining)
    float timeValue = 1, AirFiretimeValue = 1, venomTimeValue = 1, SnowtimeValue = 1,
          timeFireBallValue = 1;  ///< gauges of fire, air fire, venom, snow, fireball (0..1)

    /// Begin the ability, or with no charges left ask for its rewarded video.
    void PlayFireEffect();
    void PlaySnowEffect();
    void FireBallEffect();
    void PlayVenomEffect();
    void PlayAirFireEffect();
    /// Shows the stored charges of ability `value` (0 when negative) on its counter.
    void UpdateAbilityCount(int value);
    /// Advances every running gauge by the frame's game time.
    void StepAbilityGauges();
    /// The X-ray view: the camera orbits, the X-ray camera shows, the crocodile turns
    /// see-through.
    void EnableXray();

    PredatorInput* input() const;
    eng::AnimalController* animal() const;

  private:
    // Abilities.
    struct AbilitySlot;
    static const AbilitySlot& SlotOf(int n);
    void StartAbility(int n);
    void BeginEffect(int n);
    void EndEffect(int n);
    eng::Routine LaunchFireBall();
    void PlayAbilitySound(const eng::AudioClipPtr& clip);

    void CreditScriptedVictim(eng::GameObject& victim);
    bool FirstReportThisStep(const eng::Collider& other);
    void ShowAccessory(const std::vector<eng::Ref<eng::GameObject>>& models, int selected);
    void FoodContact(eng::GameObject* food);
    void ExplodableContact(eng::GameObject& other);
    void CoinContact(eng::GameObject& coin);
    void TryAnimalContact(eng::GameObject& zone);

    // Eating.
    struct BitePoint {
        const eng::Ref<eng::Transform>* point;
        const char* name;
        bool copyScale = false;
        int health = 0;
        bool questAndExp = false;
    };
    BitePoint EatingBitePoint(const AIShowForAttack* kind) const;
    BitePoint StrikeBitePoint(const AIShowForAttack* kind) const;
    std::string Hold(eng::Transform& victim, const BitePoint& bp);
    void EatHealingFood(eng::Transform& victim, AIShowForAttack& kind);
    bool IsEdibleTag(const std::string& tag) const;

    // Strike.
    StrikeSlowMotion* slowMotion();
    void SetFalling(eng::Transform* body, bool falling);

    eng::Ref<StrikeSlowMotion> slowMotion_;
    double reportedStep_ = -1;
    std::vector<eng::ObjectId> reportedThisStep_;
};
