#pragma once
// The id of a running tween, with setters for its options. Set options right after creating
// the tween (it starts on the next frame). Every call is a no-op once the tween has finished,
// been cancelled or lost its target, so a handle may be kept in a field safely.
#include <cstdint>
#include <functional>

#include "platform/anim/Ease.h"
#include "platform/anim/TweenRunner.h"

namespace eng {

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

    /// Seconds to wait before starting; the start value is read when the wait is over.
    TweenHandle& SetDelay(float seconds);
    /// Runs `legs` legs (-1: forever, never completes); Yoyo runs every other leg backwards.
    TweenHandle& SetLoops(int legs, LoopType type = LoopType::Restart);
    /// Runs in real time, also while the time scale is 0.
    TweenHandle& SetIgnoreTimeScale(bool on = true);
    /// Called once after the last leg, on the frame the end value is written.
    TweenHandle& OnComplete(std::function<void()> fn);

    /// True until the tween completes, is cancelled or loses its target.
    bool IsActive() const;
    void Cancel();

  private:
    TweenState* State() const;
    uint64_t id_ = 0;
};

}  // namespace eng
