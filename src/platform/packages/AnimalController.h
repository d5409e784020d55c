#pragma once
// The animal locomotion package: a four-legged character that walks and runs (two gaits plus
// a stamina-limited sprint), turns, falls under gravity and snaps to the ground found by a
// raycast, swims in water volumes, jumps, attacks with bite volumes, performs actions (drink,
// eat, lie down, ...) and takes damage down to death.
//
// Each frame (Update, game time) it reads its AnimalInput when it has one, then moves. The
// object should carry a kinematic Rigidbody and a solid collider, so that its bite volumes
// (AttackTrigger children) and action zones hear contacts; moves are written to the
// Transform. With an Animator (here or below) it drives these parameters when they exist:
//   floats "Speed" (m/s), "Vertical", "Horizontal"; ints "Gait" (0 walk, 1 run), "AttackID",
//   "ActionID"; bools "Grounded", "Swim", "Death"; triggers "Attack", "Action", "Jump",
//   "Damaged".
// and answers these animation events (see AnimalAnimatorFactory):
//   "AttackTriggerOn" / "AttackTriggerOff" (int parameter: bite volume index, 0 = all),
//   "AttackEnd", "ActionEnd".
//
// Extension: derive to add behaviour. Hooks: ResolveAttackId / ResolveActionId (rewrite
// animation identifiers),
// Damage (the damage handler: call the base or replace it), OnLifeChanged, OnHurt, OnDeath.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/packages/Damageable.h"
#include "platform/ui/Event.h"

namespace eng {

class Animator;
class AnimalInput;
class ActionZone;
class AttackTrigger;
class WaterVolume;

class AnimalController : public Component, public IDamageable {
  public:
    enum class Gait { Walk, Run };

    // --- movement (metres, seconds, degrees) ---
    float walkSpeed = 2.0f;
    float runSpeed = 5.0f;
    /// Speed factor while the sprint input is held and stamina lasts.
    float sprintMultiplier = 1.5f;
    float swimSpeed = 2.5f;
    /// Degrees per second.
    float turnSpeed = 240.0f;
    float swimTurnSpeed = 150.0f;
    /// m/s^2 towards the wanted speed.
    float acceleration = 12.0f;
    /// Steering relative to `cameraTransform` (the stick points where to go); else h turns
    /// and v moves forward and back.
    bool cameraRelative = true;
    Ref<Transform> cameraTransform;
    /// Moves forward as if the vertical input were 1.
    bool alwaysForward = false;

    // --- ground and gravity ---
    float gravity = 20.0f;
    /// The ground ray starts this far above the pivot (the feet)...
    float groundCheckHeight = 0.6f;
    /// ...and snaps to ground found up to this far below the feet.
    float groundSnapDistance = 0.4f;
    uint32_t groundLayers = ~0u;
    float jumpSpeed = 6.0f;
    /// Horizontal radius kept clear of obstacles ahead.
    float bodyRadius = 0.5f;
    float obstacleCheckHeight = 0.5f;
    /// Surfaces whose normal has at least this up component are walked up, not avoided.
    float walkableNormalY = 0.6f;

    // --- water ---
    /// Water at least this deep over the feet makes the animal swim.
    float swimDepth = 0.7f;
    /// While swimming the feet float this far below the surface.
    float swimFloatDepth = 0.5f;

    // --- vitals ---
    float life = 100.0f;  ///< 100 is full health
    float maxLife = 100.0f;
    /// Subtracted from every hit.
    float defense = 0.0f;
    /// What a bite deals, times the bite volume's multiplier.
    float attackStrength = 10.0f;
    /// Seconds of the hurt reaction; further hits are ignored meanwhile.
    float damageDelay = 0.5f;
    /// Seconds after a hit during which further hits are ignored.
    float immunityTime = 0.5f;

    // --- stamina: spent by the sprint (and the run gait with runDrainsStamina) ---
    bool useStamina = true;
    float stamina = 100.0f;
    float maxStamina = 100.0f;
    float staminaDrain = 15.0f;  ///< per second of sprinting
    float staminaRegen = 10.0f;  ///< per second otherwise
    /// The run gait spends stamina too, and falls back to walking when it is used up.
    bool runDrainsStamina = false;

    // --- attacks and actions ---
    /// A random attack picks an identifier in [1, attackCount].
    int attackCount = 3;
    /// Seconds after which an attack or action ends even without its end event.
    float maxAttackTime = 2.0f;
    float maxActionTime = 4.0f;

    Event<float> onDamaged;  ///< damage after defense, before life is reduced
    Event<> onDeath;         ///< once
    Event<int> onAttack;     ///< attack identifier, as it starts
    Event<int> onAction;     ///< action identifier, as it starts
    Event<> onSwimStart;
    Event<> onSwimEnd;
    Event<> onJump;
    Event<> onExhausted;  ///< stamina ran out
    /// Every `strideLength` metres walked on the ground while footstepEffects is on.
    Event<> onFootstep;
    bool footstepEffects = true;
    float strideLength = 1.2f;

    // --- inputs (an AnimalInput sets them every frame) ---
    /// Stick axes, each -1..1.
    void SetMovement(float horizontal, float vertical);
    void SetSprint(bool held) { sprintHeld_ = held; }
    Gait gait() const { return gait_; }
    void SetGait(Gait g) { gait_ = g; }
    void Jump() { jumpRequested_ = true; }
    /// Starts attack `id` (-1: a random one), or queues it while an attack runs.
    void SetAttack(int id);
    /// Drops a queued attack (the attack input was released).
    void ReleaseAttack() { queuedAttack_ = 0; }
    /// Starts action `id` unless busy or dead.
    void SetAction(int id);
    /// Uses the action zone the animal stands in; false when there is none.
    bool UseActionZone();
    /// Puts the animal on the ground below (or above) it, searching `searchHeight` metres up
    /// and down; false when there is no ground there.
    bool SnapToGround(float searchHeight = 50.0f);

    // --- state ---
    bool death() const { return dead_; }
    bool IsDead() const override { return dead_; }
    bool swimming() const { return swimming_; }
    bool grounded() const { return grounded_; }
    bool attacking() const { return attackId_ != 0; }
    bool acting() const { return actionId_ != 0; }
    int currentAction() const { return actionId_; }
    bool hurt() const { return hurtTimer_ > 0; }
    bool immune() const { return immuneTimer_ > 0; }
    bool sprinting() const { return sprinting_; }
    /// Forward speed, m/s.
    float speed() const { return speed_; }
    ActionZone* actionZone() const;

    // --- damage ---
    /// The damage handler. Ignored while dead, hurt or immune; otherwise the hit less
    /// `defense` is taken from life, then the hurt reaction or death follows.
    virtual void Damage(float amount, Vec3 direction);
    void ReceiveDamage(const DamageInfo& hit) override { Damage(hit.amount, hit.direction); }
    /// Sets the death flag (animator "Death", onDeath once) whatever the life.
    void Kill();

    // --- bite volumes ---
    /// Opens or closes the bite volumes of `index` (0: all).
    void SetAttackTriggers(int index, bool open);
    void RegisterAttackTrigger(AttackTrigger& t);
    std::vector<AttackTrigger*> attackTriggers() const;

    // --- used by the package's zones ---
    void EnterActionZone(ActionZone& zone);
    void ExitActionZone(const ActionZone& zone);

    void Awake() override;
    void Start() override;
    void Update() override;
    ProfileGroup profileGroup() const override { return ProfileGroup::Locomotion; }
    void OnDisable() override;

  protected:
    /// Rewrites an attack identifier (asked for, or drawn for a random attack) before it
    /// runs; the base returns it unchanged.
    virtual int ResolveAttackId(int id) { return id; }
    /// The same for action identifiers.
    virtual int ResolveActionId(int id) { return id; }
    /// Life changed by a hit (already reduced).
    virtual void OnLifeChanged() {}
    /// The hurt reaction starts (the animal survived a hit).
    virtual void OnHurt(Vec3 /*direction*/) {}
    /// The death flag was just set.
    virtual void OnDeath() {}

    Animator* animator() const;

  private:
    // Movement (AnimalController.cpp).
    void Move(float dt);
    Vec3 Steer(float dt, float* forwardAmount);
    Vec3 AvoidObstacles(Vec3 displacement) const;
    bool FindGround(Vec3 feet, float below, float* groundY, Vec3* normal = nullptr) const;
    void UpdateWater(Vec3& pos, float dt);
    void UpdateVertical(Vec3& pos, float dt);
    void UpdateStamina(float dt, bool spending);
    void UpdateFootsteps(float distance);
    void WriteAnimator() const;
    bool IsOwnCollider(const class Collider* c) const;

    // Attacks, actions and damage (AnimalController_Combat.cpp).
    /// Finds the animator (here or below) and binds its events, once per animator.
    void BindAnimationEvents();
    void StartAttack(int id);
    void EndAttack();
    void EndAction();
    void UpdateTimers(float dt);
    void SetTrigger(const char* name) const;

    Ref<AnimalInput> inputComponent_;
    Ref<Animator> animator_;
    std::vector<Ref<AttackTrigger>> triggers_;
    Ref<ActionZone> zone_;
    Ref<WaterVolume> water_;

    Vec2 input_;
    bool sprintHeld_ = false;
    bool sprinting_ = false;
    bool jumpRequested_ = false;
    Gait gait_ = Gait::Walk;
    float speed_ = 0;
    float verticalSpeed_ = 0;
    bool grounded_ = false;
    Vec3 groundNormal_ = Vec3::Up();
    float strideTravelled_ = 0;
    bool swimming_ = false;

    bool dead_ = false;
    float hurtTimer_ = 0;
    float immuneTimer_ = 0;
    int attackId_ = 0;
    int queuedAttack_ = 0;
    float attackTimer_ = 0;
    int actionId_ = 0;
    float actionTimer_ = 0;
};

}  // namespace eng
