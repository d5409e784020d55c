/*
 * Runs a character as a state machine. Update() counts down a timer and calls Think(), which
 * weighs the target's distance, its life and the temper, then hands over to Wander(), Flee() or
 * Chase(). These steer the NavMeshAgent, mostly through Go(), and leave their result in state_,
 * which the next thought starts from. Damage() comes from outside that cycle and can end it: Die()
 * sets Dead, after which Update() and Damage() do nothing, and starts the coroutine that removes
 * the object.
 */
#include "platform/packages/AIAgent.h"

#include <cmath>
#include <limits>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/AIHealthBar.h"
#include "platform/packages/CombatText.h"

namespace eng {

namespace {
// Leaves height out, so (0,5,0) and (3,0,4) are 5 apart.
float FlatDistance(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
// A missing target is looked for at most this often (a tag search walks the scene).
constexpr double kTargetSearchInterval = 1.0;
}  // namespace

NavMeshAgent* AIAgent::agent() const {
    // GetComponent's answer, searched again only once the agent it gave is gone.
    NavMeshAgent* a = agent_.Get();
    // The reference can still resolve while its component waits to be destroyed, so that case is
    // searched again as well.
    if (a && !a->IsDestroyPending()) return a;
    a = GetComponent<NavMeshAgent>();
    agent_ = a;
    return a;
}
Animator* AIAgent::animator() const {
    return animator_.Get();
}

void AIAgent::Awake() {
    animator_ = gameObject().GetComponentInChildren<Animator>(true);
}

void AIAgent::Start() {
    // Staggered so that a crowd does not think all in the same frame.
    Random& rnd = App().random();
    thinkTimer_ = rnd.Range(0.0f, thinkInterval);
    pauseLeft_ = rnd.Range(0.0f, maxPause);
}

Transform* AIAgent::Target() {
    // A target that was set or found earlier is used without a search. After a failed search at
    // 10.0 s this returns null until 11.0 s, and Think() acts as if nobody were there.
    if (Transform* t = target.Get()) return t;
    double now = App().time().time;
    if (targetTag.empty() || now - lastTargetSearch_ < kTargetSearchInterval) return nullptr;
    lastTargetSearch_ = now;
    if (GameObject* go = GameObject::FindWithTag(targetTag)) target = &go->transform();
    return target.Get();
}

void AIAgent::Update() {
    if (dead()) return;
    float dt = App().time().deltaTime();
    pauseLeft_ -= dt;
    thinkTimer_ -= dt;
    if (thinkTimer_ <= 0) {
        // Adding the interval keeps the average rate: -0.05 becomes 0.20 with an interval of 0.25.
        // After a long frame, -0.60 would still be -0.35, so the timer restarts at 0.25 and the
        // missed thoughts are dropped.
        thinkTimer_ += thinkInterval;
        if (thinkTimer_ <= 0) thinkTimer_ = thinkInterval;
        Think();
    }
    WriteAnimator();
}

void AIAgent::Think() {
    Transform* t = Target();
    float d = t ? FlatDistance(t->position(), transform().position())
                : std::numeric_limits<float>::infinity();
    bool engaged = state_ == State::Flee || state_ == State::Chase || state_ == State::Attack;
    // Two radii keep it from switching back and forth at the edge: with the defaults a target is
    // noticed at 10 m and given up beyond 15 m.
    float reach = engaged ? detectionRadius * loseInterestFactor : detectionRadius;
    IDamageable* victim = t ? FindDamageable(t->gameObject()) : nullptr;
    // A target without an IDamageable counts as alive, so it can still be fled from or chased.
    bool alive = !victim || !victim->IsDead();
    if (t && d <= reach && alive && temper != Temper::Passive) {
        if (temper == Temper::Timid)
            Flee(*t);
        else
            Chase(*t, d);
        return;
    }
    Wander(engaged);
}

void AIAgent::Go(Vec3 where, float speed, State s) {
    NavMeshAgent* a = agent();
    if (!a) return;
    a->SetSpeed(speed);
    a->SetIsStopped(false);
    // The state changes only when the destination is accepted; otherwise the old state stays.
    if (a->SetDestination(where)) state_ = s;
}

void AIAgent::Wander(bool wasEngaged) {
    NavMeshAgent* a = agent();
    if (!a) return;
    // The old path is cleared so that it does not run on to the last chase or flight goal. It then
    // rests for minPause; with a pause of 0 it picks a new point in this same call.
    if (wasEngaged) {
        a->ResetPath();
        state_ = State::Idle;
        pauseLeft_ = minPause;
    }
    // A path still being computed counts as walking, or the leg could end before it began.
    bool walking = state_ == State::Wander && (a->pathPending() || !a->hasArrived());
    if (walking) return;
    if (state_ == State::Wander) {  // just arrived: rest a while
        state_ = State::Idle;
        pauseLeft_ = App().random().Range(minPause, maxPause);
        return;
    }
    if (pauseLeft_ > 0) return;
    Vec3 p;
    NavigationSystem* nav = NavigationSystem::Find();
    if (nav && nav->RandomPointInRadius(transform().position(), wanderRadius, p))
        Go(p, wanderSpeed, State::Wander);
}

void AIAgent::Flee(Transform& from) {
    NavMeshAgent* a = agent();
    NavigationSystem* nav = NavigationSystem::Find();
    if (!a || !nav) return;
    // A flight keeps its goal until 2 m are left, so the next leg is chosen before it comes to a
    // halt.
    bool running = state_ == State::Flee && (a->pathPending() || a->remainingDistance() > 2.0f);
    if (running) return;
    Vec3 pos = transform().position();
    Vec3 away = Vec3{pos.x - from.position().x, 0, pos.z - from.position().z}.Normalized();
    if (away.SqrLength() < 1e-6f) away = transform().forward();
    NavMeshHit hit;
    Vec3 goal = pos + away * fleeDistance;
    // The goal may lie off the mesh, so the point found near it is used. Failing that, a random
    // point will do, whichever way the threat stands.
    if (nav->SamplePosition(goal, fleeDistance, hit))
        Go(hit.position, runSpeed, State::Flee);
    else if (Vec3 p; nav->RandomPointInRadius(pos, fleeDistance, p))
        Go(p, runSpeed, State::Flee);
}

void AIAgent::Chase(Transform& t, float distance) {
    NavMeshAgent* a = agent();
    if (distance <= attackRange) {
        if (a && state_ != State::Attack) a->ResetPath();
        state_ = State::Attack;
        Vec3 to = t.position() - transform().position();
        to.y = 0;
        if (to.SqrLength() > 1e-6f) transform().SetRotation(Quat::LookRotation(to.Normalized()));
        double now = App().time().time;
        // Tested once per thought, so a hit falls on the first thought after the cooldown. The
        // start value of -1e9 lets the first hit through at once.
        if (now - lastAttack_ < attackCooldown) return;
        if (IDamageable* victim = FindDamageable(t.gameObject()); victim && !victim->IsDead()) {
            lastAttack_ = now;
            Attack(*victim, t);
        }
        return;
    }
    // A new path is asked for only after the target has moved 1 m from where it was last chased.
    // Coming from Attack the state differs, so a path is set even for a target that stood still.
    if (state_ == State::Chase && Distance(chasedAt_, t.position()) < 1.0f) return;
    // Stopping at 0.8 of the range, 1.44 m for 1.8, brings it well within reach rather than to the
    // very edge.
    if (a) a->SetStoppingDistance(attackRange * 0.8f);
    chasedAt_ = t.position();
    Go(t.position(), runSpeed, State::Chase);
}

void AIAgent::Attack(IDamageable& victim, Transform& victimTransform) {
    Vec3 dir = (victimTransform.position() - transform().position()).Normalized();
    if (Animator* an = animator(); an && an->HasParameter("Attack")) an->SetTrigger("Attack");
    victim.ReceiveDamage({attackDamage, dir, &gameObject()});
    onAttack.Invoke();
}

void AIAgent::Damage(float amount) {
    if (dead()) return;
    health -= amount;
    onDamaged.Invoke(amount);
    // The killing blow can take health below 0, hence the clamp. The bar is shown before Die(),
    // since FadeOut() ignores a hidden bar.
    if (AIHealthBar* bar = healthBar.Get())
        bar->Show(maxHealth > 0 ? Mathf::Clamp01(health / maxHealth) : 0.0f);
    if (CombatText* text = combatText.Get(); text && showCombatText) text->Spawn(amount);
    if (health <= 0) Die();
}

void AIAgent::Die() {
    // Set first, so that a handler of the death that calls Damage() gets no second death.
    state_ = State::Dead;
    if (NavMeshAgent* a = agent(); a && a->isActiveAndEnabled()) {
        a->ResetPath();
        a->SetIsStopped(true);
    }
    if (Animator* an = animator(); an && an->HasParameter("Death")) an->SetBool("Death", true);
    OnDeath();
    onDeath.Invoke();
    StartCoroutine(DeathRoutine());
}

Routine AIAgent::DeathRoutine() {
    if (AIHealthBar* bar = healthBar.Get()) bar->FadeOut();
    co_await WaitForSeconds{removeDelay};
    Destroy(&gameObject());
}

void AIAgent::WriteAnimator() const {
    Animator* an = animator();
    if (!an || !an->HasParameter("Speed")) return;
    NavMeshAgent* a = agent();
    an->SetFloat("Speed", a && a->isActiveAndEnabled() ? a->velocity().Length() : 0.0f);
}

}  // namespace eng
