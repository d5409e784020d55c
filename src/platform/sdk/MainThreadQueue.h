#pragma once
// Hands work from background threads to the main thread. SDK stand-ins raise their callbacks
// on their own threads, as real SDKs do; those callbacks only Post() here, and the queued
// calls run on the main thread at one fixed point of the frame (before Update), in the order
// they were posted. Nothing posted runs inside Post().
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/EngineModule.h"

namespace eng {

class Application;

class MainThreadQueue final : public EngineModule {
  public:
    /// The queue of `app`, created on first use (call this first on the main thread).
    static MainThreadQueue& Of(Application& app);

    MainThreadQueue();

    /// Queues `fn` to run on the main thread at the next drain. Safe from any thread.
    void Post(std::function<void()> fn);
    /// Runs everything queued so far (main thread only). Calls posted while draining wait for
    /// the next drain, so a callback that posts again cannot starve the frame.
    void Drain();
    /// True when called on the thread that created the queue.
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
    /// Number of calls waiting.
    size_t Pending() const;

    void EarlyUpdate() override { Drain(); }

  private:
    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace eng
