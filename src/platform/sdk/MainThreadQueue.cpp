/*
 * A mutex guards one vector of callables, filled from posting threads and emptied in whole
 * batches.
 */
#include "platform/sdk/MainThreadQueue.h"

#include "platform/core/Application.h"

namespace eng {

MainThreadQueue& MainThreadQueue::Of(Application& app) {
    return app.Module<MainThreadQueue>();
}

MainThreadQueue::MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers only the swap, so a callback may call Post() or Pending() without
        // deadlocking on the mutex.
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& fn : batch) fn();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace eng
