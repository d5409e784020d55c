#pragma once
// The NPC AI package: a character on the navigation mesh (it needs a NavMeshAgent on its
// object) that wanders between random points of the mesh and reacts to a target (the player)
// that comes within `detectionRadius`: timid characters flee, aggressive ones chase it and,
// within `attackRange`, hurt its IDamageable every `attackCooldown` seconds. Passive ones only
// wander. Decisions are taken every `thinkInterval` seconds (staggered between agents).
//
// Health: Damage() lowers `health`, shows the health bar and a combat number; at 0 the agent
// dies: it stops, onDeath fires and the death routine starts.
//
// Extension: derive and override DeathRoutine (the default waits `removeDelay` seconds and
// destroys the object), OnDeath, or Attack (what a hit does to the victim).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/packages/Damageable.h"
#include "platform/ui/Event.h"

namespace eng {

class AIHealthBar;
class Animator;
class CombatText;
class NavMeshAgent;

class AIAgent : public Component, public IDamageable {
  public:
    enum class Temper { Passive, Timid, Aggressive };
    enum class State { Idle, Wander, Flee, Chase, Attack, Dead };

    Temper temper = Temper::Timid;
    /// What it reacts to; found by `targetTag` when not set.
    Ref<Transform> target;
    std::string targetTag = "Player";

    float health = 100.0f;
    float maxHealth = 100.0f;

    // --- movement (metres, m/s, seconds) ---
    float wanderRadius = 10.0f;
    float wanderSpeed = 1.5f;
    float runSpeed = 4.0f;
    float minPause = 1.0f;  ///< rest between wander legs
    float maxPause = 3.0f;
    float fleeDistance = 10.0f;

    // --- senses and attack ---
    float detectionRadius = 10.0f;
    /// It gives up a chase or flight beyond detectionRadius times this.
    float loseInterestFactor = 1.5f;
    float attackRange = 1.8f;
    float attackCooldown = 1.5f;
    float attackDamage = 10.0f;
    float thinkInterval = 0.25f;

    // --- display ---
    Ref<AIHealthBar> healthBar;
    Ref<CombatText> combatText;
    bool showCombatText = true;
    /// Seconds the default death routine waits before the object is destroyed.
    float removeDelay = 5.0f;

    Event<float> onDamaged;  ///< damage taken
    Event<> onDeath;         ///< once
    Event<> onAttack;        ///< a hit was dealt to the target

    State state() const { return state_; }
    bool dead() const { return state_ == State::Dead; }
    bool IsDead() const override { return dead(); }

    /// Takes `amount` off health (ignored once dead); 0 or less kills.
    void Damage(float amount);
    void ReceiveDamage(const DamageInfo& hit) override { Damage(hit.amount); }

    void Awake() override;
    void Start() override;
    void Update() override;
    ProfileGroup profileGroup() const override { return ProfileGroup::AI; }

  protected:
    virtual Routine DeathRoutine();
    virtual void OnDeath() {}
    virtual void Attack(IDamageable& victim, Transform& victimTransform);

    NavMeshAgent* agent() const;
    Animator* animator() const;
    Transform* Target();

  private:
    void Think();
    void Wander(bool targetNear);
    void Flee(Transform& from);
    void Chase(Transform& t, float distance);
    void Go(Vec3 where, float speed, State s);
    void Die();
    void WriteAnimator() const;

    State state_ = State::Idle;
    float thinkTimer_ = 0;
    float pauseLeft_ = 0;
    double lastAttack_ = -1e9;
    double lastTargetSearch_ = -1e9;
    Vec3 chasedAt_;
    Ref<Animator> animator_;
    mutable Ref<NavMeshAgent> agent_;  // the one agent() last found
};

}  // namespace eng
