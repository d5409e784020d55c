/*
 * Builds a cut scene under one root object that carries the script, the camera and the set.
 * StandIn makes the crocodile and hands its animator to the script, Props lines up what will
 * explode, and Flight makes the clip that moves the camera and calls the script's two methods. The
 * script is created first because all three helpers need it, and the root is left inactive for the
 * session controller to start.
 */
#include "scenes/GamePlayCutScene.h"

#include <memory>

#include "gameplay/DestructionCutSceneScript.h"
#include "gameplay/LevelContent.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "scenes/GamePlayHud.h"
#include "scenes/SceneParts.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/ModelLibrary.h"
#include "session/UIManagerObject.h"

using eng::GameObject;
using eng::Vec3;

namespace {

constexpr float kCutSceneSeconds = 4;
constexpr float kBiteAt = 1;  // clip seconds; the props go a wall-clock second later
constexpr char kAttack[] = "attack";

// The stand-in's jaw follows the animator's "attack" flag that the cut scene sets.
class AttackPose : public eng::Component {
  public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<CrocodileRig> rig;
    void Update() override {
        eng::Animator* a = animator.Get();
        // The bite is 1 while the flag is set and 0 otherwise, which includes the case where the
        // animator is gone.
        if (CrocodileRig* r = rig.Get()) r->bite = a && a->GetBool(kAttack) ? 1.0f : 0.0f;
    }
};

eng::Animator& StandIn(DestructionCutSceneScript& cut, eng::Transform& set) {
    GameObject& croc = ModelLibrary::Crocodile(set);
    auto controller = std::make_shared<eng::AnimatorController>("CutSceneCrocodile");
    // The controller holds nothing but this flag: it gives the script something to set, and
    // AttackPose reads it back to move the jaw.
    controller->AddBool(kAttack);
    auto* animator = croc.AddComponent<eng::Animator>();
    animator->SetController(controller);
    auto* pose = croc.AddComponent<AttackPose>();
    pose->animator = animator;
    pose->rig = croc.GetComponent<CrocodileRig>();
    cut.character = animator;
    return *animator;
}

// A row of props in front of the stand-in's jaw.
void Props(DestructionCutSceneScript& cut, eng::Transform& set) {
    const PropKind kinds[] = {PropKind::Crate, PropKind::BarrelStack, PropKind::Stall};
    // The three props stand at x -3, 0 and 3 and z 4.5 in the set's own space, so they move and
    // turn with it.
    float x = -3;
    for (PropKind kind : kinds) {
        GameObject& prop = ModelLibrary::Prop(set, kind);
        prop.SetName("CutScene" + prop.name());
        prop.transform().SetLocalPosition({x, 0, 4.5f});
        cut.explosionObjects.push_back(&prop);
        x += 3;
    }
}

// The camera rises over the set and closes in over 4 s; the clip's events bite and end.
void Flight(GameObject& root, DestructionCutSceneScript& cut, Vec3 target) {
    GameObject* cam = root.scene().CreateObject("CutSceneCamera", &root.transform());
    cam->AddComponent<eng::Camera>()->depth = 6;
    auto clip = std::make_shared<eng::AnimationClip>("DestructionFlyIn", kCutSceneSeconds, false);
    // The curve finds its target by name, so the name must match the camera object's. The root
    // looks at the set from 14 up and 26 back, about 29.5 units away; 12 units along local Z bring
    // the camera to about 17.5.
    clip->SetCurve("CutSceneCamera", eng::AnimatedProperty::PositionZ,
                   eng::AnimationCurve::EaseInOut(0, 0, kCutSceneSeconds, 12));
    // Both event names must be spelled as in the BindEvent calls below, which tie them to the
    // script.
    clip->AddEvent(kBiteAt, "ExplodeProps");
    clip->AddEvent(kCutSceneSeconds, "TurnOffCutScene");
    auto* anim = root.AddComponent<eng::Animation>();
    anim->clip = clip;
    anim->AddClip(clip);
    DestructionCutSceneScript* self = &cut;
    anim->BindEvent("ExplodeProps", cut, [self] { self->ExplodeProps(); });
    anim->BindEvent("TurnOffCutScene", cut, [self] { self->TurnOffCutScene(); });
    root.transform().SetPosition(target + Vec3{0, 14, -26});
    root.transform().LookAt(target);
}

}  // namespace

void BuildDestructionCutScene(eng::Scene& scene, const LevelContent& content,
                              const GamePlayControllers& c) {
    GameObject* root = scene.CreateObject("DestructionCutScene");
    auto* cut = root->AddComponent<DestructionCutSceneScript>();
    // HudCanvas is filled in by BuildGamePlayHud, so the HUD has to be built before the cut scene.
    cut->thingsToTurnOff = {c.session.HudCanvas};
    // The set stands beside the player's spawn point, out of its way.
    const SpawnSpec& spawn = content.levels.front().destruction.spawn;
    Vec3 at = spawn.position + Vec3{10, 0, 0};
    GameObject* set = scene.CreateObject("CutSceneSet", &root->transform());
    StandIn(*cut, set->transform());
    Props(*cut, set->transform());
    Flight(*root, *cut, at);
    AddPadPointer(root->transform());  // the controls are away, and nothing takes a click
    // The set is placed last because it is a child of the root, which Flight moves and turns;
    // placed earlier, it would be carried along and end up away from the point the camera looks
    // at.
    set->transform().SetPositionAndRotation(at, eng::Quat::Euler(0, spawn.yaw, 0));
    root->SetActive(false);
    c.session.destructionCutScene = root;
}
