#pragma once
// Runs the routines and delayed calls of one application on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace eng {

struct Time;

struct RoutineEntry {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    ObjectId owner;                      // component that owns it, or null for a scene task
    const void* scene = nullptr;         // scene of a scene task
    std::vector<Routine::Handle> stack;  // bottom: the started routine; top: innermost nested
    bool stopped = false;
    bool running = false;
};

/// Key of a delayed call: the bytes of a member-function pointer plus its class.
struct InvokeKey {
    const void* type = nullptr;
    std::string bytes;
    bool operator==(const InvokeKey&) const = default;
};

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    /// Starts `r` and runs it up to its first wait, as the engine does.
    RoutineHandle Start(Routine r, ObjectId owner, const void* scene = nullptr);
    void Stop(RoutineHandle h);
    /// Stops the owner's routines; costs as much as the owner has routines, so tearing down
    /// many objects costs in proportion to their number.
    void StopAllOwnedBy(ObjectId owner);
    void StopAllOfScene(const void* scene);
    size_t ActiveCount() const;

    /// Resumes every routine whose wait is over (not end-of-frame waits).
    void RunFrame();
    /// Resumes the routines waiting for the end of the frame, then frees finished ones.
    void RunEndOfFrame();
    /// Frees stopped and finished routines (their frames and locals).
    void Collect();

    // Delayed calls in game time.
    void Invoke(ObjectId owner, InvokeKey key, std::function<void()> fn, float delay,
                float repeatRate = -1);
    void CancelInvoke(ObjectId owner, const InvokeKey* key);  // null key: all of the owner
    bool IsInvoking(ObjectId owner, const InvokeKey* key) const;
    void RunInvokes();

    /// Called by the promise when a nested routine starts.
    bool PushNested(RoutineEntry* entry, Routine::Handle child);

  private:
    bool Ready(const Routine::promise_type& p, bool endOfFrame) const;
    void Step(RoutineEntry& e, bool endOfFrame);
    void Resume(RoutineEntry& e);

    static uint64_t OwnerKey(ObjectId id) {
        return (static_cast<uint64_t>(id.index) << 32) | id.generation;
    }
    void Unindex(const RoutineEntry& e);

    const Time& time_;
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    // Lookups by id and by owner, kept in step with entries_.
    std::unordered_map<uint64_t, RoutineEntry*> byId_;
    std::unordered_map<uint64_t, std::vector<RoutineEntry*>> byOwner_;
    uint64_t nextId_ = 1;

    struct DelayedCall {
        ObjectId owner;
        InvokeKey key;
        std::function<void()> fn;
        double due = 0;
        float repeat = -1;
        bool cancelled = false;
        uint64_t order = 0;
    };
    void UnindexInvoke(const DelayedCall& c);

    std::vector<std::unique_ptr<DelayedCall>> invokes_;  // stable addresses for the index
    std::unordered_map<uint64_t, std::vector<DelayedCall*>> invokesByOwner_;
    uint64_t invokeOrder_ = 0;
};

}  // namespace eng
