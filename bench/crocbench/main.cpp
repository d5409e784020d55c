// crocbench --workload W --objects N --frames F [--profile]
// Prints: crocgame workload=W objects=N frames=F ms_per_frame=X [extra figures]
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include "Workload.h"

namespace bench {
// The map is built on the first call, so code that runs during static initialisation in another
// source file can already add to it before main starts.
std::map<std::string, Workload>& Registry() {
    static std::map<std::string, Workload> r;
    return r;
}
}  // namespace bench

namespace {
// " ai=0.120 physics=0.300 ..." in ms per frame.
std::string SystemTimes(const eng::FrameProfile& p) {
    std::string out;
    // At least one frame is assumed, so an empty profile prints zeros instead of dividing by zero.
    // For example, 0.3 s gathered over 1000 frames prints as 0.300 ms.
    double frames = std::max<long>(1, p.frames);
    for (size_t g = 0; g < p.seconds.size(); ++g)
        out += fmt::format(" {}={:.3f}", eng::ProfileGroupName(static_cast<eng::ProfileGroup>(g)),
                           p.seconds[g] * 1000 / frames);
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"crocbench: whole-frame workloads"};
    std::string workload = "idle";
    int objects = 1000, frames = 1000;
    uint64_t seed = 1;
    cli.add_option("--workload", workload, "workload name")->capture_default_str();
    cli.add_option("--objects", objects, "number of objects")->capture_default_str();
    cli.add_option("--frames", frames, "timed frames (after 100 warm-up frames)")
        ->capture_default_str();
    cli.add_option("--seed", seed, "random seed")->capture_default_str();
    bool list = false, profile = false;
    cli.add_flag("--list", list, "list workloads");
    cli.add_flag("--profile", profile, "also print the time per system (ms per frame)");
    CLI11_PARSE(cli, argc, argv);
    // Info and debug messages are cut off before the application is created, so they neither
    // clutter the output nor cost time in the measured frames.
    spdlog::set_level(spdlog::level::warn);
    auto& reg = bench::Registry();
    if (list) {
        for (auto& [name, w] : reg) std::printf("%s\n", name.c_str());
        return 0;
    }
    auto it = reg.find(workload);
    if (it == reg.end()) {
        std::fprintf(stderr, "crocbench: unknown workload '%s' (try --list)\n", workload.c_str());
        return 2;
    }
    eng::Application app(eng::AppConfig{true, seed});
    // Setup gets a context whose application already has a loaded scene. Index 0 is the only scene
    // registered here.
    app.scenes().Register({"Bench", [](eng::Scene&) {}});
    app.scenes().LoadSceneNow(0);
    bench::WorkloadContext ctx{app, objects};
    it->second.setup(ctx);
    // Warm-up frames run before the clock starts and before the profile is reset, so first-frame
    // costs stay out of both figures.
    for (int i = 0; i < 100; ++i) app.Step();
    app.profile().enabled = profile;
    app.profile().Reset();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) app.Step();
    auto t1 = std::chrono::steady_clock::now();
    // Wall time is averaged over the frames: 250 ms for 1000 frames gives 0.25. The lower bound of
    // 1 keeps --frames 0 from dividing by zero.
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / std::max(1, frames);
    // The extra figures are optional and are gathered after the clock has stopped, so computing
    // them does not count as frame time.
    std::string extra = it->second.extra ? it->second.extra(ctx) : "";
    if (profile) extra += SystemTimes(app.profile());
    std::printf("crocgame workload=%s objects=%d frames=%d ms_per_frame=%.4f%s\n", workload.c_str(),
                objects, frames, ms, extra.c_str());
    return 0;
}
