// Object-model workloads: per-frame cost of updating many components.
#include "Workload.h"
#include "platform/core/Component.h"

namespace {

// Static Register objects add two workloads by name before main runs; each setup fills the active
// scene with ctx.objects objects carrying one component. Idle's empty Update leaves just the cost
// of the engine's per-frame dispatch, while Mover adds a transform read and write.
struct Idle : eng::Component {
    void Update() override {}
};

// Moves by a velocity each frame and bounces inside the box |x|, |z| <= 100, 0 <= y <= 20
// (the peer harness's move script does the same).
struct Mover : eng::Component {
    static constexpr float kHalf = 100, kHeight = 20;
    eng::Vec3 velocity;
    void Update() override {
        float dt = App().time().deltaTime();
        eng::Vec3 p = transform().position() + velocity * dt;
        if (p.x < -kHalf || p.x > kHalf) {
            velocity.x = -velocity.x;
            // The clamp puts the mover exactly on the wall, which the strict comparison counts as
            // inside, so the velocity isn't flipped again next frame. At x = 99.9, velocity 5 and
            // dt 0.1, p.x becomes 100.4, then 100, and the next step gives 99.5.
            p.x = std::clamp(p.x, -kHalf, kHalf);
        }
        if (p.y < 0 || p.y > kHeight) {
            velocity.y = -velocity.y;
            p.y = std::clamp(p.y, 0.0f, kHeight);
        }
        if (p.z < -kHalf || p.z > kHalf) {
            velocity.z = -velocity.z;
            p.z = std::clamp(p.z, -kHalf, kHalf);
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

bench::Register move(
    {"move",
     [](bench::WorkloadContext& ctx) {
         auto* scene = ctx.app.scenes().activeScene();
         auto& rnd = ctx.app.random();
         for (int i = 0; i < ctx.objects; ++i) {
             auto* go = scene->CreateObject("mover");
             // A braced list is evaluated left to right, so the draws come in a fixed order and a
             // seed repeats the layout.
             go->transform().SetPosition({rnd.Range(-Mover::kHalf, Mover::kHalf),
                                          rnd.Range(0.0f, Mover::kHeight),
                                          rnd.Range(-Mover::kHalf, Mover::kHalf)});
             auto* m = go->AddComponent<Mover>();
             m->velocity = {rnd.Range(-5.0f, 5.0f), rnd.Range(-1.0f, 1.0f), rnd.Range(-5.0f, 5.0f)};
         }
     },
     {}});

}  // namespace
