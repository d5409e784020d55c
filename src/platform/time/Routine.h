#pragma once
// Timed routines as C++20 coroutines. A routine belongs to a component (it stops when the
// component's object is deactivated or destroyed) or to a scene (wall-clock tasks that
// survive deactivation). Waits:
//   co_await WaitForSeconds{s};      game time: stops while the time scale is 0
//   co_await WaitForRealSeconds{s};  real time since start: runs during pauses
//   co_await Delay{ms};              wall-clock delay of an asynchronous task
//   co_await NextFrame{};            resume next frame
//   co_await WaitForEndOfFrame{};    resume after this frame's rendering
//   co_await WaitUntil{pred};        resume on the first frame pred() is true
//   co_await OtherRoutine();         run a nested routine to its end
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct WaitForSeconds {
    float seconds;
};
struct WaitForRealSeconds {
    float seconds;
};
struct Delay {
    int milliseconds;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};

class RoutineScheduler;
struct RoutineEntry;

enum class WaitKind : uint8_t { None, GameTime, RealTime, Frame, EndOfFrame, Until };

class Routine {
  public:
    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitAmount = 0;  // seconds to wait, as the routine asked
        double waitUntil = 0;   // deadline (game or real time, or frame), set by the scheduler
        bool deadlineSet = false;
        std::function<bool()> predicate;
        RoutineEntry* entry = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Suspend await_transform(WaitForSeconds w);
        Suspend await_transform(WaitForRealSeconds w);
        Suspend await_transform(Delay d);
        Suspend await_transform(NextFrame);
        Suspend await_transform(WaitForEndOfFrame);
        Suspend await_transform(WaitUntil w);

        /// Awaiting a nested routine: it runs to its end before the caller continues.
        struct Nested {
            Routine* child;
            bool await_ready() const noexcept { return !child->handle_ || child->handle_.done(); }
            bool await_suspend(std::coroutine_handle<promise_type> parent);
            void await_resume() const noexcept {}
        };
        Nested await_transform(Routine&& child) { return Nested{&child}; }
        Nested await_transform(Routine& child) { return Nested{&child}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /// Hands the coroutine frame over (to the scheduler).
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

  private:
    Handle handle_;
};

/// Identifies a started routine, for StopCoroutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace eng
