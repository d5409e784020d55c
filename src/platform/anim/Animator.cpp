/*
 * Runs a state machine per layer over the bound controller. Rebind builds the runtime parameters
 * and layers from the controller; each Advance moves every layer's clock, gathers crossed events,
 * may start a transition, then poses the hierarchy and lastly calls event handlers. Play, fades,
 * rebinding and disabling raise generation_, which tells an event loop in progress that its
 * remaining events are stale. State times are in seconds and run on without wrapping.
 */
#include "platform/anim/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace eng {
namespace {

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Tells whether this step passed the exit time, with both positions counted in cycles and not
// wrapped. At 1 or above, only the step that crosses it counts, so it is met once as playback runs
// forwards.
bool ExitTimeReached(float exitTime, double prevNorm, double nowNorm) {
    if (exitTime >= 1.0f) return prevNorm < exitTime && exitTime <= nowNorm;
    // Below one cycle the exit time comes round again on every cycle.
    double k = std::floor(nowNorm - exitTime);
    if (k < 0) return false;
    double threshold = exitTime + k;
    // The test on prevNorm lets an exit time of 0 count on the first step, where the threshold 0
    // is not above the start 0.
    return threshold > prevNorm || prevNorm <= 0;
}

}  // namespace

// ---- controller and defaults -------------------------------------------------------------

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    // Rebind returns early without a controller, so the generation is raised here for that case
    // too.
    ++generation_;
    Rebind();
}

// Discards every parameter value, state, fade and layer weight and starts again from the
// controller's defaults.
void Animator::Rebind() {
    params_.clear();
    paramIndex_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) {
        // Parameters are looked up by name through this index into params_. For a repeated name
        // emplace keeps the first entry.
        paramIndex_.emplace(p.name, params_.size());
        params_.push_back({p.type, p.defaultValue});
    }
    for (const AnimatorLayer& l : controller_->layers()) {
        LayerRun run;
        // A state of -1 marks a layer without states, which playback and sampling skip. Otherwise
        // an out-of-range default is pulled to the nearest valid index.
        run.state = l.states.empty() ? -1 : std::clamp(l.defaultState, 0, int(l.states.size()) - 1);
        run.weight = l.defaultWeight;
        layers_.push_back(run);
    }
    // The base layer plays at full weight whatever default the controller gives it.
    if (!layers_.empty()) layers_[0].weight = 1.0f;
    ++generation_;
}

void Animator::OnEnable() {
    // The first enable does not rebind, so parameters and states set before it survive.
    if (disabledOnce_ && !keepStateOnDisable) Rebind();
}

void Animator::OnDisable() {
    disabledOnce_ = true;
    ++generation_;
}

// ---- parameters --------------------------------------------------------------------------

void Animator::WarnOnce(std::string key, std::string_view message) const {
    // insert reports whether the key is new, so a problem met every frame is logged once. Rebind
    // leaves the set as it is.
    if (!warned_.insert(std::move(key)).second) return;
    spdlog::warn("Animator on '{}': {}", gameObject().name(), message);
}

Animator::Param* Animator::FindParam(std::string_view name, AnimatorParameterType type) {
    return const_cast<Param*>(std::as_const(*this).FindParam(name, type));
}

// Every typed setter and getter goes through here. A missing controller, an unknown name or a
// wrong type gives null after a warning; setters then do nothing and GetBool returns false.
const Animator::Param* Animator::FindParam(std::string_view name,
                                           AnimatorParameterType type) const {
    if (!controller_) {
        WarnOnce("", "no controller is bound; parameters are ignored");
        return nullptr;
    }
    auto it = paramIndex_.find(std::string(name));
    if (it == paramIndex_.end()) {
        WarnOnce(std::string(name), fmt::format("parameter '{}' does not exist", name));
        return nullptr;
    }
    const Param& p = params_[it->second];
    if (p.type != type) {
        WarnOnce(std::string(name), fmt::format("parameter '{}' is a {}, not a {}", name,
                                                TypeName(p.type), TypeName(type)));
        return nullptr;
    }
    return &p;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Param* p = FindParam(name, AnimatorParameterType::Bool);
    return p && p->value != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    // All types share one float slot, so integers are exact only up to 16,777,216 in magnitude.
    if (Param* p = FindParam(name, AnimatorParameterType::Int))
        p->value = static_cast<float>(value);
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Param* p = FindParam(name, AnimatorParameterType::Float)) p->value = value;
}
void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition that tests it begins, or until Rebind.
    if (Param* p = FindParam(name, AnimatorParameterType::Trigger)) p->value = 1.0f;
}
bool Animator::HasParameter(std::string_view name) const {
    return paramIndex_.count(std::string(name)) > 0;
}

// ---- states ------------------------------------------------------------------------------

const AnimatorState& Animator::StateDef(size_t layer, int state) const {
    return controller_->layers()[layer].states[static_cast<size_t>(state)];
}

// A negative layer means the first layer that has the state; otherwise only the given layer is
// searched. Returns -1 when nothing matches.
int Animator::ResolveLayer(std::string_view state, int layer) const {
    if (!controller_) return -1;
    if (layer >= 0) return controller_->FindState(state, layer) >= 0 ? layer : -1;
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->FindState(state, i) >= 0) return i;
    return -1;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    int l = ResolveLayer(state, layer);
    if (l < 0) {
        WarnOnce("state:" + std::string(state),
                 fmt::format("state '{}' could not be found", state));
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(l)];
    int s = controller_->FindState(state, l);
    bool same = run.state == s;
    // Any fade in progress is dropped, even when the state is already the current one.
    run.next = -1;
    run.state = s;
    // Without an explicit time, replaying the current state keeps its clock. A normalized time of
    // 0.5 in a 2 s state starts at 1 s.
    if (normalizedTime || !same) run.time = normalizedTime.value_or(0.0f) * StateDef(l, s).length();
    ++generation_;
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                    float normalizedOffset) {
    int l = ResolveLayer(state, layer);
    if (l < 0) {
        WarnOnce("state:" + std::string(state),
                 fmt::format("state '{}' could not be found", state));
        return;
    }
    Fade(static_cast<size_t>(l), controller_->FindState(state, l), seconds, normalizedOffset);
}

void Animator::Fade(size_t index, int state, float seconds, float normalizedOffset) {
    LayerRun& run = layers_[index];
    double start = normalizedOffset * StateDef(index, state).length();
    // With no duration, or no current state to blend from, the layer jumps straight to the target.
    if (seconds <= 0 || run.state < 0) {
        run.state = state;
        run.time = start;
        run.next = -1;
    } else {
        // During an earlier fade this replaces its target; the current state stays as the source
        // and the blend starts again from zero.
        run.next = state;
        run.nextTime = start;
        run.fadeElapsed = 0;
        run.fadeDuration = seconds;
    }
    ++generation_;
}

AnimatorStateInfo Animator::Info(size_t layer, int state, double time) const {
    AnimatorStateInfo info;
    if (!controller_ || state < 0) return info;
    const AnimatorState& s = StateDef(layer, state);
    info.name = s.name;
    // Not wrapped: 1.5 means halfway through the second cycle.
    info.normalizedTime = static_cast<float>(time / s.length());
    info.speed = s.speed;
    // Reports the real playing time at the state's speed: 4 s at speed 2, or at -2, gives 2 s.
    // Speed 0 would divide by zero, so the plain length stands in.
    info.length = s.speed != 0 ? s.length() / std::fabs(s.speed) : s.length();
    info.loop = s.loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    return Info(static_cast<size_t>(layer), r.state, r.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& r = layers_[static_cast<size_t>(layer)];
    return Info(static_cast<size_t>(layer), r.next, r.nextTime);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next >= 0;
}

void Animator::BindEvent(std::string name, Component& receiver, std::function<void()> handler) {
    bindings_.Bind(std::move(name), receiver, std::move(handler));
}

void Animator::BindEvent(std::string name, Component& receiver,
                         AnimationEventBindings::Handler handler) {
    bindings_.Bind(std::move(name), receiver, std::move(handler));
}

// ---- playback ----------------------------------------------------------------------------

void Animator::Update() {
    const Time& t = App().time();
    // Only the clock is chosen here; the animator's own speed is applied in Advance.
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime : t.deltaTime());
}

void Animator::Advance(float seconds) {
    const double dt = static_cast<double>(seconds) * speed;
    // A zero step does nothing at all: no transition is tested and no pose is written, so a state
    // set by Play while paused shows on the next moving step.
    if (!controller_ || dt == 0) return;
    // Keeps the clips alive while handlers run, even if one swaps the controller.
    AnimatorControllerPtr keep = controller_;
    std::vector<CrossedEvent> events;
    // Handlers run last because they may call Play or SetController, which change the layers these
    // loops walk. They also see the pose of the finished step.
    for (size_t i = 0; i < layers_.size(); ++i) AdvanceLayer(i, dt, events);
    SamplePose();
    FireEvents(events);
}

void Animator::AdvanceLayer(size_t index, double dt, std::vector<CrossedEvent>& events) {
    LayerRun& run = layers_[index];
    if (run.state < 0) return;
    // A layer with zero weight still keeps time and takes transitions, but its events stay silent.
    const bool audible = index == 0 || run.weight > 0;
    const AnimatorState& cur = StateDef(index, run.state);
    double prev = run.time;
    run.time += dt * cur.speed;
    if (audible && cur.clip) cur.clip->CollectEvents(prev, run.time, WrapMode::Default, events);
    if (run.next >= 0) {
        const AnimatorState& nxt = StateDef(index, run.next);
        double nprev = run.nextTime;
        run.nextTime += dt * nxt.speed;
        if (audible && nxt.clip)
            nxt.clip->CollectEvents(nprev, run.nextTime, WrapMode::Default, events);
        // The fade follows the animator's speed but not the states' speeds. The absolute value
        // lets it finish when playing backwards too.
        run.fadeElapsed += static_cast<float>(std::fabs(dt));
        if (run.fadeElapsed < run.fadeDuration) return;  // no new transition while blending
        // The fade is over: the incoming state becomes current with its clock intact. prev is
        // switched as well, so exit times below are judged on that state's own movement.
        run.state = run.next;
        run.time = run.nextTime;
        run.next = -1;
        prev = nprev;
    }
    // Looked up again because run.state may have just changed.
    double length = StateDef(index, run.state).length();
    TryTransitions(index, prev / length, run.time / length);
}

// Starts at most one transition for the layer. AdvanceLayer calls it only when no fade is running,
// with both positions in cycles of the current state.
bool Animator::TryTransitions(size_t index, double prevNorm, double nowNorm) {
    const AnimatorLayer& layer = controller_->layers()[index];
    const LayerRun& run = layers_[index];
    // Any-state transitions come first, then the current state's, each in declared order.
    for (const AnimatorTransition& t : layer.anyStateTransitions) {
        if (t.destination == run.state && !t.canTransitionToSelf) continue;
        if (Allowed(t, prevNorm, nowNorm)) {
            Begin(index, t);
            return true;
        }
    }
    for (const AnimatorTransition& t : layer.states[static_cast<size_t>(run.state)].transitions) {
        if (Allowed(t, prevNorm, nowNorm)) {
            Begin(index, t);
            return true;
        }
    }
    return false;
}

bool Animator::Allowed(const AnimatorTransition& t, double prevNorm, double nowNorm) const {
    // A transition with neither conditions nor exit time could never be chosen on purpose.
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.hasExitTime && !ExitTimeReached(t.exitTime, prevNorm, nowNorm)) return false;
    // All conditions must hold. An empty list passes, so a transition with only an exit time is
    // taken as soon as that is reached.
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return Holds(c); });
}

bool Animator::Holds(const AnimatorCondition& c) const {
    auto it = paramIndex_.find(c.parameter);
    if (it == paramIndex_.end()) {
        WarnOnce(c.parameter, fmt::format("a transition tests parameter '{}', which does not exist",
                                          c.parameter));
        return false;
    }
    const Param& p = params_[it->second];
    float v = p.value;
    // Integers are compared as whole numbers; floats are compared as they are, so Equals needs an
    // exact match.
    if (p.type == AnimatorParameterType::Int) v = std::round(v);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v != 0;
        case AnimatorConditionMode::IfNot:
            return v == 0;
        case AnimatorConditionMode::Greater:
            return v > c.threshold;
        case AnimatorConditionMode::Less:
            return v < c.threshold;
        case AnimatorConditionMode::Equals:
            return v == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

// Leaves generation_ alone, unlike Play, so events gathered in the same step still fire.
void Animator::Begin(size_t index, const AnimatorTransition& t) {
    // The transition consumes the triggers it tested.
    for (const AnimatorCondition& c : t.conditions) {
        auto it = paramIndex_.find(c.parameter);
        if (it != paramIndex_.end() && params_[it->second].type == AnimatorParameterType::Trigger)
            params_[it->second].value = 0;
    }
    LayerRun& run = layers_[index];
    // Without fixedDuration the duration is a fraction of the current state's length: 0.25 of a 2
    // s state fades over 0.5 s. It must be read before run.state changes.
    float seconds = t.fixedDuration ? t.duration : t.duration * StateDef(index, run.state).length();
    double start = t.offset * StateDef(index, t.destination).length();
    if (seconds <= 0) {
        run.state = t.destination;
        run.time = start;
        return;
    }
    run.next = t.destination;
    run.nextTime = start;
    run.fadeElapsed = 0;
    run.fadeDuration = seconds;
}

// Layers are applied in order, each blending over the pose left by the ones before it.
void Animator::SamplePose() const {
    Transform& root = transform();
    for (size_t i = 0; i < layers_.size(); ++i) {
        const LayerRun& run = layers_[i];
        if (run.state < 0 || run.weight <= 0) continue;
        const AnimatorState& cur = StateDef(i, run.state);
        // The current state is written at the layer's weight first and the next one is blended
        // over it. With layer weight 0.5 and a fade half done, the next state gets 0.25.
        if (cur.clip && cur.clip->hasCurves())
            cur.clip->Sample(root, cur.clip->LocalTime(run.time, WrapMode::Default), run.weight);
        if (run.next < 0) continue;
        const AnimatorState& nxt = StateDef(i, run.next);
        float blend = run.fadeDuration > 0 ? run.fadeElapsed / run.fadeDuration : 1.0f;
        if (nxt.clip && nxt.clip->hasCurves())
            nxt.clip->Sample(root, nxt.clip->LocalTime(run.nextTime, WrapMode::Default),
                             run.weight * std::min(1.0f, blend));
    }
}

void Animator::FireEvents(std::vector<CrossedEvent>& events) {
    if (events.empty()) return;
    // Each layer appended its own sorted run; this merges them by time within the step. Ties keep
    // layer order.
    std::stable_sort(
        events.begin(), events.end(),
        [](const CrossedEvent& a, const CrossedEvent& b) { return a.order < b.order; });
    // Taken before the first handler runs, so a later mismatch means a handler changed the
    // playback.
    const uint64_t generation = generation_;
    for (const CrossedEvent& e : events) {
        // A handler that jumps the animator or switches it off cancels the rest of the step.
        if (generation != generation_ || !enabled() || IsDestroyPending()) break;
        // Dispatch returns the number of handlers called; an event nobody answers is only warned
        // about, once per function name.
        if (bindings_.Dispatch(*e.event) == 0)
            WarnOnce("event:" + e.event->functionName,
                     fmt::format("animation event '{}' has no receiver", e.event->functionName));
    }
}

}  // namespace eng
