// Eating: the victim is held at the bite point of its kind, healing food restores life.
#include <string>

#include "gameplay/AIShowForAttack.h"
#include "gameplay/GameModes.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/AnimalController.h"
#include "platform/physics/Rigidbody.h"
#include "profile/PrefsManager.h"
#include "session/UIManagerObject.h"

namespace {
constexpr float kWarningLife = 25;

// A body in the jaw moves with the jaw: nothing else may steer or simulate it.
void StopMovingOnItsOwn(eng::Transform& victim) {
    if (auto* agent = victim.GetComponent<eng::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* rb = victim.GetComponent<eng::Rigidbody>()) rb->SetIsKinematic(true);
}
}  // namespace

bool StartElesticAttack::IsEdibleTag(const std::string& tag) const {
    return tag == EatAbleTag || tag == EatAbleAnimal || tag == "FightingEatAble";
}

// The first matching flag decides, so the order of the tests matters: a creature with both isHuman
// and isSwimingMan goes to humanPosition and gives no health. Values left out of a row mean no
// scale copy, no health and no quests; the human row alone sets questAndExp.
StartElesticAttack::BitePoint StartElesticAttack::EatingBitePoint(const AIShowForAttack* k) const {
    if (!k) return {&position, "position"};
    if (k->isHuman) return {&humanPosition, "humanPosition", false, 0, true};
    if (k->isRabbit) return {&Rabbits, "Rabbits"};
    if (k->isDuck) return {&Rabbits, "Rabbits", false, 10};
    if (k->isDog) return {&Dogbite, "Dogbite"};
    if (k->isSwimingMan) return {&swamingMan, "swamingMan", false, 20};
    if (k->GoatBite) return {&GoatBite, "GoatBite"};
    if (k->isFish) return {&fishBite, "fishBite", false, 10};
    if (k->isWolf) return {&wolfBite, "wolfBite"};
    if (k->isGrollia) return {&grolliabite, "grolliabite", true};
    if (k->isHyena) return {&hyenaBite, "hyenaBite", true};
    if (k->isDeer || k->isSheep || k->isZebra) return {&GoatBite, "GoatBite"};
    return {&position, "position"};
}

std::string StartElesticAttack::Hold(eng::Transform& victim, const BitePoint& bp) {
    // Tested before the victim is touched, so a failed hold leaves its movement, place and parent
    // unchanged.
    eng::Transform* point = bp.point->Get();
    if (!point) return std::string("bite point ") + bp.name + " is not set";
    StopMovingOnItsOwn(victim);
    victim.SetPositionAndRotation(point->position(), point->rotation());
    if (bp.copyScale) victim.SetLocalScale(point->localScale());
    // The victim becomes a sibling of the bite point, not its child, and from then on moves with
    // the same parent.
    victim.SetParent(point->parent());
    return {};
}

std::string StartElesticAttack::EatAbleObjects(eng::Transform* NewTarget) {
    eng::Transform* victim = NewTarget;
    if (!victim && dummyTarget) victim = &dummyTarget->transform();
    if (!victim) return "no victim to eat";
    // Remembered for MakeAnimationFalse, which destroys this victim when the chewing ends.
    transformNew = victim;
    if (eng::GameObject* blood = bloodEffect.Get()) blood->SetActive(true);

    AIShowForAttack* kind = victim->GetComponent<AIShowForAttack>();
    const std::string tag = victim->gameObject().tag();
    if (IsEdibleTag(tag)) {
        BitePoint bp = EatingBitePoint(kind);
        // A failed hold returns before any quest, experience or health is granted.
        if (std::string failure = Hold(*victim, bp); !failure.empty()) return failure;
        if (bp.questAndExp && kind) CheckQuestAndExp(*kind);
        if (bp.health > 0) IncreaseHealth(bp.health);
    }
    // Healing food carries its own tag, which with the default tags is not an edible one, so only
    // one of the two blocks runs. Rabbits and chickens share the Rabbits point.
    if (tag == HealthIncrease && kind && (kind->isRabbit || kind->isChicken)) {
        if (std::string failure = Hold(*victim, {&Rabbits, "Rabbits"}); !failure.empty())
            return failure;
        EatHealingFood(*victim, *kind);
    }
    return {};
}

void StartElesticAttack::EatHealingFood(eng::Transform& /*victim*/, AIShowForAttack& kind) {
    eng::AnimalController* a = animal();
    if (!a) return;
    int level = PrefsManager::GetCurrentLevel();
    if (a->life < 100) {
        // The gain is not clamped: life 90 on level 3 becomes 110 and the bar gets 1.1. On level 1
        // life 30 becomes 130, enough for the win below in a single meal.
        a->life += level == 1 ? 100 : 20;
        // isSingleCalled is cleared only once life is above 25: 4 + 20 = 24 leaves it alone, 10 +
        // 20 = 30 clears it.
        if (PredatorInput* in = input(); in && a->life > kWarningLife) in->isSingleCalled = false;
        if (UIManagerObject* ui = UIManagerObject::instance()) ui->UpdateHealthBar(a->life / 100);
        if (eng::GameObject* fx = kind.effect.Get()) fx->SetActive(false);
    }
    if (!gamemode::IsMission() || level != 1 || a->life < 100) return;
    // The first level is won by eating back to full health.
    if (ObjectiveHandler* tracker = ObjectiveHandler::instance()) tracker->Progressed();
    EnableEffect();
}

void StartElesticAttack::IncreaseHealth(int amount) {
    eng::AnimalController* a = animal();
    if (!a) return;
    // The bar is refreshed even when life is already 100 or more and nothing is added. A duck's 10
    // takes life 95 to 105.
    if (a->life < 100) a->life += static_cast<float>(amount);
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->UpdateHealthBar(a->life / 100);
}

void StartElesticAttack::CheckQuestAndExp(AIShowForAttack& enemy) {
    if (!gamemode::IsFree()) return;
    if (UIManagerObject* ui = UIManagerObject::instance()) {
        ui->CheckCurrentQuests(enemy);
        ui->AddExperience(enemy.experienceAmount);
    }
}
