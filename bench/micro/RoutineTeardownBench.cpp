// Tearing down many objects that each run routines and delayed calls, as unloading a crowded
// level does: the cost per object should not grow with the number of objects.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace {

using namespace eng;

struct Busy : Component {
    Routine Wander() {
        for (;;) co_await WaitForSeconds{0.5f};
    }
    Routine Watch() {
        for (;;) co_await NextFrame{};
    }
    void Tick() {}
    void Start() override {
        StartCoroutine(Wander());
        StartCoroutine(Watch());
        InvokeRepeating(&Busy::Tick, 1.0f, 1.0f);
    }
};

void BM_DestroyObjectsWithRoutines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    spdlog::set_level(spdlog::level::warn);
    for (auto _ : state) {
        state.PauseTiming();
        Application app;
        app.scenes().Register({"Crowd", [count](Scene& s) {
                                   for (int i = 0; i < count; ++i)
                                       s.CreateObject("busy")->AddComponent<Busy>();
                               }});
        app.scenes().Register({"Empty", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        app.Step();
        state.ResumeTiming();
        app.scenes().LoadSceneNow(1);  // every object of the crowd goes
        app.Step();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_DestroyObjectsWithRoutines)
    ->RangeMultiplier(2)
    ->Range(500, 8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
