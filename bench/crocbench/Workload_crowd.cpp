// Crowd workload: N NPC animals (AIAgent on a NavMeshAgent, with a kinematic body and a
// capsule so that bites and triggers see them) wander a 200 x 200 navigation mesh; most are
// timid and flee when the player animal comes within 10 m, a few are passive. The player
// animal (AnimalController on the ground, no input) chases one of them after another. 200
// static trigger spheres (radius 4) count the enters and exits of everything that moves.
// NPC bodies share a layer that ignores itself, as a level would set it up.
#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "Workload.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/AnimalController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kNpcLayer = 9;
constexpr int kTriggers = 200;
constexpr float kHalfArea = 100.0f;

struct CrowdCounts {
    long enters = 0;
    long exits = 0;
};

struct TriggerCounter : eng::Component {
    void OnTriggerEnter(eng::Collider&) override { ++App().Global<CrowdCounts>().enters; }
    void OnTriggerExit(eng::Collider&) override { ++App().Global<CrowdCounts>().exits; }
};

// Steers the player animal at one NPC after another (a new one every 5 s or once reached).
struct Chaser : eng::Component {
    std::vector<eng::Ref<eng::Transform>> prey;
    eng::Ref<eng::Transform> current;
    double pickedAt = -1e9;

    void Update() override {
        auto* animal = GetComponent<eng::AnimalController>();
        if (!animal) return;
        double now = App().time().time;
        eng::Transform* t = current.Get();
        eng::Vec3 pos = transform().position();
        if (!t || now - pickedAt > 5 || eng::Distance(t->position(), pos) < 2) {
            if (prey.empty()) return;
            int pick = App().random().Range(0, static_cast<int>(prey.size()));
            current = prey[static_cast<size_t>(pick)];
            pickedAt = now;
            t = current.Get();
            if (!t) return;
        }
        eng::Vec3 to = t->position() - pos;
        eng::Vec3 fwd = transform().forward();
        float angle = std::atan2(fwd.x * to.z - fwd.z * to.x, fwd.x * to.x + fwd.z * to.z);
        // Negative when the target lies to the right; a positive h turns right.
        animal->SetMovement(std::clamp(-angle * eng::kRad2Deg / 45.0f, -1.0f, 1.0f), 1.0f);
    }
};

eng::Vec3 RandomPoint(eng::Random& rnd, float margin = 0) {
    float h = kHalfArea - margin;
    return {rnd.Range(-h, h), 0, rnd.Range(-h, h)};
}

void BuildGround(eng::Scene& scene) {
    eng::GameObject* ground = scene.CreateObject("ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<eng::BoxCollider>()->SetSize({kHalfArea * 2, 1, kHalfArea * 2});
    eng::NavMeshSource src;
    src.AddBox({0, -0.5f, 0}, {kHalfArea * 2, 1, kHalfArea * 2});
    eng::NavMeshBuildSettings settings;
    settings.cellSize = 0.5f;  // a 400 x 400 grid: plenty for an open field
    auto built = eng::NavMeshBuilder::Build(src, settings);
    if (built.ok()) eng::NavigationSystem::Current().SetNavMesh(built.navMesh, &scene);
}

eng::Transform* MakeNpc(eng::Scene& scene, eng::Random& rnd, int i) {
    eng::GameObject* go = scene.CreateObject("npc");
    go->SetLayer(kNpcLayer);
    go->transform().SetPosition(RandomPoint(rnd, 2));
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* capsule = go->AddComponent<eng::CapsuleCollider>();
    capsule->SetCenter({0, 0.6f, 0});
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.2f);
    go->AddComponent<eng::NavMeshAgent>();
    auto* ai = go->AddComponent<eng::AIAgent>();
    ai->temper = i % 5 == 0 ? eng::AIAgent::Temper::Passive : eng::AIAgent::Temper::Timid;
    ai->wanderRadius = 15;
    return &go->transform();
}

void Setup(bench::WorkloadContext& ctx) {
    eng::Application& app = ctx.app;
    eng::PhysicsWorld& world = eng::PhysicsWorld::Current();
    world.IgnoreLayerCollision(kNpcLayer, kNpcLayer);
    eng::Scene* scene = app.scenes().activeScene();
    eng::Random& rnd = app.random();
    BuildGround(*scene);
    for (int i = 0; i < kTriggers; ++i) {
        eng::GameObject* go = scene->CreateObject("volume");
        go->transform().SetPosition(RandomPoint(rnd));
        auto* s = go->AddComponent<eng::SphereCollider>();
        s->SetRadius(4);
        s->SetIsTrigger(true);
        go->AddComponent<TriggerCounter>();
    }

    eng::GameObject* player = scene->CreateObject("player");
    player->SetTag("Player");
    player->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* body = player->AddComponent<eng::CapsuleCollider>();
    body->SetCenter({0, 0.5f, 0});
    body->SetRadius(0.4f);
    body->SetHeight(1.0f);
    auto* animal = player->AddComponent<eng::AnimalController>();
    animal->cameraRelative = false;
    animal->SetGait(eng::AnimalController::Gait::Run);
    auto* chaser = player->AddComponent<Chaser>();
    for (int i = 0; i < ctx.objects; ++i) chaser->prey.emplace_back(MakeNpc(*scene, rnd, i));
}

std::string Extra(bench::WorkloadContext& ctx) {
    const CrowdCounts& c = ctx.app.Global<CrowdCounts>();
    size_t agents = eng::NavigationSystem::Current().agentCount();
    return fmt::format(" agents={} trigger_enters={} trigger_exits={}", agents, c.enters, c.exits);
}

bench::Register crowd({"crowd", Setup, Extra});

}  // namespace
