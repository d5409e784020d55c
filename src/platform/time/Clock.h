#pragma once
// The source of real time. In a window it is the steady clock; headless runs use a virtual
// clock advanced by the frame driver, so the same seed and script give the same run.
#include <chrono>

namespace eng {

class Clock {
  public:
    virtual ~Clock() = default;
    /// Seconds since the clock was created.
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
  public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class VirtualClock final : public Clock {
  public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

  private:
    double now_ = 0;
};

}  // namespace eng
