/*
 * Builds a small playable test scene: a fenced field cut by a pond, a player animal with a camera,
 * four AI animals, a crate that bursts and an on-screen HUD. BuildSandboxScene runs the builders
 * in a fixed order, because the camera and the HUD need the player, and the ground's navigation
 * mesh is made before the animals that walk on it. After that, events and one task carry the
 * scene: the bite volume reports what it touches, the buttons call the player's controller, and
 * FollowVitals copies life and stamina to the bars each frame.
 */
#include "scenes/SandboxScene.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/AIHealthBar.h"
#include "platform/packages/AnimalAnimatorFactory.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/AnimalInput.h"
#include "platform/packages/AttackTrigger.h"
#include "platform/packages/CombatText.h"
#include "platform/packages/FreeLookCamera.h"
#include "platform/packages/MaterialChanger.h"
#include "platform/packages/MeshExploder.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/packages/OnScreenJoystick.h"
#include "platform/packages/SlowMotion.h"
#include "platform/packages/Toast.h"
#include "platform/packages/ToastView.h"
#include "platform/packages/WaterVolume.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

using namespace eng;

namespace {

// The layout along +z: land to z = 40, a ramp down to the pond floor (y = -3) at z = 46, the
// floor to z = 50, a ramp up to the far land at z = 56; the water's surface is at y = -0.3.
constexpr float kHalfWidth = 40;
// The inner ends of the ramps, z = 46 and z = 50, are written out in BuildGround, so moving the
// pond means changing them too.
constexpr float kPondStart = 40, kPondEnd = 56, kPondFloor = -3, kWaterSurface = -0.3f;
// Both lie beyond the pond's end at 56. The pond is as wide as the field, so a player who starts
// at the origin has to cross the water to reach them.
constexpr float kSheepZ = 66, kCrateZ = 72;

MaterialPtr Paint(Color c, bool transparent = false) {
    // A new material at each call, so changing one object's colour later doesn't touch the others.
    auto m = std::make_shared<Material>();
    m->color = c;
    if (transparent) m->SetTransparent(true);
    return m;
}

/// A solid box that is drawn and walked on, added to the navigation source.
GameObject* Slab(Scene& scene, const std::string& name, Vec3 center, Vec3 size, Quat rot,
                 Color color, NavMeshSource& nav) {
    GameObject* go = scene.CreateObject(name);
    go->transform().SetPosition(center);
    go->transform().SetRotation(rot);
    // The size goes into the collider, the mesh and the navigation box, and the transform's scale
    // is left alone. All three therefore have the same shape; changing one alone would let animals
    // walk through walls or on nothing.
    go->AddComponent<BoxCollider>()->SetSize(size);
    go->AddComponent<MeshRenderer>(MeshFactory::Box(size), Paint(color));
    nav.AddBox(center, size, rot);
    return go;
}

/// A ramp 0.5 thick whose top surface runs from `top` to `bottom` (world points on its axis).
void Ramp(Scene& scene, const std::string& name, Vec3 from, Vec3 to, NavMeshSource& nav) {
    // The two points must differ, as the direction is divided by their distance, and the ramp must
    // not run along x, where the cross product below would be zero.
    Vec3 along = to - from;
    float length = along.Length();
    Vec3 dir = along / length;
    Vec3 normal = Cross(dir, Vec3::Right());  // the side that faces up
    // Both ramps here run towards +z and already get an upward normal; the flip serves one laid
    // towards -z. For RampDown the direction is about (0, -0.45, 0.89) and the normal (0, 0.89,
    // 0.45).
    if (normal.y < 0) normal = -normal;
    Quat rot = Quat::LookRotation(dir, normal);
    // Moves the slab down its normal by half its thickness, so that its top face, and not its
    // middle, passes through both points and meets the ground without a step.
    Vec3 center = (from + to) * 0.5f - normal * 0.25f;
    Slab(scene, name, center, {kHalfWidth * 2, 0.5f, length}, rot, {0.55f, 0.48f, 0.3f}, nav);
}

void BuildGround(Scene& scene) {
    NavMeshSource nav;
    Color grass{0.35f, 0.6f, 0.25f};
    // The south slab is 70 long and reaches from z = -30 to 40; the north one is 44 long and
    // reaches from 56 to 100. The outer ends are where the south and north fences stand.
    float southLength = kPondStart + 30, northLength = 100 - kPondEnd;
    // The slabs are 0.5 thick and centred at y = -0.25, which puts the walking surface at y = 0.
    Slab(scene, "GroundSouth", {0, -0.25f, kPondStart - southLength / 2},
         {kHalfWidth * 2, 0.5f, southLength}, {}, grass, nav);
    Slab(scene, "GroundNorth", {0, -0.25f, kPondEnd + northLength / 2},
         {kHalfWidth * 2, 0.5f, northLength}, {}, grass, nav);
    // Centred at z = 48 with a length of 4, it fills the gap between the feet of the two ramps, 46
    // to 50.
    Slab(scene, "PondFloor", {0, kPondFloor - 0.25f, 48}, {kHalfWidth * 2, 0.5f, 4}, {},
         {0.4f, 0.35f, 0.25f}, nav);
    Ramp(scene, "RampDown", {0, 0, kPondStart}, {0, kPondFloor, 46}, nav);
    Ramp(scene, "RampUp", {0, kPondFloor, 50}, {0, 0, kPondEnd}, nav);

    // Fences round the field and two rocks to walk around.
    Color wood{0.45f, 0.3f, 0.18f};
    // 130 long and centred at z = 35, so the side fences run from -30 to 100 and close the field
    // at both ends.
    Slab(scene, "FenceWest", {-kHalfWidth, 1, 35}, {0.5f, 2, 130}, {}, wood, nav);
    Slab(scene, "FenceEast", {kHalfWidth, 1, 35}, {0.5f, 2, 130}, {}, wood, nav);
    Slab(scene, "FenceSouth", {0, 1, -30}, {kHalfWidth * 2, 2, 0.5f}, {}, wood, nav);
    Slab(scene, "FenceNorth", {0, 1, 100}, {kHalfWidth * 2, 2, 0.5f}, {}, wood, nav);
    Slab(scene, "Rock", {10, 1, 20}, {3, 2, 3}, Quat::Euler(0, 30, 0), {0.5f, 0.5f, 0.5f}, nav);
    Slab(scene, "Boulder", {-14, 1.5f, 60}, {4, 3, 4}, Quat::Euler(0, 10, 0), {0.45f, 0.45f, 0.5f},
         nav);

    // Must follow the last Slab or Ramp, since only boxes already in the source are part of the
    // mesh. The crate isn't made by Slab, so the mesh doesn't know of it.
    auto built = NavMeshBuilder::Build(nav);
    if (built.ok())
        NavigationSystem::Current().SetNavMesh(built.navMesh, &scene);
    else
        spdlog::error("Sandbox: navigation mesh failed: {}", built.error);
}

void BuildPond(Scene& scene) {
    GameObject* pond = scene.CreateObject("Pond");
    float depth = kWaterSurface - kPondFloor;
    // The box fills the water from floor to surface: the depth is -0.3 - (-3) = 2.7, so its centre
    // lies at y = -1.65 and z = 48.
    pond->transform().SetPosition({0, kPondFloor + depth / 2, (kPondStart + kPondEnd) / 2});
    auto* volume = pond->AddComponent<BoxCollider>();
    volume->SetSize({kHalfWidth * 2, depth, kPondEnd - kPondStart});
    // A trigger, so animals can enter the water instead of bumping into it.
    volume->SetIsTrigger(true);
    pond->AddComponent<WaterVolume>()->SetSurfaceHeight(kWaterSurface);
    GameObject* surface = scene.CreateObject("WaterSurface", &pond->transform());
    // A world position, although the object is a child of the pond, so the pond's own offset must
    // not be subtracted.
    surface->transform().SetPosition({0, kWaterSurface, (kPondStart + kPondEnd) / 2});
    surface->AddComponent<MeshRenderer>(
        MeshFactory::Plane(kHalfWidth * 2, kPondEnd - kPondStart, 8, 4),
        Paint({0.2f, 0.45f, 0.8f, 0.6f}, true));
}

// --- the player animal -------------------------------------------------------------------

AnimationClipPtr SwingClip(const std::string& name, float length,
                           std::initializer_list<std::pair<std::string, float>> bones,
                           AnimatedProperty axis) {
    // One swing to each side and back to rest. With a length of 0.6 and 25 degrees, the keys are 0
    // at 0 s, 25 at 0.15 s, -25 at 0.45 s and 0 at 0.6 s. Equal first and last keys let the loop
    // run on smoothly, and a negative angle gives the opposite phase.
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    for (const auto& [path, degrees] : bones) {
        AnimationCurve c;
        c.AddKey(0, 0);
        c.AddKey(length * 0.25f, degrees);
        c.AddKey(length * 0.75f, -degrees);
        c.AddKey(length, 0);
        clip->SetCurve(path, axis, c);
    }
    return clip;
}

AnimatorControllerPtr PlayerAnimator() {
    AnimalAnimatorSpec setup;
    // Diagonal legs swing together and the other pair against them, as in a trot. The paths must
    // match the bone names and nesting in BuildPlayerModel.
    setup.locomotion = SwingClip(
        "Locomotion", 0.6f,
        {{"Body/LegFL", 25}, {"Body/LegBR", 25}, {"Body/LegFR", -25}, {"Body/LegBL", -25}},
        AnimatedProperty::RotationX);
    setup.swim = SwingClip("Swim", 1.0f, {{"Body/Tail", 30}}, AnimatedProperty::RotationY);
    // Taken by reference, so that the clip is stored in the spec itself. Each attack gets its own
    // bite, because the jaw's keys follow that attack's opening and closing times.
    for (AnimalAttackClip& a : setup.attacks) {
        auto bite = std::make_shared<AnimationClip>("Bite", a.length, false);
        AnimationCurve jaw;
        jaw.AddKey(0, 0);
        jaw.AddKey(a.open, 35);
        jaw.AddKey(a.close, 0);
        bite->SetCurve("Body/Head/Jaw", AnimatedProperty::RotationX, jaw);
        a.clip = bite;
    }
    setup.actions.push_back({1, 2.0f, "Drink"});
    return AnimalAnimatorFactory::Build(setup);
}

// Body, head with a jaw, tail and four legs, drawn by one renderer with two skins.
void BuildPlayerModel(GameObject& root) {
    MaterialPtr green = Paint({0.25f, 0.5f, 0.2f}), sand = Paint({0.75f, 0.65f, 0.35f});
    ModelBuilder mb(root, green);
    Transform& body = mb.Bone("Body", nullptr, {0, 0.5f, 0});
    mb.Part(body, MeshFactory::Capsule(0.35f, 2.0f), {}, {90, 0, 0});
    Transform& head = mb.Bone("Head", &body, {0, 0.05f, 1.1f});
    mb.Part(head, MeshFactory::Box({0.5f, 0.3f, 0.7f}), {0, 0, 0.2f});
    // The bone sits at the hinge and the box is shifted forward by half its length of 0.6, so the
    // jaw turns about its back end and not its middle.
    Transform& jaw = mb.Bone("Jaw", &head, {0, -0.15f, 0.1f});
    mb.Part(jaw, MeshFactory::Box({0.45f, 0.12f, 0.6f}), {0, 0, 0.3f});
    Transform& tail = mb.Bone("Tail", &body, {0, 0, -1.0f});
    mb.Part(tail, MeshFactory::Cone(0.25f, 1.2f), {0, 0, -0.5f}, {-90, 0, 0});
    const char* legs[] = {"LegFL", "LegFR", "LegBL", "LegBR"};
    for (int i = 0; i < 4; ++i) {
        // Must agree with the order of the names: an odd index is on the right and the first two
        // are in front, so index 2 gives x = -0.35 and z = -0.6, which is LegBL.
        float x = i % 2 ? 0.35f : -0.35f, z = i < 2 ? 0.6f : -0.6f;
        Transform& leg = mb.Bone(legs[i], &body, {x, -0.2f, z});
        mb.Part(leg, MeshFactory::Box({0.15f, 0.35f, 0.15f}), {0, -0.15f, 0});
    }
    auto* skins = root.AddComponent<MaterialChanger>();
    MaterialItem skin;
    skin.name = "Skin";
    skin.renderer = &mb.renderer();
    skin.materials = {green, sand};
    skins->items.push_back(skin);

    // The bite volume at the tip of the jaw; the package opens it during bites.
    GameObject* bite = root.scene().CreateObject("Bite", &jaw);
    bite->transform().SetLocalPosition({0, 0, 0.45f});
    bite->AddComponent<SphereCollider>()->SetRadius(0.45f);
    bite->AddComponent<AttackTrigger>()->index = 1;
}

void LogBites(AttackTrigger& bite) {
    bite.onTriggerEntered.AddListener(&bite, [](Collider& other) {
        GameObject& hit = other.gameObject();
        // Searches upwards from the collider, as the component may sit on a parent of the object
        // that was hit. Something that can burst does so and ends the handling.
        if (auto* exploder = hit.GetComponentInParent<MeshExploder>()) {
            exploder->Explode();
            return;
        }
        // This only writes to the log; no damage is dealt here. An animal that is already dead
        // isn't reported again.
        if (auto* ai = hit.GetComponentInParent<AIAgent>(); ai && !ai->dead())
            spdlog::info("Sandbox: bite hit {}", ai->gameObject().name());
    });
}

AnimalController* BuildPlayer(Scene& scene) {
    GameObject* player = scene.CreateObject("Player");
    player->SetTag("Player");
    auto* rb = player->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    auto* capsule = player->AddComponent<CapsuleCollider>();
    // The body is long from nose to tail, so the capsule lies along z. Its height of 2.4 reaches
    // 1.2 ahead of the pivot and 1.2 behind it.
    capsule->SetDirection(CapsuleCollider::kAxisZ);
    capsule->SetCenter({0, 0.5f, 0});
    capsule->SetRadius(0.4f);
    capsule->SetHeight(2.4f);
    player->AddComponent<AnimalInput>();
    auto* animal = player->AddComponent<AnimalController>();
    animal->bodyRadius = 1.3f;  // the snout reaches 1.4 m ahead of the pivot
    animal->attackStrength = 40;
    animal->runDrainsStamina = true;
    animal->staminaDrain = 20;
    animal->onExhausted.AddListener(animal, [] { spdlog::info("Sandbox: tired"); });
    animal->onSwimStart.AddListener(animal, [] { spdlog::info("Sandbox: swim start"); });
    animal->onSwimEnd.AddListener(animal, [] { spdlog::info("Sandbox: swim end"); });
    player->AddComponent<Animator>()->SetController(PlayerAnimator());
    BuildPlayerModel(*player);
    // Must come after BuildPlayerModel, which creates the AttackTrigger that is dereferenced here.
    LogBites(*player->GetComponentInChildren<AttackTrigger>(true));
    // The name mapped to the key must equal the toggleButton set below, or the key has no effect
    // on the slow motion.
    Input::Get().MapButton("SlowMotion", Key::Q);
    player->AddComponent<SlowMotion>()->toggleButton = "SlowMotion";
    return animal;
}

void BuildCamera(Scene& scene, AnimalController& player) {
    GameObject* cam = scene.CreateObject("MainCamera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 4, -7});
    cam->AddComponent<Camera>()->farClipPlane = 300;
    auto* rig = cam->AddComponent<FreeLookCamera>();
    rig->target = &player.transform();
    rig->distance = 8;
    rig->height = 2;
    // The link goes both ways: the rig follows the player, and the player's controller gets the
    // camera's transform.
    player.cameraTransform = &cam->transform();

    GameObject* sun = scene.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    auto* light = sun->AddComponent<Light>();
    light->shadows = LightShadows::Soft;
}

// --- NPC animals -------------------------------------------------------------------------

struct NpcSpec {
    const char* name;
    Vec3 at;
    AIAgent::Temper temper;
    Color color;
    float wanderRadius;
};

void BuildNpc(Scene& scene, const NpcSpec& s) {
    GameObject* go = scene.CreateObject(s.name);
    go->transform().SetPosition(s.at);
    go->SetTag("Animal");
    GameObject* model = scene.CreateObject("Model", &go->transform());
    ModelBuilder mb(*model, Paint(s.color));
    Transform& body = mb.Bone("Body", nullptr, {0, 0.6f, 0});
    mb.Part(body, MeshFactory::Box({0.6f, 0.6f, 1.1f}));
    mb.Part(mb.Bone("Head", &body, {0, 0.3f, 0.65f}), MeshFactory::Sphere(0.25f));
    // Kinematic, so physics doesn't push the body about while the navigation agent moves it.
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 0.6f, 0});
    capsule->SetRadius(0.4f);
    // Twice the centre's height, so the capsule stands on the ground and ends at 1.2.
    capsule->SetHeight(1.2f);
    auto* agent = go->AddComponent<NavMeshAgent>();
    // A little wider than the capsule's 0.4, which keeps the body clear of walls and rocks.
    agent->SetRadius(0.5f);
    auto* ai = go->AddComponent<AIAgent>();
    ai->temper = s.temper;
    ai->wanderRadius = s.wanderRadius;
    ai->detectionRadius = 8;
    ai->attackDamage = 8;
    ai->removeDelay = 2;
    go->AddComponent<MinimapMarker>()->color = s.color;

    GameObject* barObject = scene.CreateObject("HealthBar", &go->transform());
    auto* bar = barObject->AddComponent<AIHealthBar>();
    bar->fill = barObject->AddComponent<Image>();
    bar->group = barObject->AddComponent<CanvasGroup>();
    // The bar, its fill image and its canvas group share one object and are linked by hand; the AI
    // gets the bar once it is complete.
    ai->healthBar = bar;
    GameObject* numbers = scene.CreateObject("CombatText", &go->transform());
    // Above the model, whose head ends at 0.6 + 0.3 + 0.25 = 1.15.
    numbers->transform().SetLocalPosition({0, 1.6f, 0});
    ai->combatText = numbers->AddComponent<CombatText>();
    // Copied into a string that the listener owns, because the death comes long after the table of
    // specs in BuildNpcs is gone.
    std::string name = s.name;
    ai->onDeath.AddListener(ai, [name] { spdlog::info("Sandbox: {} died", name); });
}

void BuildNpcs(Scene& scene) {
    // The sheep is the one animal beyond the pond; the other three start on the player's side,
    // south of z = 40.
    const NpcSpec npcs[] = {
        {"Sheep", {0, 0, kSheepZ}, AIAgent::Temper::Passive, {0.92f, 0.92f, 0.88f}, 0},
        {"Hare", {-12, 0, -10}, AIAgent::Temper::Passive, {0.6f, 0.5f, 0.4f}, 8},
        {"Deer", {16, 0, 8}, AIAgent::Temper::Timid, {0.7f, 0.45f, 0.2f}, 6},
        {"Wolf", {-28, 0, 20}, AIAgent::Temper::Aggressive, {0.35f, 0.35f, 0.4f}, 5},
    };
    for (const NpcSpec& s : npcs) BuildNpc(scene, s);
}

void BuildCrate(Scene& scene) {
    GameObject* crate = scene.CreateObject("Crate");
    // Half the edge of 1.2, so the crate rests on the ground.
    crate->transform().SetPosition({0, 0.6f, kCrateZ});
    crate->AddComponent<BoxCollider>()->SetSize({1.2f, 1.2f, 1.2f});
    crate->AddComponent<MeshRenderer>(MeshFactory::Box({1.2f, 1.2f, 1.2f}),
                                      Paint({0.6f, 0.42f, 0.2f}));
    auto* exploder = crate->AddComponent<MeshExploder>();
    exploder->settings.pieces = 10;
    exploder->onExplode.AddListener(exploder, [] { spdlog::info("Sandbox: prop exploded"); });
}

// --- HUD ---------------------------------------------------------------------------------

// The bars follow the animal every frame; a scene task, so it lives as long as the scene.
Routine FollowVitals(Ref<AnimalController> animal, Ref<Slider> life, Ref<Slider> stamina) {
    // The Refs are passed by value because the coroutine outlives the call that starts it. The
    // loop ends once the animal is gone, and each slider is checked on its own, so losing one bar
    // doesn't stop the other.
    while (AnimalController* a = animal.Get()) {
        // Passed as a fraction of the maximum: a life of 40 out of 100 sets the bar to 0.4.
        if (Slider* l = life.Get()) l->SetValue(a->life / a->maxLife);
        if (Slider* s = stamina.Get()) s->SetValue(a->stamina / a->maxStamina);
        co_await NextFrame{};
    }
}

void BuildHud(Scene& scene, AnimalController& player) {
    GameObject* canvas = scene.CreateObject("SandboxCanvas");
    ui::Canvas(*canvas);
    Transform& root = canvas->transform();
    ui::Label(root, "Title", "Sandbox", {ui::kTop, {0, -50}, {600, 70}}, 44);
    Slider* life =
        ui::Bar(root, "LifeBar", {ui::kTopLeft, {260, -60}, {400, 36}}, {0.85f, 0.2f, 0.2f, 1});
    Slider* stamina =
        ui::Bar(root, "StaminaBar", {ui::kTopLeft, {260, -110}, {400, 28}}, {0.95f, 0.8f, 0.2f, 1});
    scene.RunTask(FollowVitals(&player, life, stamina));

    GameObject* pad = ui::Panel(root, "Joystick", {ui::kBottomLeft, {220, 220}, {300, 300}},
                                {1, 1, 1, 0.25f}, "circle");
    auto* stick = pad->AddComponent<OnScreenJoystick>();
    Image* knob = ui::Picture(pad->transform(), "JoystickKnob", "circle",
                              {ui::kCenter, {0, 0}, {120, 120}}, {1, 1, 1, 0.7f});
    stick->handle = knob->GetComponent<RectTransform>();
    // The buttons capture a Ref instead of a plain pointer, so a press after the animal is gone
    // does nothing.
    Ref<AnimalController> ref = &player;
    ui::Button(root, "BiteButton", "BITE", {ui::kBottomRight, {-200, 200}, {280, 180}}, [ref] {
        if (AnimalController* a = ref.Get()) a->SetAttack(-1);
    });
    ui::Button(root, "RunButton", "RUN", {ui::kBottomRight, {-460, 140}, {200, 120}}, [ref] {
        if (AnimalController* a = ref.Get())
            a->SetGait(a->gait() == AnimalController::Gait::Run ? AnimalController::Gait::Walk
                                                                : AnimalController::Gait::Run);
    });

    GameObject* toast =
        ui::Panel(root, "Toast", {ui::kBottom, {0, 120}, {900, 80}}, {0, 0, 0, 0.6f});
    // The view sits on the canvas and not on the panel, so it stays active while the panel is
    // hidden.
    auto* view = canvas->AddComponent<ToastView>();
    view->panel = toast;
    view->label = ui::Label(toast->transform(), "ToastText", "", {ui::kStretch, {0, 0}, {0, 0}});
    toast->SetActive(false);
}

}  // namespace

void BuildSandboxScene(Scene& scene) {
    BuildGround(scene);
    BuildPond(scene);
    // The result is passed on to the camera and the HUD, so the player must be built before both.
    AnimalController* player = BuildPlayer(scene);
    BuildCamera(scene, *player);
    BuildNpcs(scene);
    BuildCrate(scene);
    BuildHud(scene, *player);
    // Sent last, because BuildHud creates the toast view and ends by hiding its panel.
    Toast::ShowToast("Run to the pond, swim across, bite the sheep and the crate");
}
