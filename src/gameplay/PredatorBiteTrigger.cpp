// The bite in order: the victim (PredatorBiteTrigger_Victims.cpp), explosions, food, and the
// package's standard hit.
#include "gameplay/PredatorBiteTrigger.h"

#include "gameplay/ExplosionObjectType.h"
#include "gameplay/GameModes.h"
#include "gameplay/InstiateSwimingMan.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/MeshExploder.h"
#include "platform/packages/Vibration.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "session/UIManagerObject.h"

namespace {
// Chewing ends at 2 s, before either removal delay runs out, so the victim is still present while
// the long bite plays.
constexpr float kChewSeconds = 2;
constexpr float kEatenRemoval = 2.3f;
constexpr float kVictoryEatenRemoval = 2.5f;

// Wall-clock task of the scene: the victim may have been destroyed meanwhile.
eng::Routine DestroyLater(eng::Ref<eng::GameObject> victim, float seconds) {
    // Adding 0.5 before the cast rounds to the nearest millisecond instead of cutting off the
    // fraction: 2.3 s becomes 2300 ms even if the float product falls just short.
    co_await eng::Delay{static_cast<int>(seconds * 1000 + 0.5f)};
    if (eng::GameObject* go = victim.Get()) eng::Destroy(go);
}
}  // namespace

// Null when the trigger has no owner or the owner lacks the component, so callers must check.
StartElesticAttack* PredatorBiteTrigger::predator() const {
    eng::AnimalController* a = owner();
    return a ? a->GetComponent<StartElesticAttack>() : nullptr;
}

void PredatorBiteTrigger::Start() {
    eng::AttackTrigger::Start();
    if (!gamemode::IsDestruction()) return;
    // Props are bigger targets than prey: a wider bite makes wrecking them less fiddly.
    if (auto* sphere = GetComponent<eng::SphereCollider>())
        sphere->SetRadius(sphere->radius() * kDestructionRadiusFactor);
}

void PredatorBiteTrigger::OnTriggerEnter(eng::Collider& other) {
    // Trigger volumes and the predator's own colliders are not bite targets; they leave before
    // listeners are told.
    if (other.isTrigger() || IsOwn(other)) return;
    onTriggerEntered.Invoke(other);
    // Every step below may destroy what it was given, so the collider and its object are held as
    // references and looked up again before each use. The raw parameter must not be used after
    // BiteVictim.
    eng::Ref<eng::Collider> touched(other);
    eng::Ref<eng::GameObject> victim(other.gameObject());
    // A "Pet" skips only this step; the explosion, food and standard-hit steps still look at it.
    if (!other.gameObject().CompareTag("Pet")) BiteVictim(other.gameObject());
    if (eng::GameObject* go = victim.Get()) Explode(*go);
    if (eng::GameObject* go = victim.Get()) Eat(*go);
    if (eng::Collider* c = touched.Get()) StandardHit(*c);
}

void PredatorBiteTrigger::Explode(eng::GameObject& victim) {
    ExplodeProp(victim, Explodetag, ExplodeBoattag);
}

void PredatorBiteTrigger::ExplodeProp(eng::GameObject& victim, const std::string& explodeTag,
                                      const std::string& boatTag) {
    // The boat tag is tested separately because a boat both explodes and may release a swimmer. An
    // object with neither tag is left alone.
    bool boat = victim.CompareTag(boatTag);
    if (!boat && !victim.CompareTag(explodeTag)) return;
    // Taken before the explosion, which deactivates the object.
    ExplosionObjectType* points = victim.GetComponent<ExplosionObjectType>();
    // The swimmer component sits on the boat's parent and is fetched before the explosion, then
    // started after it.
    eng::GameObject* parent = victim.parentObject();
    InstiateSwimingMan* swimmer =
        boat && parent ? parent->GetComponent<InstiateSwimingMan>() : nullptr;
    eng::MeshExploder::Explode(victim);
    if (swimmer) swimmer->SwimingManStart();
    // Points count only in destruction mode, and only for a prop that carries an
    // ExplosionObjectType.
    if (points && gamemode::IsDestruction()) points->AddPoint();
}

bool PredatorBiteTrigger::FoodVictory(const std::string& tag) const {
    if (!gamemode::IsMission()) return false;
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    LevelIntro* intro = tracker ? tracker->CurrentLevelIntro.Get() : nullptr;
    // Enemies must already be down to zero. Eat runs after BiteVictim, so a kill counted during
    // that step is included here.
    if (!intro || tracker->Enemies > 0) return false;
    LevelType type = intro->LevelProperties.levelType;
    if (type == LevelType::Progress) return false;
    bool animalTag = tag == EatAbleAnimal || tag == NotEatAbleAnimal || tag == "FightingEatAble";
    // The food must suit the level type: with no enemies left, "EatAble" wins on a Human level but
    // not on an Animal level, where one of the animal tags is needed.
    return (tag == "EatAble" && type == LevelType::Human) ||
           (animalTag && type == LevelType::Animal);
}

void PredatorBiteTrigger::Eat(eng::GameObject& victim) {
    // A copy of the tag, used for both the food test and the victory test.
    const std::string tag = victim.tag();
    bool food = tag == "EatAble" || tag == "HealthIncrease" || tag == EatAbleAnimal ||
                tag == "FightingEatAble";
    if (!food) return;
    SetChewing(true);
    Invoke(&PredatorBiteTrigger::MakeAnimationFalse, kChewSeconds);
    destroyTime = kEatenRemoval;
    if (FoodVictory(tag)) {
        StartVictory();
        // The winning meal stays 0.2 s longer than an ordinary one, 2.5 s instead of 2.3 s. The
        // value must be set before the removal task is started, which receives it as an argument.
        destroyTime = kVictoryEatenRemoval;
    }
    gameObject().scene().RunTask(DestroyLater(&victim, destroyTime));
    eng::Vibration::Get().Vibrate(eng::VibrationStyle::Heavy);
}

void PredatorBiteTrigger::SetChewing(bool on) const {
    eng::AnimalController* a = owner();
    // The animator is searched from the owner's object, not from this trigger's; without an owner
    // or animator the call does nothing.
    eng::Animator* an = a ? a->gameObject().GetComponentInChildren<eng::Animator>(true) : nullptr;
    if (an) an->SetBool("LongBite", on);
}

// Form without arguments that Invoke can call when the chewing time is over.
void PredatorBiteTrigger::MakeAnimationFalse() {
    SetChewing(false);
}

void PredatorBiteTrigger::OnItNow() {
    // The praise goes by itself after its 1.5 s.
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->ShowRandomPraise();
}

// Does nothing in a scene without the UI object.
void PredatorBiteTrigger::OFFItNow() {
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->MakeAllEffectDisable();
}
