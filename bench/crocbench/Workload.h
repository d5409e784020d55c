#pragma once
// A crocbench workload: sets up N objects in a fresh application, then the driver times
// the whole frame loop over F frames after 100 warm-up frames.
#include <functional>
#include <map>
#include <string>

#include "platform/core/Application.h"

namespace bench {

struct WorkloadContext {
    eng::Application& app;
    int objects;
};

struct Workload {
    std::string name;
    /// Builds the scene content. Runs once, after the empty bench scene is loaded.
    std::function<void(WorkloadContext&)> setup;
    /// Optional: extra figures printed after ms_per_frame (e.g. " draw_calls=12").
    std::function<std::string(WorkloadContext&)> extra;
};

std::map<std::string, Workload>& Registry();

struct Register {
    explicit Register(Workload w) { Registry()[w.name] = std::move(w); }
};

}  // namespace bench
