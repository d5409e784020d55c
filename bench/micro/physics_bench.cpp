// Single operations of the physics and navigation modules: ground-check rays and overlap tests
// among many static colliders, and path queries on a navigation mesh.
#include <benchmark/benchmark.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// A headless application with `n` unit crates scattered over a 200 x 200 floor.
struct CrateField {
    eng::Application app;
    // Points to a module held by the application above, so it must not be used after the field is
    // gone.
    eng::PhysicsWorld* world = nullptr;
    explicit CrateField(int n) {
        app.scenes().Register({"Bench", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        eng::Scene* scene = app.scenes().activeScene();
        world = &app.AddModule<eng::PhysicsWorld>();
        eng::GameObject* floor = scene->CreateObject("floor");
        // The floor is 1 thick and centred at -0.5, which puts its top at y = 0. Unit crates
        // centred at 0.5 therefore stand exactly on it.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->SetSize({200, 1, 200});
        for (int i = 0; i < n; ++i) {
            eng::GameObject* go = scene->CreateObject("crate");
            go->transform().SetPosition(
                {app.random().Range(-100.0f, 100.0f), 0.5f, app.random().Range(-100.0f, 100.0f)});
            go->AddComponent<eng::BoxCollider>();
        }
        // Two full frames pass before the first query, so the benchmarks measure a settled scene
        // and not the first frames of new objects.
        app.Step();
        app.Step();
    }
};

// Rays start at y = 10 and are 20 long, so each one reaches the floor: a crate's top is met at
// distance 9, bare floor at 10. Misses are therefore not part of the average.
void BM_RaycastDown(benchmark::State& state) {
    CrateField field(static_cast<int>(state.range(0)));
    eng::Random& rnd = field.app.random();
    eng::RaycastHit hit;
    for (auto _ : state) {
        // A new start point for each ray spreads the queries over the field. The two random draws
        // are inside the timed loop and count towards the result.
        eng::Vec3 from{rnd.Range(-100.0f, 100.0f), 10, rnd.Range(-100.0f, 100.0f)};
        benchmark::DoNotOptimize(
            field.world->Raycast(from, {0, -1, 0}, 20, &hit, 0xffffffffu, false));
    }
}
BENCHMARK(BM_RaycastDown)->Arg(100)->Arg(1000)->Arg(10000);

// The sphere always touches the floor. With 10000 crates there is one per 4 square units, so about
// seven crate centres lie within the radius of 3.
void BM_SphereOverlap(benchmark::State& state) {
    CrateField field(static_cast<int>(state.range(0)));
    eng::Random& rnd = field.app.random();
    for (auto _ : state) {
        eng::Vec3 at{rnd.Range(-100.0f, 100.0f), 0.5f, rnd.Range(-100.0f, 100.0f)};
        benchmark::DoNotOptimize(field.world->SphereOverlap(at, 3, 0xffffffffu, false));
    }
}
BENCHMARK(BM_SphereOverlap)->Arg(100)->Arg(1000)->Arg(10000);

void BM_NavPath(benchmark::State& state) {
    eng::NavMeshSource src;
    src.AddQuad({-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50});
    // The fixed seed gives the same 60 boxes and the same sequence of query points in each run,
    // which keeps results comparable.
    eng::Random rnd(3);
    for (int i = 0; i < 60; ++i)
        src.AddBox({rnd.Range(-45.0f, 45.0f), 1, rnd.Range(-45.0f, 45.0f)}, {3, 2, 3});
    eng::NavMeshBuildResult built = eng::NavMeshBuilder::Build(src);
    // A failed build is reported as a skipped benchmark. The return is needed because
    // SkipWithError does not leave the function by itself.
    if (!built.ok()) {
        state.SkipWithError(built.error.c_str());
        return;
    }
    eng::NavMeshPath path;
    for (auto _ : state) {
        // End points keep 2 units away from the mesh border but are not tested against the boxes,
        // so the average includes whatever happens for points that land on one.
        eng::Vec3 a{rnd.Range(-48.0f, 48.0f), 0, rnd.Range(-48.0f, 48.0f)};
        eng::Vec3 b{rnd.Range(-48.0f, 48.0f), 0, rnd.Range(-48.0f, 48.0f)};
        benchmark::DoNotOptimize(built.navMesh->CalculatePath(a, b, path));
    }
}
BENCHMARK(BM_NavPath);

}  // namespace
