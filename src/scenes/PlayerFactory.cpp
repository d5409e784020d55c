#include "scenes/PlayerFactory.h"

#include "scenes/AbilityEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/AIShowForAttack.h"
#include "gameplay/AttackDelay.h"
#include "gameplay/ChangeCanvasGroup.h"
#include "gameplay/CounterUp.h"
#include "gameplay/GameLayers.h"
#include "gameplay/OrbitFreeLookCamera.h"
#include "gameplay/PredatorAnimal.h"
#include "gameplay/PredatorBiteTrigger.h"
#include "gameplay/PredatorInput.h"
#include "gameplay/StartElesticAttack.h"
#include "gameplay/StrikeSlowMotion.h"
#include "gameplay/TriggerObject.h"
#include "menus/CrocodileCatalog.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/AnimalAnimatorFactory.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShortcut.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "profile/PrefsManager.h"
#include "scenes/SoundBank.h"
#include "scenes/UiBuild.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/CrocodileSkins.h"
#include "scenes/art/EffectPresets.h"
#include "scenes/art/ModelLibrary.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace {

// --- clips ---------------------------------------------------------------------------------

// The strike: the blow lands at 0.25 s (slow motion starts), chewing starts, and a second
// blow call at 0.7 s brings time back to normal speed.
eng::AnimationClipPtr StrikeClip() {
    auto clip = std::make_shared<eng::AnimationClip>("Strike", 1.2f, false);
    clip->AddEvent(0.25f, "EndSlowMo");
    clip->AddEvent(0.3f, "AttackingChange");
    clip->AddEvent(0.7f, "EndSlowMo");
    return clip;
}

eng::AnimatorControllerPtr CrocodileAnimator() {
    eng::AnimalAnimatorSpec setup;
    for (eng::AnimalAttackClip& a : setup.attacks) {
        a.length = 0.7f;
        a.open = 0.15f;
        a.close = 0.45f;
    }
    eng::AnimalAttackClip strike;
    strike.id = kStrikeAttackId;
    strike.length = 1.2f;
    strike.open = 0.2f;
    strike.close = 0.5f;
    strike.clip = StrikeClip();
    setup.attacks.push_back(strike);
    setup.actions = {{2, 2.5f, "Eat"}, {7, 3.0f, "Drink"}, {11, 4.0f, "LieDown"}};
    // The package's controller plus the chewing flag the game adds.
    auto c = std::make_shared<eng::AnimatorController>(*eng::AnimalAnimatorFactory::Build(setup));
    c->AddBool("LongBite");
    return c;
}

void BindStrikeEvents(eng::Animator& an, StartElesticAttack& p) {
    StartElesticAttack* self = &p;
    an.BindEvent("EndSlowMo", p, [self] { self->EndSlowMo(); });
    an.BindEvent("AttackingChange", p, [self] { self->StartCoroutine(self->AttackingChange()); });
    an.BindEvent("ResetInPuts", p, [self] { self->ResetInPuts(); });
    an.BindEvent("ThrowOnGround", p, [self] { self->ThrowOnGround(); });
    an.BindEvent("ThrowOnGroundNewTarget", p, [self] { self->ThrowOnGroundNewTarget(); });
    an.BindEvent("StartKinamaticNewTarget", p, [self] { self->StartKinamaticNewTarget(); });
    an.BindEvent("MakeAnimationFalse", p, [self] { self->MakeAnimationFalse(); });
}

// --- body ----------------------------------------------------------------------------------

// Keeps walking creatures (navigation agents) out of the crocodile's body: the agents move
// themselves, not through the physics, so after they moved each frame any that stands in the
// body is pushed out sideways (the agent follows its moved transform). Creatures held in the
// jaws are the crocodile's children and stay where they are.
class BodySeparation : public eng::Component {
  public:
    float radius = 0.45f;      ///< the body capsule's
    float halfLength = 1.15f;  ///< from its centre to the centre of each end cap
    Vec3 center{0, 0.5f, 0.3f};

    void LateUpdate() override {
        const Transform& self = transform();
        const Vec3 c = self.TransformPoint(center);
        const Vec3 along = self.forward() * halfLength;
        for (eng::Collider* col : eng::PhysicsWorld::Current().SphereOverlap(
                 c, halfLength + radius + 1.5f, ~0u, false)) {
            auto* agent = col->GetComponentInParent<eng::NavMeshAgent>();
            if (!agent || !agent->isActiveAndEnabled()) continue;
            Transform& other = agent->transform();
            if (&other == &self || other.IsChildOf(self)) continue;
            PushOut(other, c, along, radius + agent->radius());
        }
    }

  private:
    static void PushOut(Transform& t, Vec3 c, Vec3 along, float keep) {
        const Vec3 p = t.position();
        const float len2 = Dot(along, along);
        const float k = len2 > 0 ? std::clamp(Dot(p - c, along) / len2, -1.0f, 1.0f) : 0;
        Vec3 away = p - (c + along * k);
        away.y = 0;
        const float d = away.Length();
        if (d >= keep) return;
        // Straight on the axis: out to the body's side.
        const Vec3 dir = d > 1e-4f ? away / d : Vec3{along.z, 0, -along.x}.Normalized();
        t.SetPosition(p + dir * (keep - d));
    }
};

void AddBody(GameObject& root) {
    root.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule->SetDirection(eng::CapsuleCollider::kAxisZ);
    capsule->SetCenter({0, 0.5f, 0.3f});
    capsule->SetRadius(0.45f);
    capsule->SetHeight(3.2f);
    // What touches the crocodile: food makes it bite, coins pay, zones offer videos.
    GameObject* contact = root.scene().CreateObject("ContactVolume", &root.transform());
    auto* volume = contact->AddComponent<eng::CapsuleCollider>();
    volume->SetIsTrigger(true);
    volume->SetDirection(eng::CapsuleCollider::kAxisZ);
    volume->SetCenter({0, 0.5f, 0.5f});
    volume->SetRadius(0.9f);
    volume->SetHeight(4.2f);
    root.AddComponent<BodySeparation>();
}

PredatorAnimal& AddLocomotion(GameObject& root) {
    root.AddComponent<PredatorInput>();
    auto* animal = root.AddComponent<PredatorAnimal>();
    animal->walkSpeed = 2.5f;
    animal->runSpeed = 6.0f;
    animal->swimSpeed = 4.0f;
    animal->turnSpeed = 200;
    animal->bodyRadius = 1.6f;  // the snout reaches well ahead of the pivot
    animal->attackStrength = 40;
    animal->useStamina = false;  // the game keeps its own run stamina
    return *animal;
}

// Bite points on the jaw, one per kind of victim; a victim becomes a child of the jaw.
void AddBitePoints(StartElesticAttack& p, Transform& jaw) {
    struct Point {
        eng::Ref<Transform> StartElesticAttack::*field;
        const char* name;
        Vec3 at, euler, scale;
    };
    const Point points[] = {
        {&StartElesticAttack::position, "BitePoint", {0, 0.1f, 0.6f}, {}, {1, 1, 1}},
        {&StartElesticAttack::humanPosition, "HumanPoint", {0, 0.2f, 0.7f}, {0, 90, 90}, {1, 1, 1}},
        {&StartElesticAttack::Rabbits, "SmallPoint", {0, 0.1f, 0.6f}, {0, 90, 0}, {1, 1, 1}},
        {&StartElesticAttack::Dogbite, "DogPoint", {0, 0.15f, 0.7f}, {0, 90, 0}, {1, 1, 1}},
        {&StartElesticAttack::swamingMan, "SwimmerPoint", {0, 0.2f, 0.7f}, {0, 90, 90}, {1, 1, 1}},
        {&StartElesticAttack::GoatBite, "GoatPoint", {0, 0.2f, 0.8f}, {0, 90, 0}, {1, 1, 1}},
        {&StartElesticAttack::fishBite, "FishPoint", {0, 0.1f, 0.6f}, {0, 90, 0}, {1, 1, 1}},
        {&StartElesticAttack::wolfBite, "WolfPoint", {0, 0.15f, 0.75f}, {0, 90, 0}, {1, 1, 1}},
        {&StartElesticAttack::grolliabite,
         "GorillaPoint",
         {0, 0.3f, 0.9f},
         {0, 90, 90},
         {0.8f, 0.8f, 0.8f}},
        {&StartElesticAttack::hyenaBite,
         "HyenaPoint",
         {0, 0.15f, 0.75f},
         {0, 90, 0},
         {0.9f, 0.9f, 0.9f}},
    };
    for (const Point& pt : points) {
        GameObject* go = jaw.gameObject().scene().CreateObject(pt.name, &jaw);
        go->transform().SetLocalPosition(pt.at);
        go->transform().SetLocalEulerAngles(pt.euler);
        go->transform().SetLocalScale(pt.scale);
        p.*pt.field = &go->transform();
    }
}

void AddBiteVolume(Transform& jaw) {
    GameObject* bite = jaw.gameObject().scene().CreateObject("BiteVolume", &jaw);
    bite->transform().SetLocalPosition({0, 0.1f, 0.6f});
    bite->AddComponent<eng::SphereCollider>()->SetRadius(0.7f);
    auto* trigger = bite->AddComponent<PredatorBiteTrigger>();
    trigger->index = 1;
    trigger->damageMultiplier = 1;
    trigger->pushForce = 4;
}

// A particle effect child, hidden until the game shows it.
GameObject& AddEffect(Transform& parent, const char* name, Vec3 at, Effect effect) {
    GameObject* go = parent.gameObject().scene().CreateObject(name, &parent);
    go->transform().SetLocalPosition(at);
    EffectPresets::Apply(*go->AddComponent<eng::ParticleSystem>(), effect);
    go->SetActive(false);
    return *go;
}

eng::AnimationClipPtr ScaleUpClip() {
    auto clip = std::make_shared<eng::AnimationClip>("ScaleUp", 0.8f, false);
    for (auto axis : {eng::AnimatedProperty::ScaleX, eng::AnimatedProperty::ScaleY,
                      eng::AnimatedProperty::ScaleZ}) {
        eng::AnimationCurve c;
        c.AddKey(0, 1);
        c.AddKey(0.4f, 1.25f);
        c.AddKey(0.8f, 1);
        clip->SetCurve("", axis, c);
    }
    return clip;
}

void AddEffects(StartElesticAttack& p, GameObject& model, Transform& jaw) {
    Transform& root = p.transform();
    p.bloodEffect = &AddEffect(jaw, "BloodEffect", {0, 0.1f, 0.7f}, Effect::Blood);
    p.swimPartical = &AddEffect(root, "SwimWake", {0, 0.1f, -1.5f}, Effect::SwimWake);
    GameObject& coin = AddEffect(root, "CoinEffect", {0, 1.5f, 0}, Effect::CoinSparkle);
    coin.AddComponent<eng::AudioSource>()->clip = SoundBank::Get("coin");
    p.coinEffect = &coin;
    p.CompleteEffect = &AddEffect(root, "CompleteEffect", {0, 2, 0}, Effect::CoinSparkle);
    auto* anim = model.AddComponent<eng::Animation>();
    anim->playAutomatically = false;
    anim->AddClip(ScaleUpClip());
    anim->clip = ScaleUpClip();
    p.scaleUpAnim = anim;
}

// --- look ----------------------------------------------------------------------------------

// Drives the rig from the animal every frame (a scene task: it ends with either of them).
eng::Routine DriveRig(eng::Ref<PredatorAnimal> animal, eng::Ref<CrocodileRig> rig) {
    for (;;) {
        PredatorAnimal* a = animal.Get();
        CrocodileRig* r = rig.Get();
        if (!a || !r) co_return;
        r->speed = std::min(1.0f, std::fabs(a->speed()) / a->runSpeed);
        r->swimming = a->swimming();
        r->dead = a->death();
        eng::Animator* an = a->GetComponent<eng::Animator>();
        bool chewing = an && an->GetBool("LongBite");
        r->bite = a->attacking() ? 1.0f : chewing ? 0.5f : 0.0f;
        co_await eng::NextFrame{};
    }
}

void AddLook(StartElesticAttack& p, PredatorAnimal& animal) {
    int skin = CrocodileCatalog::Current().At(PrefsManager::GetSelectedPlayerValue()).skin;
    GameObject& model = ModelLibrary::Crocodile(p.transform(), skin);
    auto* rig = model.GetComponent<CrocodileRig>();
    AddSkinChanger(*rig);
    CrocodileAccessories acc = ModelLibrary::AddAccessories(model);
    p.glasses = acc.glasses;
    p.neckBands = acc.neckBands;
    Transform& jaw = *rig->jaw.t.Get();
    AddBitePoints(p, jaw);
    AddBiteVolume(jaw);
    AddEffects(p, model, jaw);
    AddAbilityEffects(p);
    p.gameObject().scene().RunTask(DriveRig(&animal, rig));
}

// The strike's leap: until the blow lands the crocodile turns to the victim and closes in
// so that its jaw reaches it (a scene task: either may be destroyed meanwhile).
eng::Routine Lunge(eng::Ref<Transform> crocodile, eng::Ref<Transform> victim) {
    constexpr float kReach = 2.2f;  // pivot to the bite volume, metres
    eng::Time& time = eng::Application::Current().time();
    double end = time.time + 0.25;
    while (time.time < end) {
        Transform* c = crocodile.Get();
        Transform* v = victim.Get();
        if (!c || !v) co_return;
        Vec3 to = v->position() - c->position();
        to.y = 0;
        float d = to.Length();
        if (d > 1e-3f) {
            Vec3 dir = to / d;
            c->SetRotation(eng::Quat::LookRotation(dir));
            float share = std::min(1.0f, time.deltaTime() / static_cast<float>(end - time.time));
            c->SetPosition(c->position() + dir * (std::max(0.0f, d - kReach) * share));
        }
        co_await eng::NextFrame{};
    }
}

// A strike cut short before its blow (a hit on the crocodile ends the attack clip) never
// reaches the clip's events that hand the stick back: hand it back when the attack is over.
eng::Routine ReturnControlAfterStrike(eng::Ref<PredatorAnimal> animal,
                                      eng::Ref<StartElesticAttack> predator) {
    do co_await eng::NextFrame{};
    while (animal && animal->attacking());
    co_await eng::NextFrame{};  // the clip's closing events
    if (!animal || !predator || animal->cameraRelative) co_return;
    if (predator->IsInvoking(&StartElesticAttack::ResetInPuts)) co_return;  // the blow landed
    if (auto* input = animal->GetComponent<PredatorInput>())
        input->InputForElesticAttack(false, false);
}

// --- target button ---------------------------------------------------------------------------

// The tags of what the strike can take.
constexpr const char* kStrikableTags[] = {"EatAble", "EatAbleAnimal", "FightingEatAble",
                                          "NotEatAble"};

bool Strikable(GameObject& go) {
    auto* ai = go.GetComponent<eng::AIAgent>();
    return go.activeInHierarchy() && !(ai && ai->dead());
}

// The nearest victim within its own attacking distance of `from`, or null. Only tagged objects
// can be struck, so the scene's tag lists are read instead of every object.
GameObject* NearestVictim(eng::Scene& scene, const Transform& from) {
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (const char* tag : kStrikableTags)
        for (GameObject* go : scene.Tagged(tag)) {
            auto* prey = go->GetComponent<AIShowForAttack>();
            if (!prey || go->IsDestroyPending() || !Strikable(*go)) continue;
            if (go->transform().IsChildOf(from)) continue;  // already in the jaw
            float d = eng::Distance(go->transform().position(), from.position());
            if (d <= prey->attackingDistance && (!best || d < bestDistance)) {
                best = go;
                bestDistance = d;
            }
        }
    return best;
}

// Keeps the button on the nearest victim, a few times a second (a scene task).
eng::Routine TrackVictims(eng::Ref<ChangeCanvasGroup> button, eng::Ref<GameObject> crocodile) {
    for (;;) {
        ChangeCanvasGroup* b = button.Get();
        GameObject* c = crocodile.Get();
        if (!b || !c) co_return;
        GameObject* victim = NearestVictim(c->scene(), c->transform());
        b->AiPlayer = victim;
        if (auto* group = b->GetComponent<eng::CanvasGroup>()) {
            group->SetAlpha(victim ? 1.0f : 0.0f);
            group->SetInteractable(victim != nullptr);
            group->SetBlocksRaycasts(victim != nullptr);
        }
        co_await eng::Delay{200};
    }
}

}  // namespace

GameObject* AddTargetButton(Transform& canvas, GameObject& crocodile) {
    eng::Ref<GameObject> croc(crocodile);
    // Left of the jump and run buttons, below the abilities: it covers none of them.
    eng::Button* button =
        ui::Button(canvas, "TargetButton", "", {ui::kBottomRight, {-650, 290}, {170, 170}}, {});
    GameObject& go = button->gameObject();
    go.GetComponent<eng::Image>()->SetSprite("circle_button");
    ui::Icon(go.transform(), "StrikeIcon", "strike", 90, {0, 14});
    ui::Label(go.transform(), "StrikeLabel", "STRIKE", {ui::kBottom, {0, 30}, {140, 36}}, 28,
              {0.15f, 0.1f, 0.02f, 1});
    go.AddComponent<eng::CanvasGroup>()->SetAlpha(0);
    go.AddComponent<eng::ButtonShortcut>()->key = kStrikeKey;
    auto* change = go.AddComponent<ChangeCanvasGroup>();
    eng::Ref<ChangeCanvasGroup> target(change);
    button->onClick.AddListener(change, [croc, target] {
        ChangeCanvasGroup* t = target.Get();
        GameObject* c = croc.Get();
        if (!t || !c || !t->AiPlayer) return;
        t->ButtonSetTarget();
        StartStrike(*c);
    });
    auto* rest = go.AddComponent<AttackDelay>();
    button->onClick.AddListener(rest, [rest] { rest->Press(); });
    eng::Image* hand =
        ui::Picture(go.transform(), "Hand", "hand", {ui::kCenter, {50, -70}, {100, 100}});
    hand->gameObject().SetActive(false);
    change->hand = &hand->gameObject();
    crocodile.scene().RunTask(TrackVictims(change, croc));
    return &go;
}

// The crocodile's voice: the clips of its sound operations, and one-shots for the bite (a
// roar for the strike) and the splash of going into the water.
void AddSounds(GameObject& root, StartElesticAttack& predator, PredatorAnimal& animal) {
    predator.jumpSound = {SoundBank::Get("jump")};
    predator.dieSound = SoundBank::Get("death");
    predator.Injured = SoundBank::Get("injury");
    eng::Ref<GameObject> self = &root;
    auto say = [self](const char* clip) {
        if (GameObject* go = self.Get())
            if (auto* source = go->GetComponent<eng::AudioSource>())
                source->PlayOneShot(SoundBank::Get(clip));
    };
    animal.onAttack.AddListener(&predator,
                                [say](int id) { say(id == kStrikeAttackId ? "roar" : "bite"); });
    animal.onSwimStart.AddListener(&predator, [say] { say("splash"); });
}

GameObject* BuildPlayerCrocodile(eng::Scene& scene, Transform* parent) {
    GameObject* root = scene.CreateObject("Player", parent);
    root->SetTag("Player");
    root->SetLayer(gamelayers::kPlayer);
    AddBody(*root);
    PredatorAnimal& animal = AddLocomotion(*root);
    animal.groundLayers &= ~(1u << gamelayers::kFallOff);
    // The crocodile chosen in the menus plays with the stats its bars showed.
    CrocodileCatalog::Current().At(PrefsManager::GetSelectedPlayerValue()).stats.ApplyTo(animal);
    auto* predator = root->AddComponent<StartElesticAttack>();
    root->AddComponent<eng::AudioSource>();
    root->AddComponent<StrikeSlowMotion>();  // the scene's slow motion, requested by strikes
    root->AddComponent<CounterUp>();         // the time the level takes, for its complete panel
    AddLook(*predator, animal);
    // The level's finish and fail lines, coins and boosts.
    root->AddComponent<TriggerObject>()->coinEffect = predator->coinEffect;
    auto* an = root->AddComponent<eng::Animator>();
    an->SetController(CrocodileAnimator());
    BindStrikeEvents(*an, *predator);
    AddSounds(*root, *predator, animal);
    animal.onJump.AddListener(predator, [predator] { predator->PlayJumpSound(); });
    animal.onDamaged.AddListener(predator, [predator](float) { predator->PlayInjuredSound(); });
    animal.onDeath.AddListener(predator, [predator] { predator->PlayDieSound(); });
    return root;
}

OrbitFreeLookCamera& AddFollowCamera(GameObject& rig, GameObject& crocodile) {
    auto* cam = rig.AddComponent<OrbitFreeLookCamera>();
    cam->target = &crocodile.transform();
    cam->originalTarget = &crocodile.transform();
    cam->SecondTarget = &crocodile.transform();
    cam->distance = 9;
    cam->height = 2.5f;
    if (auto* animal = crocodile.GetComponent<eng::AnimalController>())
        animal->cameraTransform = &rig.transform();
    return *cam;
}

bool StartStrike(GameObject& crocodile) {
    auto* predator = crocodile.GetComponent<StartElesticAttack>();
    auto* animal = crocodile.GetComponent<PredatorAnimal>();
    if (!predator || !animal || !predator->Target || animal->death() || animal->attacking())
        return false;
    animal->cameraRelative = false;  // back on when the strike ends (InputForElesticAttack)
    animal->SetAttack(kStrikeAttackId);
    crocodile.scene().RunTask(Lunge(&crocodile.transform(), predator->Target));
    crocodile.scene().RunTask(ReturnControlAfterStrike(animal, predator));
    return true;
}
