/*
 * Keeps tweens in a list that owns them and a map that finds them by id. Each frame EarlyUpdate
 * hands the live ones to Step, which uses up the delay, calls the starter, counts legs and writes
 * the eased value. Finishing, cancelling and losing the target all set the cancelled flag: Find
 * hides a flagged tween at once, and the sweep after the pass frees it. Completion callbacks run
 * last, when list and map agree again.
 */
#include "platform/anim/TweenRunner.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace eng {

TweenRunner& TweenRunner::Of(Application& app) {
    if (TweenRunner* r = app.GetModule<TweenRunner>()) return *r;
    return app.AddModule<TweenRunner>();
}

uint64_t TweenRunner::Add(GameObject& target, float duration, Ease ease, TweenStarter start) {
    auto t = std::make_unique<TweenState>();
    t->id = nextId_++;
    t->target = Ref<GameObject>(target);
    t->duration = std::max(0.0f, duration);
    t->ease = ease;
    t->start = std::move(start);
    byId_[t->id] = t.get();
    tweens_.push_back(std::move(t));
    return nextId_ - 1;
}

TweenState* TweenRunner::Find(uint64_t id) {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->cancelled ? nullptr : it->second;
}

void TweenRunner::Cancel(uint64_t id) {
    if (TweenState* t = Find(id)) t->cancelled = true;
}

int TweenRunner::CancelTarget(const GameObject& target) {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->cancelled && t->target.Id() == target.Id()) {
            t->cancelled = true;
            ++n;
        }
    return n;
}

bool TweenRunner::IsTweening(const GameObject& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->cancelled && t->target.Id() == target.Id();
    });
}

int TweenRunner::activeCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->cancelled; }));
}

float TweenRunner::Progress(const TweenState& t, double p) const {
    float linear = static_cast<float>(p);
    return ApplyEase(t.ease, linear);
}

void TweenRunner::EarlyUpdate() {
    Application* app = Application::TryCurrent();
    if (!app || tweens_.empty()) return;
    const Time& time = app->time();
    std::vector<std::function<void()>> completions;
    // Snapshot of the count: tweens added by setters start next frame.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        // Each state has its own heap block, so t stays valid when a setter adds a tween and the
        // vector grows.
        TweenState* t = tweens_[i].get();
        if (t->cancelled) continue;
        double dt = t->ignoreTimeScale ? time.unscaledDeltaTime : time.scaledFrameDelta();
        if (Step(*t, dt)) {
            t->cancelled = true;
            // Moved out because the sweep below destroys the state before the callbacks run.
            if (t->onComplete) completions.push_back(std::move(t->onComplete));
        }
    }
    std::erase_if(tweens_, [&](const std::unique_ptr<TweenState>& t) {
        if (!t->cancelled) return false;
        byId_.erase(t->id);
        return true;
    });
    for (auto& fn : completions) fn();
}

bool TweenRunner::Step(TweenState& t, double dt) {
    if (!t.target) {
        t.cancelled = true;  // the target is gone: stop without a word
        return false;
    }
    // A zero step doesn't start a tween; one already started goes on and writes its value again.
    if (dt <= 0 && !t.apply) return false;
    if (t.delay > 0) {
        t.delay -= static_cast<float>(dt);
        if (t.delay > 0) return false;
        // With 0.01 s of delay left and a 0.016 s frame, delay becomes -0.006 and the tween gets
        // 0.006 s.
        dt = -t.delay;  // the rest of the frame counts towards the tween
        t.delay = 0;
    }
    if (!t.apply) {
        t.apply = t.start ? t.start() : TweenApply{};
        if (!t.apply) {
            t.cancelled = true;
            return false;
        }
    }
    constexpr double kEpsilon = 1e-6;
    const double d = t.duration;
    t.elapsed += dt;
    if (d <= 0) {
        t.apply(Progress(t, 1.0));
        return true;
    }
    // One frame may span several legs: at d = 0.5 and elapsed 1.2 an endless tween counts two and
    // keeps 0.2. The epsilon ends a leg whose summed steps fall just short of d.
    while (t.elapsed + kEpsilon >= d) {
        ++t.legsDone;
        if (t.loops >= 0 && t.legsDone >= std::max(1, t.loops)) {
            // legsDone already counts the finished leg: a Yoyo of 2 legs gives (2 - 1) % 2 = 1, so
            // it ends on the start value.
            bool backwards = t.loopType == LoopType::Yoyo && (t.legsDone - 1) % 2 == 1;
            t.apply(Progress(t, backwards ? 0.0 : 1.0));
            return true;
        }
        t.elapsed = std::max(0.0, t.elapsed - d);
    }
    bool backwards = t.loopType == LoopType::Yoyo && t.legsDone % 2 == 1;
    double p = t.elapsed / d;
    t.apply(Progress(t, backwards ? 1.0 - p : p));
    return false;
}

}  // namespace eng
