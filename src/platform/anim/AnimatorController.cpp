/*
 * Builds the data of an animation state machine and finds its parts by name. States and
 * transitions refer to each other by index: the Add functions turn names into positions with
 * linear searches, so a state must be added before a transition can name it. Misuse is logged
 * rather than thrown, and each Add function that returns a reference still returns a usable one,
 * so chained calls go on working.
 */
#include "platform/anim/AnimatorController.h"

#include <spdlog/spdlog.h>

namespace eng {
namespace {
AnimatorTransition& Dummy() {
    static AnimatorTransition sink;
    sink = {};
    return sink;
}
}  // namespace

// Conditions append in call order and the transition itself is returned, so one chain can add
// several tests. The threshold of 0 is just a filler here, since this mode tests a flag.
AnimatorTransition& AnimatorTransition::If(std::string p) {
    conditions.push_back({AnimatorConditionMode::If, std::move(p), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string p) {
    conditions.push_back({AnimatorConditionMode::IfNot, std::move(p), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::Equals(std::string p, float v) {
    conditions.push_back({AnimatorConditionMode::Equals, std::move(p), v});
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float t) {
    hasExitTime = true;
    exitTime = t;
    return *this;
}
// Also switches to fixed duration, so the number is read as seconds even if fixedDuration was
// cleared before.
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = seconds;
    fixedDuration = true;
    return *this;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    layers_.push_back(AnimatorLayer{"Base Layer", 1.0f, 0, {}, {}});
}

// Names are unique across types: the first declaration wins, and a later one with the same name is
// dropped even if its type differs.
void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float v) {
    if (FindParameter(name) >= 0) {
        spdlog::warn("animator controller '{}': parameter '{}' is declared twice", name_, name);
        return;
    }
    parameters_.push_back({std::move(name), type, v});
}

void AnimatorController::AddFloat(std::string name, float v) {
    AddParameter(std::move(name), AnimatorParameterType::Float, v);
}
// Defaults of every type share one float field, so ints are exact only up to 2^24 in magnitude:
// 16777217 would be stored as 16777216.
void AnimatorController::AddInt(std::string name, int v) {
    AddParameter(std::move(name), AnimatorParameterType::Int, static_cast<float>(v));
}
void AnimatorController::AddBool(std::string name, bool v) {
    AddParameter(std::move(name), AnimatorParameterType::Bool, v ? 1.0f : 0.0f);
}
void AnimatorController::AddTrigger(std::string name) {
    AddParameter(std::move(name), AnimatorParameterType::Trigger, 0);
}

AnimatorLayer* AnimatorController::Layer(int index) {
    if (index < 0 || index >= static_cast<int>(layers_.size())) {
        spdlog::error("animator controller '{}': no layer {}", name_, index);
        return nullptr;
    }
    return &layers_[static_cast<size_t>(index)];
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClipPtr clip, float speed,
                                            int layer) {
    AnimatorLayer* l = Layer(layer);
    // Layer has already logged the bad index; falling back to the first layer leaves a real state
    // to return.
    if (!l) l = &layers_[0];
    // A duplicate is still appended, but FindState returns the first match, so lookups by name
    // keep reaching the earlier state.
    if (FindState(name, layer) >= 0)
        spdlog::warn("animator controller '{}': state '{}' is declared twice", name_, name);
    l->states.push_back(AnimatorState{std::move(name), std::move(clip), speed, {}});
    return l->states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      int layer) {
    // FindState returns -1 for a bad layer as well as for an unknown name, so passing this check
    // also proves that the layer index used below is in range.
    int a = FindState(from, layer), b = FindState(to, layer);
    if (a < 0 || b < 0) {
        spdlog::error("animator controller '{}': transition {} -> {} names an unknown state", name_,
                      from, to);
        return Dummy();
    }
    auto& list = layers_[static_cast<size_t>(layer)].states[static_cast<size_t>(a)].transitions;
    list.push_back(AnimatorTransition{});
    list.back().destination = b;
    return list.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to, int layer) {
    int b = FindState(to, layer);
    if (b < 0) {
        spdlog::error("animator controller '{}': any-state transition to unknown state '{}'", name_,
                      to);
        return Dummy();
    }
    // Stored on the layer rather than on a state, because it has no single source; only the
    // destination needs resolving.
    auto& list = layers_[static_cast<size_t>(layer)].anyStateTransitions;
    list.push_back(AnimatorTransition{});
    list.back().destination = b;
    return list.back();
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name, int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
    const auto& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace eng
