/*
 * Builds the effects that the crocodile's attacks use and hands them to the attack component. The
 * breaths and the air effect are hidden children of the crocodile, so they move with it, while
 * snow and fireball are templates for separate objects. Each effect joins particles, a trigger
 * collider and an AutoAttackTrigger whose flags tell the kind of damage. BuildXrayView works apart
 * from these and gives the level manager its tint, body renderer and see-through material.
 */
#include "scenes/AbilityEffects.h"

#include <memory>
#include <string>

#include "gameplay/AutoAttackTrigger.h"
#include "gameplay/GameLayers.h"
#include "gameplay/LevelManger.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Image.h"
#include "scenes/SceneBinding.h"
#include "scenes/SoundBank.h"
#include "scenes/UiBuild.h"
#include "scenes/art/EffectPresets.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace {

// Fire and fireball hits; the component's own defaults give an empty range.
constexpr int kFireMin = 15;
constexpr int kFireMax = 30;
constexpr float kFireBallSpeed = 24;      // m/s
// At 24 m/s this allows a flight of about 60 m.
constexpr float kFireBallSeconds = 2.5f;  // then it burns out

// Plain sets none of the four attack flags in DamageVolume; the air effect uses it.
enum class Volume { Fire, Venom, Snow, FireBall, Plain };

AutoAttackTrigger& DamageVolume(GameObject& go, Volume kind) {
    auto* v = go.AddComponent<AutoAttackTrigger>();
    // The range is the same for each kind, 15 to 30; only the flags below tell the volumes apart.
    v->minDamage = kFireMin;
    v->maxDamage = kFireMax;
    v->IsFireAttack = kind == Volume::Fire;
    v->isVenomAttack = kind == Volume::Venom;
    v->isSnowAttack = kind == Volume::Snow;
    v->isFireRockAttack = kind == Volume::FireBall;
    return *v;
}

void Particles(GameObject& go, Effect effect) {
    EffectPresets::Apply(*go.AddComponent<eng::ParticleSystem>(), effect);
}

// A cone of effect in front of the jaw: a box volume reaching `length` metres ahead.
GameObject& Breath(Transform& croc, const char* name, Effect effect, Volume kind, float length) {
    GameObject* go = croc.gameObject().scene().CreateObject(name, &croc);
    go->transform().SetLocalPosition({0, 0.7f, 2.0f});
    Particles(*go, effect);
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.6f, 2.2f, length});
    // A box extends equally to both sides of its centre, so moving it by half its length puts the
    // near face at the effect's origin. With length 7 it covers 0 to 7 ahead of that origin, which
    // is 2 to 9 ahead of the crocodile's own.
    box->SetCenter({0, 0, length / 2});
    DamageVolume(*go, kind);
    go->SetActive(false);
    return *go;
}

// A sphere around the crocodile instead of a box ahead of it, so the volume also covers its sides
// and back.
GameObject& Around(Transform& croc, const char* name, Effect effect, float radius) {
    GameObject* go = croc.gameObject().scene().CreateObject(name, &croc);
    go->transform().SetLocalPosition({0, 0.5f, 0});
    Particles(*go, effect);
    auto* sphere = go->AddComponent<eng::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(radius);
    DamageVolume(*go, Volume::Plain);
    go->SetActive(false);
    return *go;
}

// Unlike the child effects, the root is not hidden here: an object made from this template has its
// volume on from the beginning.
eng::Template SnowBurst() {
    return {"SnowEffect", [](GameObject& root) {
                Particles(root, Effect::Snow);
                auto* sphere = root.AddComponent<eng::SphereCollider>();
                sphere->SetIsTrigger(true);
                sphere->SetRadius(3.5f);
                DamageVolume(root, Volume::Snow);
            }};
}

// Flies straight ahead from where it is made and burns out.
eng::Template FireBallShot() {
    return {"FireBall", [](GameObject& root) {
                Particles(root, Effect::Fire);
                auto* sphere = root.AddComponent<eng::SphereCollider>();
                sphere->SetIsTrigger(true);
                sphere->SetRadius(1.2f);
                auto* body = root.AddComponent<eng::Rigidbody>();
                // The velocity is set once, at start; without gravity the shot does not sink on
                // its way.
                body->SetUseGravity(false);
                DamageVolume(root, Volume::FireBall);
                // The callback runs later than this builder, so it holds a Ref and checks it
                // instead of keeping a bare pointer to the object.
                eng::Ref<GameObject> self = &root;
                // The direction is read at start and not while building, which leaves time to
                // place and turn the new object first.
                root.AddComponent<SceneBinding>()->onStart = [self] {
                    GameObject* go = self.Get();
                    if (!go) return;
                    if (auto* rb = go->GetComponent<eng::Rigidbody>())
                        rb->SetVelocity(go->transform().forward() * kFireBallSpeed);
                    eng::Destroy(go, kFireBallSeconds);
                };
            }};
}

// An empty child that serves as a marker: it follows the crocodile's position and rotation.
GameObject& Point(Transform& croc, const char* name, Vec3 at) {
    GameObject* go = croc.gameObject().scene().CreateObject(name, &croc);
    go->transform().SetLocalPosition(at);
    return *go;
}

}  // namespace

void AddAbilityEffects(StartElesticAttack& p) {
    Transform& croc = p.transform();
    p.FireEffect = &Breath(croc, "FireEffect", Effect::Fire, Volume::Fire, 7);
    p.VenomEffect = &Breath(croc, "VenomEffect", Effect::Venom, Volume::Venom, 6);
    p.AirFireEffect = &Around(croc, "AirFireEffect", Effect::Tornado, 5);
    p.snowEffect = SnowBurst();
    // A snow burst of radius 3.5 made at this marker, 4 ahead, reaches from 0.5 to 7.5 in front of
    // the crocodile's origin.
    p.SnowEffectOffSet = &Point(croc, "SnowEffectOffSet", {0, 0.5f, 4}).transform();
    p.FireBall = FireBallShot();
    p.positionFireBall = &Point(croc, "PositionFireBall", {0, 0.8f, 2.5f});
    p.fireSound = SoundBank::Get("fire_breath");
    p.snowSound = SoundBank::Get("snow_burst");
    p.fireBallSound = SoundBank::Get("fireball");
    p.venomSound = SoundBank::Get("venom_spit");
    p.airFireSound = SoundBank::Get("air_fire");
    p.xraySound = SoundBank::Get("xray");
}

void BuildXrayView(eng::Scene& scene, LevelManger& lm, StartElesticAttack& p) {
    GameObject* canvas = scene.CreateObject("XrayView");
    ui::Canvas(*canvas, 4);
    canvas->SetLayer(gamelayers::kUi);
    // The tint covers the whole screen, so it must not be a raycast target; otherwise it could
    // catch presses meant for controls beneath it.
    ui::Panel(canvas->transform(), "XrayTint", {ui::kStretch, {0, 0}, {0, 0}},
              {0.2f, 0.9f, 0.8f, 0.18f}, "")
        ->GetComponent<eng::Image>()
        ->SetRaycastTarget(false);
    canvas->SetActive(false);
    // Despite its name, the field receives the tint canvas and not a camera.
    lm.xrayCam = canvas;
    lm.playerMesh = p.GetComponentInChildren<eng::SkinnedMeshRenderer>(true);
    auto glass = std::make_shared<eng::Material>("Legacy Shaders/Transparent/Diffuse");
    glass->color = {0.5f, 0.5f, 0.5f, 0.5f};
    lm.transparentMat = glass;
}
