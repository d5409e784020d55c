/*
 * Drives coroutine routines and delayed calls by the game's clocks. A co_await stores the kind and
 * amount of its wait in the promise; Resume runs the innermost coroutine of an entry's stack, and
 * Step resumes it once Ready says the wait is over. Nested routines share their caller's stack,
 * and a finished one hands control back to the coroutine below it. Stopping and cancelling only
 * set flags; Collect and the end of RunInvokes free the objects, so the raw pointers in the
 * indexes stay usable in between.
 */
#include "platform/time/RoutineScheduler.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/time/Time.h"

namespace eng {

// ---- promise ----------------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends; the game goes on.
    try {
        // Only logs. The coroutine then reaches its final suspend point, so Resume or PushNested
        // sees it as done, and a calling routine continues as if the nested one had ended
        // normally.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        spdlog::error("routine ended by an exception: {}", e.what());
    } catch (...) {
        spdlog::error("routine ended by an unknown exception");
    }
}

using Suspend = Routine::promise_type::Suspend;

// Records the new wait and wipes what the previous one left: clearing deadlineSet lets Resume work
// out a new deadline, and the old predicate is released with its captures.
static Suspend SetWait(Routine::promise_type& p, WaitKind kind, double amount) {
    p.waitKind = kind;
    p.waitAmount = amount;
    p.deadlineSet = false;
    p.predicate = nullptr;
    return {};
}

Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
    return SetWait(*this, WaitKind::GameTime, w.seconds);
}
Suspend Routine::promise_type::await_transform(WaitForRealSeconds w) {
    return SetWait(*this, WaitKind::RealTime, w.seconds);
}
Suspend Routine::promise_type::await_transform(Delay d) {
    // Dividing by 1000.0 keeps the fraction: Delay{250} waits 0.25 s, where integer division would
    // give 0.
    return SetWait(*this, WaitKind::RealTime, d.milliseconds / 1000.0);
}
Suspend Routine::promise_type::await_transform(NextFrame) {
    // The amount counts frames here, not seconds.
    return SetWait(*this, WaitKind::Frame, 1);
}
Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return SetWait(*this, WaitKind::EndOfFrame, 0);
}
Suspend Routine::promise_type::await_transform(WaitUntil w) {
    // SetWait clears the predicate, so the new one must be stored after it.
    SetWait(*this, WaitKind::Until, 0);
    predicate = std::move(w.predicate);
    return {};
}

// Returns true to leave the parent suspended, false to let it go on at once. Release takes the
// frame from the child Routine, whose destructor then has nothing to destroy.
bool Routine::promise_type::Nested::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineEntry* e = parent.promise().entry;
    Handle h = child->Release();
    if (!e) {
        // Not run by a scheduler: nothing can drive the child, drop it.
        h.destroy();
        return false;
    }
    parent.promise().waitKind = WaitKind::None;
    return e->scheduler->PushNested(e, h);
}

// ---- scheduler --------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    // Innermost frames go first, since a nested routine may hold references to its caller's
    // locals.
    for (auto& e : entries_)
        for (auto it = e->stack.rbegin(); it != e->stack.rend(); ++it) it->destroy();
}

RoutineHandle RoutineScheduler::Start(Routine r, ObjectId owner, const void* scene) {
    // An invalid routine gives a handle with id 0, which tests false; real ids start at 1.
    if (!r.Valid()) return {};
    auto e = std::make_unique<RoutineEntry>();
    e->scheduler = this;
    e->id = nextId_++;
    e->owner = owner;
    e->scene = scene;
    Routine::Handle h = r.Release();
    // Must be set before the first step, because awaiting a nested routine reads it.
    h.promise().entry = e.get();
    e->stack.push_back(h);
    RoutineEntry* raw = e.get();
    entries_.push_back(std::move(e));
    byId_[raw->id] = raw;
    if (!owner.IsNull()) byOwner_[OwnerKey(owner)].push_back(raw);
    // Runs only after the entry is stored and indexed, so the first step can already stop its own
    // routine by owner. raw stays valid even if that step starts more routines and entries_
    // reallocates, as each entry has its own allocation.
    Resume(*raw);
    return RoutineHandle{raw->id};
}

// Returns whether the parent has to wait. A child that ends within its first step is popped and
// destroyed here, so the stack is back at the parent when it continues.
bool RoutineScheduler::PushNested(RoutineEntry* e, Routine::Handle child) {
    child.promise().entry = e;
    e->stack.push_back(child);
    // Run the child's first step now; the parent stays suspended until the child ends.
    child.resume();
    if (child.done()) {
        e->stack.pop_back();
        child.destroy();
        return false;  // parent continues at once
    }
    return true;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    // While this is set, Step does not re-enter the entry and Collect does not free the frame
    // being executed.
    e.running = true;
    // A routine that stops itself still runs on to its next suspension; the flag is seen only
    // here.
    while (!e.stack.empty() && !e.stopped) {
        Routine::Handle top = e.stack.back();
        size_t depth = e.stack.size();
        top.resume();
        if (e.stack.size() > depth) break;  // a nested routine started and is waiting
        if (!top.done()) {
            auto& p = top.promise();
            if (!p.deadlineSet) {
                // Deadlines count from the clocks as they stand now. WaitForSeconds{2} with time
                // at 10 gives 12; NextFrame in frame 7 gives 8.
                switch (p.waitKind) {
                    case WaitKind::GameTime:
                        p.waitUntil = time_.time + p.waitAmount;
                        break;
                    case WaitKind::RealTime:
                        p.waitUntil = time_.realtimeSinceStartup + p.waitAmount;
                        break;
                    case WaitKind::Frame:
                        p.waitUntil = static_cast<double>(time_.frameCount) + p.waitAmount;
                        break;
                    default:
                        break;
                }
                p.deadlineSet = true;
            }
            break;
        }
        // The top routine finished: pop it and continue its caller.
        e.stack.pop_back();
        top.destroy();
    }
    e.running = false;
}

// EndOfFrame waits are served only by the end-of-frame pass, the other kinds only by RunFrame.
bool RoutineScheduler::Ready(const Routine::promise_type& p, bool endOfFrame) const {
    switch (p.waitKind) {
        case WaitKind::None:
            return !endOfFrame;
        case WaitKind::GameTime:
            return !endOfFrame && time_.time >= p.waitUntil;
        case WaitKind::RealTime:
            return !endOfFrame && time_.realtimeSinceStartup >= p.waitUntil;
        case WaitKind::Frame:
            return !endOfFrame && static_cast<double>(time_.frameCount) >= p.waitUntil;
        case WaitKind::EndOfFrame:
            return endOfFrame;
        case WaitKind::Until:
            // An empty predicate counts as true; calling an empty std::function would throw.
            return !endOfFrame && (!p.predicate || p.predicate());
    }
    return false;
}

void RoutineScheduler::Step(RoutineEntry& e, bool endOfFrame) {
    if (e.stopped || e.running || e.stack.empty()) return;
    if (!Ready(e.stack.back().promise(), endOfFrame)) return;
    Resume(e);
}

void RoutineScheduler::RunFrame() {
    // Snapshot: routines started during this pass run their first step at once and are
    // resumed from the next frame on.
    size_t n = entries_.size();
    // Goes by index because a step may start routines, which can reallocate entries_ and would
    // invalidate iterators.
    for (size_t i = 0; i < n; ++i) Step(*entries_[i], false);
}

void RoutineScheduler::RunEndOfFrame() {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) Step(*entries_[i], true);
    Collect();
}

void RoutineScheduler::Collect() {
    std::erase_if(entries_, [this](const std::unique_ptr<RoutineEntry>& e) {
        // An entry still on the call stack is kept, even if stopped, until a later Collect.
        if (e->running) return false;
        if (!e->stopped && !e->stack.empty()) return false;
        for (auto it = e->stack.rbegin(); it != e->stack.rend(); ++it) it->destroy();
        e->stack.clear();
        Unindex(*e);
        return true;
    });
}

void RoutineScheduler::Unindex(const RoutineEntry& e) {
    byId_.erase(e.id);
    if (e.owner.IsNull()) return;
    auto it = byOwner_.find(OwnerKey(e.owner));
    if (it == byOwner_.end()) return;
    std::erase(it->second, &e);
    if (it->second.empty()) byOwner_.erase(it);
}

void RoutineScheduler::Stop(RoutineHandle h) {
    // Only marks the entry, since the caller may be that very routine. An id already collected is
    // ignored.
    if (auto it = byId_.find(h.id); it != byId_.end()) it->second->stopped = true;
}

void RoutineScheduler::StopAllOwnedBy(ObjectId owner) {
    if (owner.IsNull()) return;
    if (auto it = byOwner_.find(OwnerKey(owner)); it != byOwner_.end())
        for (RoutineEntry* e : it->second) e->stopped = true;
}

void RoutineScheduler::StopAllOfScene(const void* scene) {
    // A null scene matches nothing; otherwise it would stop every routine started without one.
    for (auto& e : entries_)
        if (e->scene == scene && scene) e->stopped = true;
}

size_t RoutineScheduler::ActiveCount() const {
    // Leaves out stopped and finished entries that Collect has yet to remove.
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return !e->stopped && !e->stack.empty(); });
}

// ---- delayed calls ----------------------------------------------------------------------

void RoutineScheduler::Invoke(ObjectId owner, InvokeKey key, std::function<void()> fn, float delay,
                              float repeatRate) {
    // A negative delay counts as 0. The growing order number keeps calls with equal due times in
    // the order they were made.
    invokes_.push_back(std::make_unique<DelayedCall>(
        DelayedCall{owner, std::move(key), std::move(fn), time_.time + std::max(0.0f, delay),
                    repeatRate, false, invokeOrder_++}));
    invokesByOwner_[OwnerKey(owner)].push_back(invokes_.back().get());
}

void RoutineScheduler::CancelInvoke(ObjectId owner, const InvokeKey* key) {
    auto it = invokesByOwner_.find(OwnerKey(owner));
    if (it == invokesByOwner_.end()) return;
    // Calls are marked, not erased, because RunInvokes may be walking pointers to them.
    for (DelayedCall* c : it->second)
        if (!key || c->key == *key) c->cancelled = true;
}

bool RoutineScheduler::IsInvoking(ObjectId owner, const InvokeKey* key) const {
    auto it = invokesByOwner_.find(OwnerKey(owner));
    if (it == invokesByOwner_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const DelayedCall* c) {
        return !c->cancelled && (!key || c->key == *key);
    });
}

void RoutineScheduler::UnindexInvoke(const DelayedCall& c) {
    auto it = invokesByOwner_.find(OwnerKey(c.owner));
    if (it == invokesByOwner_.end()) return;
    std::erase(it->second, &c);
    if (it->second.empty()) invokesByOwner_.erase(it);
}

void RoutineScheduler::RunInvokes() {
    // Due calls in the order they fall due; calls scheduled by a call run from the next frame.
    std::vector<DelayedCall*> due;
    for (auto& c : invokes_)
        if (!c->cancelled && c->due <= time_.time) due.push_back(c.get());
    std::sort(due.begin(), due.end(), [](const DelayedCall* a, const DelayedCall* b) {
        if (a->due != b->due) return a->due < b->due;
        return a->order < b->order;
    });
    for (DelayedCall* c : due) {
        // An earlier call in this pass may have cancelled this one.
        if (c->cancelled) continue;
        // A call whose owner no longer exists is dropped when it falls due, repeating or not.
        if (!ObjectRegistry::Resolve(c->owner)) {
            c->cancelled = true;
            continue;
        }
        std::function<void()> fn = c->fn;  // the call may cancel itself
        // Steps from the old due time, not from now, so late frames cause no drift. Each call runs
        // at most once per pass: due at 1.0 with repeat 0.5 and time at 2.2, it runs now and moves
        // to 1.5, then catches up over the next passes.
        if (c->repeat > 0) {
            c->due += c->repeat;
        } else {
            c->cancelled = true;
        }
        fn();
    }
    // Erasing waits until the loop is over, as due holds raw pointers into invokes_.
    std::erase_if(invokes_, [this](const std::unique_ptr<DelayedCall>& c) {
        if (!c->cancelled) return false;
        UnindexInvoke(*c);
        return true;
    });
}

}  // namespace eng
