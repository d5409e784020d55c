/*
 * Turns a level's spec into scene objects: a catch-all floor, the spots that objectives are
 * reached at, and the actors listed for the level. Small helpers place objects, add trigger
 * volumes and defer work until the player exists; each actor's builder then assembles model,
 * colliders and gameplay components from them. BuildLevelActors dispatches on the actor's type
 * string and parents the results under one "Actors" group. Objective spots have to stand under the
 * level root before it runs, because the proof arrow and the clearing of boosts search the root
 * for them. Behaviour that needs the crocodile is attached as a start callback, so nothing here
 * touches the player while building.
 */
#include "scenes/LevelActors.h"

#include <spdlog/spdlog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/ActionZoneProgress.h"
#include "gameplay/ArrowPointer.h"
#include "gameplay/ArrowThiefPointer.h"
#include "gameplay/Boat.h"
#include "gameplay/BoatAiScript.h"
#include "gameplay/CounterUp.h"
#include "gameplay/DisableCustomObject.h"
#include "gameplay/DogRotationLevlScript.h"
#include "gameplay/GameLayers.h"
#include "gameplay/GangThief.h"
#include "gameplay/LevelContent.h"
#include "gameplay/LevelManger.h"
#include "gameplay/NextAiPointAssign.h"
#include "gameplay/ObjHandler.h"
#include "gameplay/OffAfterComplete.h"
#include "gameplay/OffAfterLevel.h"
#include "gameplay/OpponentTrigger.h"
#include "gameplay/PlayerAnimationController.h"
#include "gameplay/PropsTrigger.h"
#include "gameplay/Rotate.h"
#include "gameplay/ScrollUV.h"
#include "gameplay/TriggerParking.h"
#include "gameplay/WaterAnimation.h"
#include "gameplay/WaterAnimationForMain.h"
#include "gameplay/WaypointReached.h"
#include "gameplay/follow_player.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/ActionZone.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/WaypointMover.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "scenes/LevelActors_Parts.h"
#include "scenes/SceneBinding.h"
#include "scenes/SoundBank.h"
#include "scenes/UiBuild.h"
#include "scenes/art/AgentGait.h"
#include "scenes/art/BipedRig.h"
#include "scenes/art/EffectPresets.h"
#include "scenes/art/ModelLibrary.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace actors {

// Each call makes a new material, so changing one painted part leaves the others alone. Parts that
// should share a look are handed the same pointer, as the arrow's shaft and head are.
eng::MaterialPtr Paint(eng::Color c, eng::Color glow) {
    auto m = std::make_shared<eng::Material>();
    m->color = c;
    m->emissionColor = glow;
    return m;
}

// Position and scale are local to the parent, unlike Place, which takes a world position. The part
// gets a renderer and no collider, so whatever should be touched needs its own volume on the
// owning object.
GameObject* Part(Transform& parent, const std::string& name, eng::MeshPtr mesh,
                 eng::MaterialPtr paint, Vec3 at, Vec3 scale) {
    GameObject* go = parent.gameObject().scene().CreateObject(name, &parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(scale);
    go->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(paint));
    return go;
}

// The position and yaw are set in world space, so an actor lands where the level content says even
// if its group is moved or turned. Yaw is in degrees around the vertical axis; pitch and roll stay
// zero.
GameObject* Place(Transform& parent, const std::string& name, Vec3 at, float yaw) {
    GameObject* go = parent.gameObject().scene().CreateObject(name, &parent);
    go->transform().SetPositionAndRotation(at, eng::Quat::Euler(0, yaw, 0));
    return go;
}

// Joins the walking model to the agent that moves it. The rig is looked up on the model's own root
// object, so the model has to be built first and passed in as returned by the library.
void Gait(GameObject& go, GameObject& model, eng::NavMeshAgent& agent) {
    auto* gait = go.AddComponent<AgentGait>();
    gait->rig = model.GetComponent<ProceduralRig>();
    gait->agent = &agent;
}

// No centre is set, so the box lies around the object's origin: a size of 6 in height reaches 3 up
// and 3 down from the position given.
void TriggerBox(GameObject& go, Vec3 size) {
    auto* box = go.AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
}

// The height lifts only the sphere's centre above the object's origin; the object itself stays
// where it was placed.
void TriggerSphere(GameObject& go, float radius, float height) {
    auto* s = go.AddComponent<eng::SphereCollider>();
    s->SetRadius(radius);
    s->SetCenter({0, height, 0});
    s->SetIsTrigger(true);
}

// For objects moved by their own scripts or agent: a kinematic body takes part in contacts without
// being pushed by forces or gravity.
void KinematicBody(GameObject& go) {
    go.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
}

// Runs fn with the selected player once the object starts, since the player may not be chosen yet
// at build time. If there is no level manager or no selected player at that moment, fn is dropped
// and not tried again. Each call adds a SceneBinding of its own, so an object can carry further
// start callbacks without replacing this one.
void WithPlayer(GameObject& go, std::function<void(GameObject&)> fn) {
    go.AddComponent<SceneBinding>()->onStart = [fn = std::move(fn)] {
        LevelManger* lm = LevelManger::instance();
        if (GameObject* p = lm ? lm->selectPlayer.Get() : nullptr) fn(*p);
    };
}

// Builds the arrow body shared by the pointers; the caller adds the component that aims it. The
// carrier hovers 4.5 above the player with no distance behind, and follows nothing until its start
// callback has supplied the player.
GameObject* ArrowCarrier(Transform& parent, const std::string& name) {
    GameObject* carrier = parent.gameObject().scene().CreateObject(name, &parent);
    auto* follow = carrier->AddComponent<follow_player>();
    follow->cameraDistance = 0;
    follow->cameraHeight = 4.5f;
    // The callback holds a Ref and checks it, because it runs later, when the component may
    // already be gone.
    eng::Ref<follow_player> ref = follow;
    WithPlayer(*carrier, [ref](GameObject& p) {
        if (follow_player* f = ref.Get()) f->player = &p;
    });
    auto paint = Paint({1, 0.55f, 0.1f}, {0.9f, 0.4f, 0.05f});
    GameObject* shaft = Part(carrier->transform(), "Shaft", eng::MeshFactory::Cylinder(0.12f, 1.2f),
                             paint, {0, 0, 0.1f});
    // A cylinder's length runs along Y. Tipping it by 90 degrees lays it along Z, so the arrow
    // points down the carrier's forward axis: a shaft 1.2 long centred at 0.1 spans from -0.5 to
    // 0.7, and the head sits in front of it.
    shaft->transform().SetLocalEulerAngles({90, 0, 0});
    GameObject* head = Part(carrier->transform(), "Head", eng::MeshFactory::Cone(0.35f, 0.6f),
                            paint, {0, 0, 0.9f});
    head->transform().SetLocalEulerAngles({90, 0, 0});
    return carrier;
}

}  // namespace actors

using namespace actors;

namespace {

// Full height of the objective triggers. They are centred on the checkpoint, so they reach 3 above
// it and 3 below, which leaves room for uneven ground.
constexpr float kSpotHeight = 6;

// A finish line: a gate over a trigger tagged "Finish". Showing it puts the level's boosts
// away (the race is run).
GameObject* FinishLine(Transform& parent, const CheckpointSpec& c, const std::string& name) {
    GameObject* go = Place(parent, name, c.position);
    go->SetTag("Finish");
    // The radius is half the side of a square: a radius of 4 gives a trigger 8 by 8, with the
    // posts at -4 and 4 on its edges and the banner spanning the 8 between them.
    TriggerBox(*go, {c.radius * 2, kSpotHeight, c.radius * 2});
    go->AddComponent<DisableCustomObject>();
    auto post = eng::MeshFactory::Cylinder(0.25f, 5);
    auto white = Paint(eng::Color::White());
    Part(go->transform(), "PostLeft", post, white, {-c.radius, 2.5f, 0});
    Part(go->transform(), "PostRight", post, white, {c.radius, 2.5f, 0});
    Part(go->transform(), "Banner", eng::MeshFactory::Box(),
         Paint({0.1f, 0.1f, 0.1f}, {0.3f, 0.3f, 0.3f}), {0, 5, 0}, {c.radius * 2, 0.8f, 0.1f});
    return go;
}

// A parking spot: staying on it fills a bar at the top of the screen, shown with the spot.
GameObject* ParkingSpot(Transform& parent, const CheckpointSpec& c, const std::string& name) {
    eng::Scene& scene = parent.gameObject().scene();
    GameObject* go = Place(parent, name, c.position);
    TriggerBox(*go, {c.radius * 2, kSpotHeight, c.radius * 2});
    // The disc has radius 1 and is scaled by the checkpoint's radius, so it touches the middle of
    // the trigger's sides. The trigger is square and reaches past the disc at the corners.
    Part(go->transform(), "Mud", eng::MeshFactory::Cylinder(1, 0.05f, 32),
         Paint({0.35f, 0.25f, 0.15f}, {0.2f, 0.12f, 0.05f}), {0, 0.05f, 0},
         {c.radius, 1, c.radius});
    // The canvas is created at the scene's top level, not under the spot, so hiding the spot does
    // not hide it through the hierarchy. ObjHandler below gets the pointer that ties the two
    // together, and the canvas starts inactive until then.
    GameObject* canvas = scene.CreateObject(name + "Canvas");
    ui::Canvas(*canvas, 6);
    GameObject* back = ui::Panel(canvas->transform(), "ParkingBack",
                                 {ui::kTop, {0, -260}, {620, 50}}, {0, 0, 0, 0.6f});
    GameObject* bar = ui::Panel(back->transform(), "ParkingBar", {ui::kStretch, {0, 0}, {0, 0}},
                                {0.45f, 0.85f, 0.3f, 1});
    auto* fill = bar->GetComponent<eng::Image>();
    // The fill amount only shows on an image of the Filled type; a plain image would draw the
    // whole bar whatever the amount. It starts at 0, and TriggerParking is given this image to
    // drive.
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    ui::Label(canvas->transform(), "ParkingText", "Stay In The Mud!",
              {ui::kTop, {0, -200}, {620, 60}}, 40);
    canvas->SetActive(false);
    go->AddComponent<TriggerParking>()->image = fill;
    go->AddComponent<ObjHandler>()->objToHandle = canvas;
    // What parks is a small sensor the crocodile carries while the spot is out.
    WithPlayer(*go, [](GameObject& croc) {
        GameObject* sensor = croc.scene().CreateObject("ParkSensor", &croc.transform());
        sensor->SetTag("park");
        sensor->transform().SetLocalPosition({0, 0.5f, 0});
        TriggerSphere(*sensor, 0.5f);
    });
    return go;
}

// An action zone: the crocodile entering it reaches the objective.
GameObject* ObjectiveZone(Transform& parent, const CheckpointSpec& c, const std::string& name) {
    GameObject* go = Place(parent, name, c.position);
    TriggerBox(*go, {c.radius * 2, kSpotHeight, c.radius * 2});
    auto* zone = go->AddComponent<eng::ActionZone>();
    // Single use and the enabled check in the listener work together: the listener switches the
    // zone off before it reports progress, so a second entry, even one arriving during the report,
    // finds it disabled and returns.
    zone->singleUse = true;
    auto* hook = go->AddComponent<ActionZoneProgress>();
    eng::Ref<ActionZoneProgress> ref = hook;
    eng::Ref<eng::ActionZone> zoneRef = zone;
    zone->onEnter.AddListener(hook, [ref, zoneRef](eng::AnimalController&) {
        eng::ActionZone* z = zoneRef.Get();
        ActionZoneProgress* h = ref.Get();
        if (!z || !h || !z->enabled()) return;
        z->SetEnabled(false);  // one report, however often it is entered
        h->Progress();
    });
    Part(go->transform(), "Sandbank", eng::MeshFactory::Cylinder(1, 0.05f, 32),
         Paint({0.9f, 0.8f, 0.5f}, {0.4f, 0.35f, 0.1f}), {0, 0.05f, 0}, {c.radius, 1, c.radius});
    return go;
}

// --- actors ---

void BoostPickup(Transform& group, const ActorSpec& a, int index) {
    // Any colour other than "blue" gives a yellow boost. The tag set below matters beyond pickup:
    // FinishPutsAway finds the boosts by these two tags.
    bool blue = a.color == "blue";
    GameObject* go = Place(
        group, std::string(blue ? "BlueBoost" : "YellowBoost") + std::to_string(index), a.position);
    go->SetTag(blue ? "blueNos" : "yellowNos");
    TriggerSphere(*go, 2);
    eng::Color c = blue ? eng::Color{0.2f, 0.5f, 1} : eng::Color{1, 0.85f, 0.1f};
    GameObject* ring = Part(go->transform(), "Ring", eng::MeshFactory::Cylinder(1, 0.15f, 24),
                            Paint(c, c), {0, 1.2f, 0});
    ring->transform().SetLocalEulerAngles({90, 0, 0});
    // The ring is tipped on edge, so its own axes are turned. Hanging it under an upright spinner
    // at the pickup's origin lets Rotate turn about untilted axes while the ring keeps its pose.
    // The trigger stays on the outer object and does not spin.
    GameObject* spinner = go->scene().CreateObject("Spinner", &go->transform());
    ring->transform().SetParent(&spinner->transform());
    spinner->AddComponent<Rotate>();
}

// The box trigger is centred on the position, so half of its height lies below it. The warning
// slab takes only the width and depth of the size and stays a thin plate near the ground.
void FailZone(Transform& group, const ActorSpec& a) {
    GameObject* go = Place(group, "FailZone", a.position, a.yaw);
    go->SetTag("Failed");
    TriggerBox(*go, a.size);
    Part(go->transform(), "Warning", eng::MeshFactory::Box(),
         Paint({0.8f, 0.1f, 0.1f}, {0.6f, 0.05f, 0.05f}), {0, 0.05f, 0},
         {a.size.x, 0.1f, a.size.z});
}

// The type is written ::Effect because this function's name hides it inside the namespace. The
// effect is left inactive; whoever receives the pointer switches it on.
GameObject* Effect(Transform& parent, const char* name, ::Effect look) {
    GameObject* fx = parent.gameObject().scene().CreateObject(name, &parent);
    EffectPresets::Apply(*fx->AddComponent<eng::ParticleSystem>(), look);
    fx->SetActive(false);
    return fx;
}

// The points are made under the group, not under the mover: as its children they would travel
// along with it and never be reached. They come back in route order, named from 1.
std::vector<eng::Ref<Transform>> RoutePoints(Transform& group, const std::string& name,
                                             const std::vector<Vec3>& route) {
    std::vector<eng::Ref<Transform>> out;
    for (size_t i = 0; i < route.size(); ++i)
        out.push_back(&Place(group, name + std::to_string(i + 1), route[i])->transform());
    return out;
}

// A rival crocodile racing down its route to the finish, with its own stopwatch.
void Rival(Transform& group, const ActorSpec& a) {
    // The route needs at least one point, since its first one is the starting place.
    GameObject* go = Place(group, "Rival", a.route.front());
    ModelLibrary::Crocodile(go->transform(), 3);
    KinematicBody(*go);
    auto* body = go->AddComponent<eng::CapsuleCollider>();
    body->SetDirection(eng::CapsuleCollider::kAxisZ);
    body->SetRadius(0.5f);
    body->SetHeight(3);
    body->SetCenter({0, 0.5f, 0});
    body->SetIsTrigger(true);  // it races beside the player, never blocks it
    auto* mover = go->AddComponent<eng::WaypointMover>();
    mover->waypoints = RoutePoints(group, "RivalPoint", a.route);
    mover->speed = a.speed;
    mover->mode = eng::WaypointMover::Mode::Once;
    go->AddComponent<CounterUp>();
    auto* contacts = go->AddComponent<OpponentTrigger>();
    contacts->blueNos = Effect(go->transform(), "BlueBurst", ::Effect::Snow);
    contacts->yellowNos = Effect(go->transform(), "YellowBurst", ::Effect::Fire);
}

// A boat fleeing along its ring (or line) of "AiPoint" triggers, its passenger screaming when
// the crocodile comes close.
void FleeingBoat(Transform& group, const ActorSpec& a, int index) {
    std::string name = "FleeingBoat" + std::to_string(index);
    std::vector<NextAiPointAssign*> points;
    for (size_t i = 0; i < a.route.size(); ++i) {
        GameObject* p = Place(group, name + "Point" + std::to_string(i + 1), a.route[i]);
        p->SetTag("AiPoint");
        TriggerSphere(*p, 1.5f);
        points.push_back(p->AddComponent<NextAiPointAssign>());
    }
    // Chains each point to the next: with four points, 1 leads to 2, 2 to 3 and 3 to 4. The last
    // one gets a successor only when the route loops, back to point 1; otherwise its next point
    // stays unset. The route must not be empty.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        points[i]->SetNextPoint(&points[i + 1]->transform());
    if (a.loop) points.back()->SetNextPoint(&points.front()->transform());
    GameObject* go = Place(group, name, a.route.front());
    KinematicBody(*go);
    // The index counts all the level's actors from 1, not just boats, so adding an actor earlier
    // in the list can swap a boat's kind: odd gives a speedboat, even a rowboat.
    BoatKind kind = index % 2 ? BoatKind::Speedboat : BoatKind::Rowboat;
    for (const eng::Bounds& b : ModelLibrary::BoatSolids(kind)) {
        // These boxes are left solid, unlike the rival's trigger capsule, and come from the same
        // boat kind as the model so that hull and looks match.
        auto* hull = go->AddComponent<eng::BoxCollider>();
        hull->SetCenter(b.center);
        hull->SetSize(b.size());
    }
    auto* ai = go->AddComponent<BoatAiScript>();
    // The boat is placed on the first point, so it heads for the second. A route of one point has
    // only that one to aim at.
    ai->target = a.route.size() > 1 ? &points[1]->transform() : &points[0]->transform();
    ai->NeerSpeed = a.nearSpeed;
    ai->FarSpeed = a.farSpeed;
    ai->ScreamVoice = SoundBank::Get("scream");
    go->AddComponent<eng::AudioSource>();
    // The model is a child of its own so that the bobbing moves only what is seen; the body, hull
    // boxes and movement stay on the outer object, undisturbed by the waves.
    GameObject* model = go->scene().CreateObject("Model", &go->transform());
    ModelLibrary::Boat(model->transform(), kind);
    ModelLibrary::Person(model->transform(), PersonKind::Civilian, index)
        .transform()
        .SetLocalPosition({0, 0.3f, -0.5f});
    auto* bob = model->AddComponent<Boat>();
    bob->waveSpeed = 2;
    bob->moveDis = 0.12f;
}

// The scripted pose numbers a PlayerAnimationController plays ("param").
constexpr int kHandsUpAnimation = 2;

// Standing, or hands up once "param" asks for it; the model's rig shows the state playing.
eng::AnimatorControllerPtr PoseController() {
    auto c = std::make_shared<eng::AnimatorController>("Pose");
    c->AddInt("param");
    // The state has to carry the rig's own name for the pose, since the clips hold no curves and
    // move nothing themselves.
    const std::string handsUp(BipedRig::kHandsUpState);
    c->AddState("Stand", std::make_shared<eng::AnimationClip>("Stand", 1, true));
    c->AddState(handsUp, std::make_shared<eng::AnimationClip>(handsUp, 1, true));
    // The only transition: "param" equal to 2 raises the hands. There is none back to "Stand", so
    // the pose holds even if "param" changes again.
    c->AddTransition("Stand", handsUp).Equals("param", kHandsUpAnimation);
    return c;
}

// A thief (tagged "Enemy") who runs the waypoints of his route, and his mate who freezes with
// his hands up where the crocodile starts. The level's arrow follows the thief.
void Thief(Transform& group, const ActorSpec& a) {
    std::vector<WaypointReached*> waypoints;
    for (size_t i = 0; i < a.route.size(); ++i) {
        GameObject* p = Place(group, "ThiefPoint" + std::to_string(i + 1), a.route[i]);
        TriggerBox(*p, {3, 3, 3});
        waypoints.push_back(p->AddComponent<WaypointReached>());
    }
    // Each waypoint names the one after it; the last keeps no next destination, which ends the
    // run. Waypoints stand under the group so that they stay put while the thief moves.
    for (size_t i = 0; i + 1 < waypoints.size(); ++i)
        waypoints[i]->nextDestination = &waypoints[i + 1]->gameObject();
    GameObject* thief = Place(group, "Thief", a.route.front());
    thief->SetTag("Enemy");
    GameObject& look = ModelLibrary::Person(thief->transform(), PersonKind::Civilian, 2);
    KinematicBody(*thief);
    auto* capsule = thief->AddComponent<eng::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    // Half the height of 1.8, so the capsule's foot rests at the thief's origin on the ground.
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetIsTrigger(true);
    auto* agent = thief->AddComponent<eng::NavMeshAgent>();
    agent->SetSpeed(a.speed);
    Gait(*thief, look, *agent);
    GameObject* mate = Place(group, "GangThief", a.position);
    GameObject& model = ModelLibrary::Person(mate->transform(), PersonKind::Poacher, 1);
    auto* animator = mate->AddComponent<eng::Animator>();
    animator->SetController(PoseController());
    // Hands the rig the animator whose state it should show. Without this link the state would
    // change and the model would stay as it was.
    model.GetComponent<BipedRig>()->states = animator;
    mate->AddComponent<GangThief>();
    auto* pose = mate->AddComponent<PlayerAnimationController>();
    eng::Ref<PlayerAnimationController> poseRef = pose;
    mate->AddComponent<SceneBinding>()->onStart = [poseRef] {
        if (PlayerAnimationController* p = poseRef.Get()) p->PlayAnimation(kHandsUpAnimation);
    };
    ArrowCarrier(group, "ThiefArrow")->AddComponent<ArrowThiefPointer>();
}

// The arrow over the crocodile that points at the current checkpoint (tagged "Proof"), re-aimed
// each time a checkpoint comes out.
void ProofArrow(Transform& group, GameObject& root) {
    GameObject* arrow = ArrowCarrier(group, "ProofArrow");
    auto* pointer = arrow->AddComponent<ArrowPointer>();
    pointer->isInvestigatedLevel = true;
    eng::Ref<ArrowPointer> ref = pointer;
    Transform* checkpoints = root.transform().Find("Checkpoints");
    // Without a "Checkpoints" child the arrow still exists, but nothing re-aims it or puts it
    // away. The spots must therefore already be built under the root when this actor is made.
    if (!checkpoints) return;
    for (Transform* c : checkpoints->children()) {
        c->gameObject().SetTag("Proof");
        // A binding of its own per checkpoint: a parking spot already carries one for its sensor,
        // and this adds to it instead of overwriting its callback.
        c->gameObject().AddComponent<SceneBinding>()->onStart = [ref] {
            if (ArrowPointer* p = ref.Get()) p->ShowPointer();
        };
    }
    // Reaching an action zone ends the run the arrow points along: it goes away.
    eng::Ref<OffAfterComplete> off = arrow->AddComponent<OffAfterComplete>();
    for (eng::ActionZone* zone :
         checkpoints->gameObject().GetComponentsInChildren<eng::ActionZone>(true))
        zone->onEnter.AddListener(zone, [off](eng::AnimalController&) {
            if (OffAfterComplete* o = off.Get()) o->UpdateOff();
        });
}

// Falling water: the sheet scrolls down, the pool at its foot sideways.
void Waterfall(Transform& group, const ActorSpec& a) {
    // In the size, x is the width, y the height of the fall and z the length of the pool. For 6,
    // 10, 4 the sheet is 6 by 10, stood upright with its centre at height 5, and the pool is 6 by
    // 4, centred 2 in front so that its near edge meets the sheet.
    GameObject* go = Place(group, "Waterfall", a.position, a.yaw);
    GameObject& sheet = ModelLibrary::Water(go->transform(), {a.size.x, a.size.y});
    sheet.transform().SetLocalPosition({0, a.size.y / 2, 0});
    sheet.transform().SetLocalEulerAngles({-90, 0, 0});
    for (eng::Renderer* r : sheet.GetComponentsInChildren<eng::Renderer>())
        r->gameObject().AddComponent<WaterAnimation>()->scrollSpeed = 1.2f;
    GameObject& pool = ModelLibrary::Water(go->transform(), {a.size.x, a.size.z});
    pool.transform().SetLocalPosition({0, 0.08f, a.size.z / 2});
    for (eng::Renderer* r : pool.GetComponentsInChildren<eng::Renderer>())
        r->gameObject().AddComponent<WaterAnimationForMain>()->scrollSpeed = 0.3f;
}

// A storm drain's outflow: one material of its own, scrolled.
void Drain(Transform& group, const ActorSpec& a) {
    GameObject* go = Place(group, "DrainWater", a.position, a.yaw);
    GameObject& water = ModelLibrary::Water(go->transform(), {a.size.x, a.size.z});
    auto* scroll = go->AddComponent<ScrollUV>();
    scroll->speed = 0.6f;
    for (eng::Renderer* r : water.GetComponentsInChildren<eng::Renderer>()) {
        eng::MaterialPtr shared = r->sharedMaterial();
        if (!shared) continue;
        // The first material found is copied once and the copy given to each renderer that has a
        // material. Scrolling the library's shared one instead would move all other water that
        // uses it.
        if (!scroll->mat) scroll->mat = std::make_shared<eng::Material>(*shared);
        r->SetSharedMaterial(scroll->mat);
    }
}

// A dog-park carousel with dog statues.
void Turntable(Transform& group, const ActorSpec& a) {
    GameObject* go = Place(group, "Turntable", a.position, a.yaw);
    GameObject* disc = go->scene().CreateObject("Disc", &go->transform());
    Part(disc->transform(), "Plate", eng::MeshFactory::Cylinder(3, 0.3f, 32),
         Paint({0.8f, 0.2f, 0.2f}), {0, 0.15f, 0});
    for (int i = 0; i < 3; ++i) {
        GameObject* seat = go->scene().CreateObject("Seat", &disc->transform());
        float angle = 120.0f * static_cast<float>(i);
        // Places the seats on a circle of radius 2 at 0, 120 and 240 degrees; the second lands at
        // about x 1.73, z -1. The height of 0.3 is the top of the plate, which is 0.3 thick and
        // centred at 0.15. Seats hang on the disc, so the dogs turn with it.
        seat->transform().SetLocalPosition(eng::Quat::Euler(0, angle, 0) * Vec3{0, 0.3f, 2});
        ModelLibrary::Animal(seat->transform(), AnimalKind::Dog);
    }
    disc->AddComponent<DogRotationLevlScript>();
}

// A newcomer's signpost, up only while the second and third missions are new.
void Sign(Transform& group, const ActorSpec& a) {
    GameObject* go = Place(group, "NewcomerSign", a.position, a.yaw);
    Part(go->transform(), "Post", eng::MeshFactory::Cylinder(0.12f, 2.4f),
         Paint({0.45f, 0.3f, 0.15f}), {0, 1.2f, 0});
    Part(go->transform(), "Board", eng::MeshFactory::Box(),
         Paint({0.95f, 0.85f, 0.4f}, {0.3f, 0.25f, 0.1f}), {0, 2.3f, 0}, {1.6f, 0.8f, 0.08f});
    go->AddComponent<OffAfterLevel>();
}

// A new actor type needs a line here with the exact string used in the level content. An unknown
// type is logged and skipped, and the rest of the level is still built. Builders that depend on
// objects outside the group also receive the root.
void Actor(Transform& group, GameObject& root, const ActorSpec& a, int index) {
    if (a.type == "boost") return BoostPickup(group, a, index);
    if (a.type == "failZone") return FailZone(group, a);
    if (a.type == "rival") return Rival(group, a);
    if (a.type == "fleeingBoat") return FleeingBoat(group, a, index);
    if (a.type == "thief") return Thief(group, a);
    if (a.type == "policeChase") return PoliceChase(group, root);
    if (a.type == "policeCar") return PoliceCar(group, a);
    if (a.type == "arrow") return ProofArrow(group, root);
    if (a.type == "waterfall") return Waterfall(group, a);
    if (a.type == "drain") return Drain(group, a);
    if (a.type == "turntable") return Turntable(group, a);
    if (a.type == "sign") return Sign(group, a);
    if (a.type == "dockWorks") return DockWorks(group, root, a);
    spdlog::error("level content: unknown actor '{}'", a.type);
}

// The finish line, once shown, puts away what the race no longer needs (the boosts).
void FinishPutsAway(GameObject& root, Transform& group) {
    for (DisableCustomObject* d : root.GetComponentsInChildren<DisableCustomObject>(true))
        for (Transform* t : group.children())
            if (t->gameObject().CompareTag("blueNos") || t->gameObject().CompareTag("yellowNos"))
                d->Allonjects.push_back(&t->gameObject());
}

}  // namespace

// Far below the ground and wider than any map: whatever falls off the world lands on it, and
// the crocodile's fall fails the level.
GameObject& BuildFallOffFloor(Transform& parent) {
    // The slab is 2 thick and centred at -40, so its top lies at -39. The position is in world
    // space, whatever the parent's own place.
    constexpr float kDepth = 40, kSide = 2400;
    GameObject* go = Place(parent, "FallOffFloor", {0, -kDepth, 0});
    go->SetLayer(gamelayers::kFallOff);
    go->AddComponent<eng::BoxCollider>()->SetSize({kSide, 2, kSide});
    go->AddComponent<PropsTrigger>()->layermask = gamelayers::kPlayer;
    return *go;
}

// The objective must have a checkpoint: it is dereferenced unchecked. Any value of reachedBy other
// than "finish" or "parking", an empty one included, gives an action zone.
GameObject* BuildObjectiveSpot(eng::Scene&, Transform& parent, const ObjectiveSpec& o,
                               const std::string& name) {
    const CheckpointSpec& c = *o.checkpoint;
    if (o.reachedBy == "finish") return FinishLine(parent, c, name);
    if (o.reachedBy == "parking") return ParkingSpot(parent, c, name);
    return ObjectiveZone(parent, c, name);
}

// Call it after the objective spots are in place under the root. The order inside matters too: the
// boosts have to be built before the finish lines can collect them.
void BuildLevelActors(eng::Scene& scene, GameObject& root, const LevelSpec& def) {
    BuildFallOffFloor(root.transform());
    GameObject* group = scene.CreateObject("Actors", &root.transform());
    int i = 0;
    // The index starts at 1 and grows with each actor of any type, so names built from it are
    // unique within a level but may skip numbers.
    for (const ActorSpec& a : def.actors) Actor(group->transform(), root, a, ++i);
    FinishPutsAway(root, group->transform());
}
