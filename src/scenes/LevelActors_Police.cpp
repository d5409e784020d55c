// The police chase of a city level: the officers to kill run after the crocodile, a police
// car speeds in and halts at the roadblock, where the roadblock blows apart, two more officers
// jump out and run to their post, and a 6-s cut-scene camera circles the scene.
#include <memory>
#include <string>
#include <vector>

#include "gameplay/CamRotate.h"
#include "gameplay/CamRotateAuto.h"
#include "gameplay/CamWayPointController.h"
#include "gameplay/DestroyAfter.h"
#include "gameplay/ExplodeObject.h"
#include "gameplay/LevelContent.h"
#include "gameplay/LevelIntro.h"
#include "gameplay/LevelManger.h"
#include "gameplay/PoliceCatchManager.h"
#include "gameplay/PoliceManReached.h"
#include "gameplay/Rotate.h"
#include "gameplay/Rotator.h"
#include "gameplay/SecondaryCamera.h"
#include "gameplay/StopVehicle.h"
#include "gameplay/TriggerObject.h"
#include "gameplay/follow_player.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/MeshExploder.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "scenes/LevelActors_Parts.h"
#include "scenes/SceneBinding.h"
#include "scenes/SceneParts.h"
#include "scenes/art/BipedRig.h"
#include "scenes/art/ModelLibrary.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec3;

namespace actors {

namespace {

constexpr float kCarSpeed = 9;        // m/s down the road to the roadblock
constexpr float kCutSceneDepth = 7;   // over the follow camera and the intro camera
constexpr float kCameraHeight = 7;    // metres above the walking rig
constexpr float kNeverWander = 1e6f;  // the chasing officers do not stroll off

// Points that ride with the crocodile: where the police run to ("PlayerPoint") and the one
// they are after ("Enemy"), both the crocodile itself.
GameObject* Marker(Transform& group, const char* name, const char* tag) {
    GameObject* go = group.gameObject().scene().CreateObject(name, &group);
    go->SetTag(tag);
    auto* follow = go->AddComponent<follow_player>();
    follow->cameraDistance = 0;
    follow->cameraHeight = 0;
    eng::Ref<follow_player> ref = follow;
    WithPlayer(*go, [ref](GameObject& p) {
        if (follow_player* f = ref.Get()) f->player = &p;
    });
    return go;
}

// The beacon over the crocodile once the police know it: a red light that spins.
GameObject* WantedBeacon(Transform& parent) {
    GameObject* go = parent.gameObject().scene().CreateObject("WantedBeacon", &parent);
    go->transform().SetLocalPosition({0, 3.2f, 0});
    Part(go->transform(), "Light", eng::MeshFactory::Cone(0.3f, 0.5f),
         Paint({1, 0.1f, 0.1f}, {1, 0.05f, 0.05f}), {0.6f, 0, 0});
    go->AddComponent<Rotate>();
    go->SetActive(false);
    return go;
}

// Running to the post, then on guard once there ("val" 1); the model's rig shows the state.
eng::AnimatorControllerPtr OfficerController() {
    auto c = std::make_shared<eng::AnimatorController>("Officer");
    c->AddInt("val");
    const std::string guard(BipedRig::kGuardState);
    c->AddState("Run", std::make_shared<eng::AnimationClip>("Run", 1, true));
    c->AddState(guard, std::make_shared<eng::AnimationClip>(guard, 1, true));
    c->AddTransition("Run", guard).Equals("val", 1);
    return c;
}

// An officer who jumps out of the car and runs to his post.
void Officer(Transform& parent, Vec3 at, Vec3 post, int index) {
    GameObject* go = Place(parent, "Officer" + std::to_string(index), at);
    go->SetTag("Police");
    GameObject& model = ModelLibrary::Person(go->transform(), PersonKind::Police, index);
    KinematicBody(*go);
    auto* capsule = go->AddComponent<eng::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0, 0.9f, 0});
    capsule->SetIsTrigger(true);
    auto* animator = go->AddComponent<eng::Animator>();
    animator->SetController(OfficerController());
    model.GetComponent<BipedRig>()->states = animator;
    auto* agent = go->AddComponent<eng::NavMeshAgent>();
    agent->SetSpeed(4);
    Gait(*go, model, *agent);
    eng::Ref<eng::NavMeshAgent> ref = agent;
    go->AddComponent<SceneBinding>()->onStart = [ref, post] {
        if (eng::NavMeshAgent* a = ref.Get()) a->SetDestination(post);
    };
}

// Roadblock barrels that burst when the car hits the block, and are cleared away after.
void Roadblock(Transform& parent, Vec3 at) {
    for (int i = 0; i < 3; ++i) {
        GameObject& prop = ModelLibrary::Prop(parent, PropKind::Barrel);
        prop.SetName("RoadblockBarrel" + std::to_string(i + 1));
        prop.transform().SetPosition(at + Vec3{-1.5f + 1.5f * static_cast<float>(i), 0, 2});
        prop.AddComponent<eng::MeshExploder>();
        prop.AddComponent<ExplodeObject>();
        prop.AddComponent<DestroyAfter>()->DestroyTime = 3;
    }
}

// The cut scene: a camera rig that walks a ring of waypoints round the roadblock, the player
// may turn it with the stick, and it ends itself after 6 s (or at its last waypoint). Its end
// hands the view back to the follow camera through the level manager's camera switch.
void CutScene(Transform& parent, Vec3 centre, eng::Ref<GameObject> carBeacon,
              eng::Ref<GameObject> wanted) {
    eng::Scene& scene = parent.gameObject().scene();
    const Vec3 ring[] = {{-12, 0, 10}, {12, 0, 10}, {12, 0, -10}};
    std::vector<CamWayPointController*> points;
    for (size_t i = 0; i < std::size(ring); ++i) {
        GameObject* p = Place(parent, "CutScenePoint" + std::to_string(i + 1), centre + ring[i]);
        TriggerBox(*p, {3, 4, 3});
        points.push_back(p->AddComponent<CamWayPointController>());
    }
    for (size_t i = 0; i + 1 < points.size(); ++i)
        points[i]->nextDestinationPoint = &points[i + 1]->gameObject();
    points.back()->isLastDestination = true;
    GameObject* rig = Place(parent, "CinematicCam", centre + Vec3{-16, 0, 14});
    rig->SetTag("CinematicCam");
    KinematicBody(*rig);
    auto* sphere = rig->AddComponent<eng::SphereCollider>();
    sphere->SetRadius(0.3f);
    sphere->SetIsTrigger(true);
    auto* agent = rig->AddComponent<eng::NavMeshAgent>();
    agent->SetSpeed(5);
    GameObject* heading = scene.CreateObject("Heading", &rig->transform());
    GameObject* cam = scene.CreateObject("CutSceneCamera", &rig->transform());
    cam->transform().SetLocalPosition({0, kCameraHeight, 0});
    cam->AddComponent<eng::Camera>()->depth = kCutSceneDepth;
    heading->transform().SetPosition(cam->transform().position());
    heading->transform().LookAt(centre);
    cam->transform().SetRotation(heading->transform().rotation());
    auto* orbit = rig->AddComponent<CamRotateAuto>();
    orbit->camObj = &cam->transform();
    orbit->target = &heading->transform();
    orbit->speed = 12;
    auto* look = rig->AddComponent<CamRotate>();
    look->camObj = &heading->transform();
    look->speed = 1.5f;
    rig->AddComponent<SecondaryCamera>();
    // It hides the controls, and their pad pointer with them: nothing here takes a click.
    AddPadPointer(rig->transform());
    eng::Ref<eng::NavMeshAgent> agentRef = agent;
    eng::Ref<GameObject> first = &points.front()->gameObject();
    eng::Ref<GameObject> rigRef = rig;
    auto* binding = rig->AddComponent<SceneBinding>();
    binding->onStart = [agentRef, first, rigRef, carBeacon, wanted] {
        if (eng::NavMeshAgent* a = agentRef.Get(); a && first)
            a->SetDestination(first->transform().position());
        LevelManger* lm = LevelManger::instance();
        GameObject* p = lm ? lm->selectPlayer.Get() : nullptr;
        auto* contacts = p ? p->GetComponent<TriggerObject>() : nullptr;
        if (!lm || !contacts) return;
        lm->Level1Camera = rigRef;
        contacts->scalerObject = wanted;
        contacts->ObjectAnimate = carBeacon;
    };
    binding->onDisable = [] {
        if (LevelManger* lm = LevelManger::instance()) lm->MakeCameraAnimate();
    };
}

// The light bar on the car's roof sweeps round on a curve (fast, slow, fast).
GameObject* Beacon(Transform& car) {
    GameObject* go = car.gameObject().scene().CreateObject("Beacon", &car);
    go->transform().SetLocalPosition({0, 1.7f, 0});
    Part(go->transform(), "Red", eng::MeshFactory::Box(), Paint({1, 0, 0}, {1, 0, 0}),
         {-0.3f, 0, 0}, {0.5f, 0.15f, 0.2f});
    Part(go->transform(), "Blue", eng::MeshFactory::Box(), Paint({0, 0.2f, 1}, {0, 0.2f, 1}),
         {0.3f, 0, 0}, {0.5f, 0.15f, 0.2f});
    auto* spin = go->AddComponent<Rotator>();
    spin->curve.AddKey(0, 1);
    spin->curve.AddKey(1, 0.3f);
    spin->curve.AddKey(2, 1);
    spin->speed = 12;
    return go;
}

}  // namespace

// The chase starts when play does: an officer who reached the crocodile during the intro would
// be bitten before his death could count.
void PoliceChase(Transform& group, GameObject& root) {
    GameObject* point = Marker(group, "PlayerPoint", "PlayerPoint");
    Marker(group, "WantedMarker", "Enemy");
    WantedBeacon(point->transform());
    Transform* targets = root.transform().Find("Targets");
    auto* intro = root.GetComponent<LevelIntro>();
    if (!targets || !intro) return;
    std::vector<eng::Ref<PoliceCatchManager>> chasers;
    for (Transform* t : targets->children()) {
        if (t->gameObject().name().rfind("police", 0) != 0) continue;
        auto* chase = t->gameObject().AddComponent<PoliceCatchManager>();
        chase->SetEnabled(false);
        chasers.push_back(chase);
        if (auto* ai = t->gameObject().GetComponent<eng::AIAgent>())
            ai->minPause = ai->maxPause = kNeverWander;
    }
    GameObject* go = group.gameObject().scene().CreateObject("ChaseStart", &group);
    go->AddComponent<SceneBinding>()->onStart = [chasers] {
        for (const auto& c : chasers)
            if (PoliceCatchManager* m = c.Get()) m->SetEnabled(true);
    };
    go->SetActive(false);
    intro->ToDisable.push_back(go);  // shown when the intro ends
}

void PoliceCar(Transform& group, const ActorSpec& a) {
    eng::Scene& scene = group.gameObject().scene();
    Vec3 from = a.route.front(), stop = a.route.back();
    Vec3 heading = Vec3{stop.x - from.x, 0, stop.z - from.z}.Normalized();
    GameObject* car = Place(group, "PoliceCar", from + Vec3{0, 0.05f, 0});
    car->transform().SetRotation(eng::Quat::LookRotation(heading));
    ModelLibrary::Vehicle(car->transform(), VehicleKind::PoliceCar);
    auto* body = car->AddComponent<eng::Rigidbody>();
    body->SetUseGravity(false);
    body->SetFreezeRotation(true);
    auto* box = car->AddComponent<eng::BoxCollider>();
    box->SetSize({1.8f, 1.2f, 4.2f});
    box->SetCenter({0, 0.9f, 0});  // clear of the road: it glides, it does not scrape
    car->AddComponent<eng::MinimapMarker>()->color = eng::Color{0.2f, 0.4f, 1};
    auto* siren = car->AddComponent<eng::AudioSource>();
    siren->loop = true;
    GameObject* beacon = Beacon(car->transform());
    eng::Ref<eng::Rigidbody> bodyRef = body;
    car->AddComponent<SceneBinding>()->onStart = [bodyRef, heading] {
        if (eng::Rigidbody* b = bodyRef.Get()) b->SetVelocity(heading * kCarSpeed);
    };
    GameObject* stopper = Place(group, "Roadblock", stop);
    stopper->SetTag("Stoper");
    TriggerBox(*stopper, {8, 3, 3});
    GameObject* arrival = scene.CreateObject("PoliceArrival", &group);
    Roadblock(arrival->transform(), stop);
    GameObject* post = Place(arrival->transform(), "PolicePost", a.position);
    TriggerBox(*post, {3, 3, 3});
    post->AddComponent<PoliceManReached>();
    int i = 0;
    for (const Vec3& at : a.points) Officer(arrival->transform(), at, a.position, ++i);
    Transform* croc = group.Find("PlayerPoint");
    GameObject* wanted = nullptr;
    if (croc)
        wanted = croc->Find("WantedBeacon") ? &croc->Find("WantedBeacon")->gameObject() : nullptr;
    CutScene(arrival->transform(), stop, beacon, wanted);
    arrival->SetActive(false);
    auto* halt = car->AddComponent<StopVehicle>();
    halt->target = arrival;
}

}  // namespace actors
