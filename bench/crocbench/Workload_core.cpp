// Object-model workloads: per-frame cost of updating many components.
#include "Workload.h"
#include "platform/core/Component.h"

namespace {

struct Idle : eng::Component {
    void Update() override {}
};

// Moves by a velocity each frame and bounces inside a 200 x 200 box centred at the origin.
struct Mover : eng::Component {
    eng::Vec3 velocity;
    void Update() override {
        float dt = App().time().deltaTime();
        eng::Vec3 p = transform().position() + velocity * dt;
        if (p.x < -100 || p.x > 100) {
            velocity.x = -velocity.x;
            p.x = std::clamp(p.x, -100.0f, 100.0f);
        }
        if (p.z < -100 || p.z > 100) {
            velocity.z = -velocity.z;
            p.z = std::clamp(p.z, -100.0f, 100.0f);
        }
        transform().SetPosition(p);
    }
};

bench::Register idle({"idle",
                      [](bench::WorkloadContext& ctx) {
                          auto* scene = ctx.app.scenes().activeScene();
                          for (int i = 0; i < ctx.objects; ++i)
                              scene->CreateObject("idle")->AddComponent<Idle>();
                      },
                      {}});

bench::Register move({"move",
                      [](bench::WorkloadContext& ctx) {
                          auto* scene = ctx.app.scenes().activeScene();
                          auto& rnd = ctx.app.random();
                          for (int i = 0; i < ctx.objects; ++i) {
                              auto* go = scene->CreateObject("mover");
                              go->transform().SetPosition(
                                  {rnd.Range(-100.0f, 100.0f), 0, rnd.Range(-100.0f, 100.0f)});
                              auto* m = go->AddComponent<Mover>();
                              m->velocity = {rnd.Range(-10.0f, 10.0f), 0, rnd.Range(-10.0f, 10.0f)};
                          }
                      },
                      {}});

}  // namespace
