// Attacks and their bite volumes, actions, the damage handler and death.
#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/AttackTrigger.h"

namespace eng {

// Runs from Awake, and again from Update and StartAttack while no animator is held, so a model
// added later is still picked up.
void AnimalController::BindAnimationEvents() {
    Animator* a = gameObject().GetComponentInChildren<Animator>(true);
    if (!a) return;
    animator_ = a;
    a->BindEvent("AttackTriggerOn", *this,
                 [this](const AnimationEvent& e) { SetAttackTriggers(e.intParameter, true); });
    a->BindEvent("AttackTriggerOff", *this,
                 [this](const AnimationEvent& e) { SetAttackTriggers(e.intParameter, false); });
    a->BindEvent("AttackEnd", *this, [this] { EndAttack(); });
    a->BindEvent("ActionEnd", *this, [this] { EndAction(); });
}

void AnimalController::SetAttack(int id) {
    if (dead_) return;
    // The upper bound is one past the last identifier, giving 1 to 3 for an attackCount of 3; the
    // max keeps the range valid when the count is 0 or less.
    if (id == -1) id = App().random().Range(1, std::max(1, attackCount) + 1);
    id = ResolveAttackId(id);
    if (id <= 0) return;
    if (attacking() || hurt() || acting()) {
        // There is one slot, so a later request replaces an earlier one.
        queuedAttack_ = id;  // runs when the current attack ends, while the input is held
        return;
    }
    StartAttack(id);
}

void AnimalController::StartAttack(int id) {
    if (!animator_) BindAnimationEvents();
    attackId_ = id;
    queuedAttack_ = 0;
    // A fallback: UpdateTimers ends the attack when this runs out, in case the clip sends no end
    // event.
    attackTimer_ = maxAttackTime;
    if (Animator* a = animator()) {
        if (a->HasParameter("AttackID")) a->SetInteger("AttackID", id);
    }
    SetTrigger("Attack");
    onAttack.Invoke(id);
}

// Reached from the clip's end event or from the timeout, whichever comes first. With no attack
// running it does nothing. Volumes close before a queued attack starts, so that attack opens its
// own.
void AnimalController::EndAttack() {
    if (!attacking()) return;
    attackId_ = 0;
    attackTimer_ = 0;
    SetAttackTriggers(0, false);  // an interrupted clip never reached its closing event
    if (int next = queuedAttack_; next > 0 && !dead_) StartAttack(next);
}

// Unlike attacks, actions are not queued: a request made while busy is dropped. Speed goes to 0 at
// once instead of braking.
void AnimalController::SetAction(int id) {
    id = ResolveActionId(id);
    if (dead_ || id <= 0 || attacking() || acting() || hurt()) return;
    actionId_ = id;
    actionTimer_ = maxActionTime;
    speed_ = 0;
    if (Animator* a = animator(); a && a->HasParameter("ActionID")) a->SetInteger("ActionID", id);
    SetTrigger("Action");
    onAction.Invoke(id);
}

void AnimalController::EndAction() {
    actionId_ = 0;
    actionTimer_ = 0;
}

void AnimalController::UpdateTimers(float dt) {
    hurtTimer_ = std::max(0.0f, hurtTimer_ - dt);
    immuneTimer_ = std::max(0.0f, immuneTimer_ - dt);
    if (attacking() && (attackTimer_ -= dt) <= 0) EndAttack();
    if (acting() && (actionTimer_ -= dt) <= 0) EndAction();
    // Picks up attacks queued during a hurt reaction or an action, which no EndAttack call would
    // start.
    if (!attacking() && queuedAttack_ > 0 && !hurt() && !acting() && !dead_)
        StartAttack(queuedAttack_);
}

void AnimalController::Damage(float amount, Vec3 direction) {
    if (dead_ || hurt() || immune()) return;
    // A hit of 25 against a defense of 5 takes 20. A fully absorbed hit takes 0 but still sets off
    // the hurt reaction.
    float damage = std::max(0.0f, amount - defense);
    onDamaged.Invoke(damage);
    life -= damage;
    OnLifeChanged();
    if (life > 0) {
        hurtTimer_ = damageDelay;
        immuneTimer_ = immunityTime;
        // Cleared directly rather than through EndAttack, which would start the queued attack.
        attackId_ = 0;
        queuedAttack_ = 0;
        SetAttackTriggers(0, false);
        SetTrigger("Damaged");
        OnHurt(direction);
    } else {
        Kill();
    }
}

void AnimalController::Kill() {
    if (dead_) return;
    // Set before the hooks and events, so a handler that calls Damage or Kill again returns early
    // and onDeath fires once.
    dead_ = true;
    speed_ = 0;
    attackId_ = 0;
    queuedAttack_ = 0;
    actionId_ = 0;
    SetAttackTriggers(0, false);
    if (Animator* a = animator(); a && a->HasParameter("Death")) a->SetBool("Death", true);
    OnDeath();
    onDeath.Invoke();
}

void AnimalController::RegisterAttackTrigger(AttackTrigger& t) {
    Ref<AttackTrigger> r(t);
    if (std::find(triggers_.begin(), triggers_.end(), r) == triggers_.end()) triggers_.push_back(r);
}

std::vector<AttackTrigger*> AnimalController::attackTriggers() const {
    std::vector<AttackTrigger*> out;
    for (const auto& r : triggers_)
        if (AttackTrigger* t = r.Get()) out.push_back(t);
    return out;
}

// Loops over the fresh list from attackTriggers, which leaves out volumes that no longer exist.
// Opening one may lead to a registration, and that would disturb a loop over triggers_ itself.
void AnimalController::SetAttackTriggers(int index, bool open) {
    for (AttackTrigger* t : attackTriggers())
        if (index == 0 || t->index == index) t->SetOpen(open);
}

}  // namespace eng
