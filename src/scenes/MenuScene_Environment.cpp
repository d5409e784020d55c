// The menu's backdrop: a riverbank at dusk with a stage where the chosen crocodile stands.
#include "menus/CharacterSelectionManager.h"
#include "menus/CrocodileCatalog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/ModelLibrary.h"
#include "scenes/art/WorldLook.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace menuscene {
namespace {

// Both menu cameras are made here and carry the same tag, so the tag does not tell them apart;
// callers keep the returned object instead.
eng::GameObject& MakeCamera(eng::Scene& scene, const char* name, Vec3 at, Vec3 lookAt) {
    GameObject* cam = scene.CreateObject(name);
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->fieldOfView = 45;
    camera->farClipPlane = 300;
    // The position has to be set before LookAt, because the direction to the target is worked out
    // from where the camera stands.
    cam->transform().SetPosition(at);
    cam->transform().LookAt(lookAt);
    return *cam;
}

void Scenery(Transform& root) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(root, "Bank", kit.Plane(),
                 kit.Lit("menu bank", eng::Color::Hex(0x6b8f45), 0.02f, "noise"), {0, 0, 10}, {},
                 {120, 1, 80});
    // Lifted 0.05 above the bank's plane, since two surfaces at exactly the same height would
    // flicker through each other.
    ModelLibrary::Water(ArtKit::Joint(root, "River", {0, 0.05f, 30}), {120, 30});
    ArtKit::Part(root, "Stage", kit.Cylinder(),
                 kit.Lit("menu stage", eng::Color::Hex(0x8a7a5a), 0.1f, "noise"), {0, -0.05f, 0},
                 {}, {6.5f, 0.2f, 6.5f});
    ModelLibrary::Rock(ArtKit::Joint(root, "Boulder", {-7, 0, 14}), 1, 2.5f);
    const struct {
        TreeKind kind;
        Vec3 at;
        float scale;
    } kTrees[] = {{TreeKind::Palm, {-9, 0, 8}, 1.2f},     {TreeKind::Broadleaf, {11, 0, 12}, 1.4f},
                  {TreeKind::Baobab, {-18, 0, 20}, 1.3f}, {TreeKind::Banana, {6, 0, 4}, 0.9f},
                  {TreeKind::Palm, {16, 0, 22}, 1.1f},    {TreeKind::Conifer, {-4, 0, 26}, 1.5f}};
    for (const auto& t : kTrees)
        ModelLibrary::Tree(ArtKit::Joint(root, "Tree", t.at), t.kind, t.scale);
    // Five bushes in a zigzag: x runs -12, -6, 0, 6, 12 while z alternates between 6 and 9.
    for (int i = 0; i < 5; ++i)
        ModelLibrary::Bush(ArtKit::Joint(root, "Bush", {-12.0f + 6.0f * i, 0, 6.0f + (i % 2) * 3}),
                           i);
}

}  // namespace

void Environment(Build& b) {
    GameObject* sunObject = b.scene.CreateObject("Sun");
    sunObject->transform().SetRotation(eng::Quat::Euler(35, -40, 0));
    WorldLook::Jungle(sunObject->AddComponent<eng::Light>());

    GameObject* env = b.scene.CreateObject("MenuEnvironment");
    Scenery(env->transform());
    // The main menu looks across the river at a crocodile basking on the far bank.
    GameObject& basking = ModelLibrary::Crocodile(
        ArtKit::Joint(env->transform(), "Basking", {-3.2f, 0, 7.5f}, {0, 120, 0}), 0);
    // Relies on the model carrying a CrocodileRig on its top object; the result of the lookup is
    // used unchecked. A speed of 0 keeps this crocodile in place.
    basking.GetComponent<CrocodileRig>()->speed = 0;
    b.selection.Env = env;
    b.selection.MainMenuCam = &MakeCamera(b.scene, "MainMenuCam", {0, 3.5f, -6}, {0, 1.2f, 12});
    b.selection.VehicleCam =
        &MakeCamera(b.scene, "VehicleCam", {2.2f, 2.6f, -7.5f}, {0.9f, 0.9f, 0});

    // One model per crocodile of the list, on the stage; the selection shows one.
    const CrocodileCatalog& catalog = CrocodileCatalog::Current();
    // One shared joint gives all the models the same spot and the same turn, so changing the
    // crocodile does not move it on the stage.
    Transform& stage = ArtKit::Joint(env->transform(), "Models", {0, 0, 0}, {0, 210, 0});
    // Models are pushed in catalog order, the order the tiles of the selection row also follow.
    // The third entry is index 2 in both, so neither loop may skip or reorder entries alone.
    for (const CrocodileEntry& c : catalog.crocodiles) {
        GameObject& model = ModelLibrary::Crocodile(stage, c.skin);
        // Every model stands in the same place, so all start hidden and one has to be switched on
        // to be seen.
        model.SetActive(false);
        b.selection.selectedDogArray.push_back(&model);
    }
}

}  // namespace menuscene
