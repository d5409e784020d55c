// Single-operation costs of the animation and render-model layers, without a window:
// collecting draw batches, stepping animators with events, running tweens, simulating
// particles. Counters report what was produced (batches = draw calls).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"

namespace {

using namespace eng;

// An application with one loaded scene and a tagged camera, built anew for each benchmark
// function. The application owns the scene, so the raw pointer is good only as long as this struct
// lives.
struct World {
    Application app;
    Scene* scene;
    World() {
        app.scenes().Register({"Bench", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
        GameObject* cam = scene->CreateObject("Camera");
        cam->SetTag("MainCamera");
        // The far plane cuts into the largest grid: with 8000 renderers the last row lies at z =
        // 796, well beyond 500 from the camera at z = -60.
        cam->AddComponent<Camera>()->farClipPlane = 500;
        cam->transform().SetPosition({0, 20, -60});
        cam->transform().SetEulerAngles({20, 0, 0});
    }
};

// Counts animation events and serves as the component that each binding belongs to.
struct Receiver : Component {
    int hits = 0;
};

// N renderers over a grid, drawn with 16 mesh/material pairs; some outside the view.
void BM_RenderWorldCollect(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    std::vector<MeshPtr> meshes{MeshFactory::Box(), MeshFactory::Sphere(), MeshFactory::Cylinder(),
                                MeshFactory::Cone()};
    std::vector<MaterialPtr> materials;
    for (int i = 0; i < 4; ++i) materials.push_back(std::make_shared<Material>());
    for (int i = 0; i < n; ++i) {
        GameObject* go = w.scene->CreateObject("r");
        // The grid has 40 columns, 4 units apart. Renderer 45 falls in column 5 of row 1, so it
        // stands at x = -60, z = 4.
        go->transform().SetPosition(
            {static_cast<float>(i % 40) * 4 - 80, 0, static_cast<float>(i / 40) * 4});
        // The mesh changes with every renderer and the material after every fourth, which yields
        // all 16 pairs before repeating. Renderer 6 gets mesh 2 and material 1.
        go->AddComponent<MeshRenderer>(meshes[i % 4], materials[(i / 4) % 4]);
    }
    RenderWorld& rw = RenderWorld::Of(w.app);
    for (auto _ : state) {
        // Only collection is timed. No frame is stepped in the loop, so each pass sees the same
        // unmoved scene.
        rw.Collect();
        benchmark::DoNotOptimize(rw.frame().views.data());
    }
    // The counters come from the last collected frame and fall back to 0 when there is no main
    // view.
    const CameraView* v = rw.frame().mainView();
    state.counters["batches"] = v ? v->drawCalls() : 0;
    state.counters["visible"] = v ? v->visibleRenderers : 0;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RenderWorldCollect)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// N animators in one frame, each on a looping clip with four events and a transition test.
void BM_AnimatorStep(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    auto walk = std::make_shared<AnimationClip>("walk", 0.5f, true);
    // Four marks on a half-second loop come to eight events per second of clip time for each
    // animator.
    for (float t : {0.0f, 0.1f, 0.25f, 0.4f}) walk->AddEvent(t, "Step");
    auto controller = std::make_shared<AnimatorController>("bench");
    controller->AddBool("run");
    controller->AddState("Walk", walk);
    controller->AddState("Run", walk, 2.0f);
    // Nothing in this benchmark sets "run"; the transition is here so that testing its condition
    // is part of the cost.
    controller->AddTransition("Walk", "Run").If("run");
    for (int i = 0; i < n; ++i) {
        GameObject* go = w.scene->CreateObject("a");
        auto* a = go->AddComponent<Animator>();
        auto* r = go->AddComponent<Receiver>();
        // One controller and one clip serve all the animators, so n scales the animators and not
        // the assets.
        a->SetController(controller);
        a->BindEvent("Step", *r, [r] { ++r->hits; });
    }
    // A whole application frame is timed, so the figure includes the fixed cost of Step as well as
    // the animators.
    for (auto _ : state) w.app.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AnimatorStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// N looping move tweens advanced by one frame.
void BM_TweenStep(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        GameObject* go = w.scene->CreateObject("t");
        // Endless loops keep every tween alive for the whole run. Finite ones would end after a
        // number of iterations and leave empty frames to measure.
        Tween::Move(*go, {0, 5, 0}, 1.0f, Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) w.app.Step();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Ten systems holding about N particles each, one frame of simulation.
void BM_ParticleStep(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 10; ++i) {
        GameObject* go = w.scene->CreateObject("p");
        // The object stays inactive while the system is configured, so it first becomes active
        // with its limits and rates already set.
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.maxParticles = n;
        ps->main.startLifetime = 2.0f;
        ps->main.gravityModifier = 0.5f;
        // Rate times lifetime gives the steady count: for n = 1000, 500 particles per second
        // living 2 s make 1000, which is also the cap.
        ps->emission.rateOverTime = static_cast<float>(n) / 2.0f;
        go->SetActive(true);
        systems.push_back(ps);
    }
    // Untimed frames let the systems fill up first. At a step of 1/60 s, 150 frames would be 2.5
    // s, longer than the 2 s lifetime.
    for (int i = 0; i < 150; ++i) w.app.Step();
    for (auto _ : state) w.app.Step();
    // Summed over the ten systems after the last iteration, so an argument of 1000 should report
    // about 10000.
    int alive = 0;
    for (auto* ps : systems) alive += ps->particleCount();
    state.counters["particles"] = alive;
}
BENCHMARK(BM_ParticleStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
