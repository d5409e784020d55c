// Physics workload: N kinematic spheres (radius 0.5) wander a 200 x 200 area, moved by
// MovePosition every fixed step, through 200 static trigger spheres (radius 4) that count
// their enters and exits. The movers share a layer that ignores itself, so the cost is the
// world's upkeep plus trigger detection, not mover-mover contacts. The fixed step is the
// frame step, so every frame runs exactly one physics step.
#include <fmt/format.h>

#include <algorithm>

#include "Workload.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kMoverLayer = 8;
constexpr int kTriggers = 200;
constexpr float kHalfArea = 100.0f;

struct AreaCounts {
    long enters = 0;
    long exits = 0;
};

struct Wanderer : eng::Component {
    eng::Vec3 velocity;
    eng::Ref<eng::Rigidbody> body;
    void FixedUpdate() override {
        float dt = App().time().fixedDeltaTime;
        eng::Vec3 p = transform().position() + velocity * dt;
        if (p.x < -kHalfArea || p.x > kHalfArea) velocity.x = -velocity.x;
        if (p.z < -kHalfArea || p.z > kHalfArea) velocity.z = -velocity.z;
        p.x = std::clamp(p.x, -kHalfArea, kHalfArea);
        p.z = std::clamp(p.z, -kHalfArea, kHalfArea);
        if (eng::Rigidbody* rb = body.Get()) rb->MovePosition(p);
    }
};

struct TriggerCounter : eng::Component {
    void OnTriggerEnter(eng::Collider&) override { ++App().Global<AreaCounts>().enters; }
    void OnTriggerExit(eng::Collider&) override { ++App().Global<AreaCounts>().exits; }
};

eng::Vec3 RandomPoint(eng::Random& rnd) {
    return {rnd.Range(-kHalfArea, kHalfArea), 0, rnd.Range(-kHalfArea, kHalfArea)};
}

void Setup(bench::WorkloadContext& ctx) {
    eng::Application& app = ctx.app;
    app.time().fixedDeltaTime = static_cast<float>(app.config().virtualFrameSeconds);
    eng::PhysicsWorld& world = eng::PhysicsWorld::Current();
    world.IgnoreLayerCollision(kMoverLayer, kMoverLayer);
    eng::Scene* scene = app.scenes().activeScene();
    eng::Random& rnd = app.random();
    for (int i = 0; i < kTriggers; ++i) {
        eng::GameObject* go = scene->CreateObject("volume");
        go->transform().SetPosition(RandomPoint(rnd));
        auto* s = go->AddComponent<eng::SphereCollider>();
        s->SetRadius(4);
        s->SetIsTrigger(true);
        go->AddComponent<TriggerCounter>();
    }
    for (int i = 0; i < ctx.objects; ++i) {
        eng::GameObject* go = scene->CreateObject("mover");
        go->SetLayer(kMoverLayer);
        go->transform().SetPosition(RandomPoint(rnd));
        auto* rb = go->AddComponent<eng::Rigidbody>();
        rb->SetIsKinematic(true);
        go->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
        auto* w = go->AddComponent<Wanderer>();
        w->body = rb;
        w->velocity = {rnd.Range(-10.0f, 10.0f), 0, rnd.Range(-10.0f, 10.0f)};
    }
}

std::string Extra(bench::WorkloadContext& ctx) {
    const AreaCounts& c = ctx.app.Global<AreaCounts>();
    return fmt::format(" trigger_enters={} trigger_exits={}", c.enters, c.exits);
}

bench::Register area({"area", Setup, Extra});

}  // namespace
