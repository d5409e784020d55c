// The strike on a chosen victim: the attack animation calls these stages by name.
#include <vector>

#include <spdlog/spdlog.h>

#include "gameplay/AIShowForAttack.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "gameplay/StrikeSlowMotion.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/AIAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "session/UIManagerObject.h"

namespace {
constexpr float kStrikeDamage = 100;
constexpr float kStageDelay = 0.5f;
}  // namespace

// Returns the scene's slow motion, or null when there is none, so callers must check. The
// reference is kept after the first find; a failed search is not remembered and runs again on the
// next call, as it does once the kept object is gone. Objects that are switched off are searched
// too.
StrikeSlowMotion* StartElesticAttack::slowMotion() {
    if (StrikeSlowMotion* s = slowMotion_.Get()) return s;
    for (eng::GameObject* root : gameObject().scene().RootObjects())
        if (auto* s = root->GetComponentInChildren<StrikeSlowMotion>(true)) {
            slowMotion_ = s;
            return s;
        }
    return nullptr;
}

// Picks the bite point that fits the victim's kind. The first matching test wins, so the order
// matters when several flags are set: a victim with both isDog and isWolf is held at Dogbite. A
// victim without the component, or with no flag set, gets the general position. The pointer refers
// to this component's own members and must not outlive it.
StartElesticAttack::BitePoint StartElesticAttack::StrikeBitePoint(const AIShowForAttack* k) const {
    // As when eating, but no health and no scale: the strike only holds the victim.
    if (!k) return {&position, "position"};
    if (k->isHuman) return {&humanPosition, "humanPosition"};
    if (k->isRabbit || k->isDuck) return {&Rabbits, "Rabbits"};
    if (k->isDog) return {&Dogbite, "Dogbite"};
    if (k->isSwimingMan) return {&swamingMan, "swamingMan"};
    if (k->GoatBite) return {&GoatBite, "GoatBite"};
    if (k->isFish) return {&fishBite, "fishBite"};
    if (k->isWolf) return {&wolfBite, "wolfBite"};
    if (k->isGrollia) return {&grolliabite, "grolliabite"};
    if (k->isHyena) return {&hyenaBite, "hyenaBite"};
    if (k->isDeer || k->isSheep || k->isZebra) return {&GoatBite, "GoatBite"};
    return {&position, "position"};
}

// Ends the slowed part of the strike by setting the request flag that StrikeSlowMotion reads as a
// toggle, then wounds or credits the victim. Only edible victims go on to be held; the others fall
// after half a second. Without a victim, only the toggle is requested.
void StartElesticAttack::EndSlowMo() {
    if (StrikeSlowMotion* s = slowMotion()) s->startSlowMo = true;
    eng::Transform* victim = Target.Get();
    if (!victim) return;
    if (auto* ai = victim->GetComponent<eng::AIAgent>())
        ai->Damage(kStrikeDamage);  // the AI's death handling credits the kill
    else
        CreditScriptedVictim(victim->gameObject());
    // Remembered apart from Target, because AttackingChange and the NewTarget stages work on this
    // reference.
    transformNew = victim;
    eng::GameObject* blood = bloodEffect.Get();
    if (blood) blood->SetActive(true);
    if (!IsEdibleTag(victim->gameObject().tag())) {
        Invoke(&StartElesticAttack::MakeItDeath, kStageDelay);
        Invoke(&StartElesticAttack::ResetInPuts, kStageDelay);
        if (blood) blood->SetActive(false);
        return;
    }
    // GetComponent may give null here; StrikeBitePoint accepts that.
    Hold(*victim, StrikeBitePoint(victim->GetComponent<AIShowForAttack>()));
    if (PredatorInput* in = input()) in->isAttack = true;
    Invoke(&StartElesticAttack::ResetInPuts, kStageDelay);
}

// A scripted victim has no death handling of its own: the strike that holds and chews it
// kills it, so the strike credits it as the bite would.
void StartElesticAttack::CreditScriptedVictim(eng::GameObject& victim) {
    // A victim without the kind component, or a scene without a tracker, is passed over silently;
    // the warning is for a tracker that refuses the victim.
    auto* kind = victim.GetComponent<AIShowForAttack>();
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    if (kind && tracker && !tracker->ScriptedVictimKilled(*kind))
        spdlog::warn("Strike: no level record to credit {} to", victim.name());
}

// Switches a body between physics and stillness. Falling turns its capsule colliders on and lets
// the rigidbody move; the reverse undoes both but leaves the navigation agent off. Null is
// accepted, so stages can pass a reference that may have gone.
void StartElesticAttack::SetFalling(eng::Transform* body, bool falling) {
    if (!body) return;
    for (auto* c : body->gameObject().GetComponentsInChildren<eng::CapsuleCollider>(true))
        c->SetEnabled(falling);
    if (auto* rb = body->GetComponent<eng::Rigidbody>()) rb->SetIsKinematic(!falling);
    if (auto* agent = body->GetComponent<eng::NavMeshAgent>(); agent && falling)
        agent->SetEnabled(false);  // a falling body is no longer on its path
}

// Reads Target when the delay ends, not when the strike scheduled it.
void StartElesticAttack::MakeItDeath() {
    SetFalling(Target.Get(), true);
}

void StartElesticAttack::ResetInPuts() {
    if (PredatorInput* in = input()) in->InputForElesticAttack(false, false);
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->ShowRandomPraise();
}

// Runs the chewing cycle: each chew keeps the bite flag off for 1 s and then opens it briefly.
// With a kChews of 3, the waits add up to 0.01 + 3 x 1 + 2 x 0.01 = 3.03 s, plus frame rounding
// and the final frame. kChews must be at least 1, because the counter is tested for equality after
// it is raised.
eng::Routine StartElesticAttack::AttackingChange() {
    co_await eng::WaitForSeconds{0.01f};
    for (int chews = 0;;) {
        isAttackEatAble = false;
        co_await eng::WaitForSeconds{1};
        isAttackEatAble = true;  // the input bites
        if (++chews == kChews) break;
        // Keeps the flag up long enough for the input to see it before the next round clears it.
        co_await eng::WaitForSeconds{0.01f};
    }
    co_await eng::NextFrame{};  // the input sees the last bite before the cycle ends
    isAttackEatAble = false;
    if (eng::GameObject* blood = bloodEffect.Get()) blood->SetActive(false);
    if (eng::Transform* victim = transformNew.Get()) eng::Destroy(&victim->gameObject(), 1);
}

// Drops the victim: physics takes over, the parent link is cut, and StartKinamatic freezes the
// body 2 s later.
void StartElesticAttack::ThrowOnGround() {
    if (PredatorInput* in = input()) in->InputForElesticAttack(false, false);
    if (eng::Transform* victim = Target.Get()) {
        SetFalling(victim, true);
        victim->SetParent(nullptr);
    }
    Invoke(&StartElesticAttack::StartKinamatic, 2);
}

void StartElesticAttack::StartKinamatic() {
    if (PredatorInput* in = input()) in->InputForElesticAttack(false, false);
    SetFalling(Target.Get(), false);
}

// Does the same drop for transformNew but schedules nothing; the freeze is the separate stage
// StartKinamaticNewTarget.
void StartElesticAttack::ThrowOnGroundNewTarget() {
    if (eng::Transform* victim = transformNew.Get()) {
        SetFalling(victim, true);
        victim->SetParent(nullptr);
    }
}

void StartElesticAttack::StartKinamaticNewTarget() {
    SetFalling(transformNew.Get(), false);
}
