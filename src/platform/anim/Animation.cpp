/*
 * Plays named clips on an object, keeping one state per name with its time, weight and enabled
 * flag. Play and Stop only change these states; Update moves the enabled ones through Advance,
 * which samples their curves and collects the events passed. The events go out through Fire once
 * all states have been stepped, because a handler may call back in and change the list. Each
 * successful Play and each Stop raises generation_, which tells Fire that its remaining events are
 * out of date.
 */
#include "platform/anim/Animation.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace eng {

void Animation::AddClip(AnimationClipPtr c, std::string name) {
    if (!c) return;
    if (name.empty()) name = c->name();
    int i = Index(name);
    if (i >= 0) {
        // Replacing a clip under a known name keeps the state's time, weight and enabled flag, so
        // a running state goes on with the new clip.
        states_[static_cast<size_t>(i)].clip = std::move(c);
        return;
    }
    AnimationState s;
    s.name = std::move(name);
    s.clip = std::move(c);
    states_.push_back(std::move(s));
}

int Animation::Index(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animation::Play() {
    if (!clip) return false;
    if (Index(clip->name()) < 0) AddClip(clip);
    return Play(clip->name());
}

bool Animation::Play(std::string_view name) {
    int i = Index(name);
    if (i < 0) {
        spdlog::warn("Animation on '{}': clip '{}' could not be played: it was never added",
                     gameObject().name(), name);
        return false;
    }
    for (size_t k = 0; k < states_.size(); ++k) {
        AnimationState& s = states_[k];
        if (static_cast<int>(k) == i) {
            // Playing a state that is already running lets it go on from its present time; only a
            // stopped one starts from 0.
            if (!s.enabled) s.time = 0;
            s.enabled = true;
            s.weight = 1;
        } else {
            s.enabled = false;
            s.time = 0;
            s.weight = 0;
        }
    }
    ++generation_;
    return true;
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0;
        s.weight = 0;
    }
    ++generation_;
}

bool Animation::IsPlaying(std::string_view name) const {
    int i = Index(name);
    return i >= 0 && states_[static_cast<size_t>(i)].enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const AnimationState& s) { return s.enabled; });
}

void Animation::BindEvent(std::string name, Component& receiver, std::function<void()> handler) {
    bindings_.Bind(std::move(name), receiver, std::move(handler));
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

void Animation::Update() {
    Advance(App().time().deltaTime());
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    // The state's own mode wins, then the component's; if both are Default, the clip decides in
    // Resolve.
    WrapMode w = s.wrapMode != WrapMode::Default ? s.wrapMode : wrapMode;
    return s.clip->Resolve(w);
}

void Animation::Advance(float seconds) {
    if (seconds == 0 || !isPlaying()) return;
    std::vector<CrossedEvent> events;
    for (AnimationState& s : states_)
        if (s.enabled && s.clip) StepState(s, seconds, events);
    Fire(events);
}

void Animation::StepState(AnimationState& s, double dt, std::vector<CrossedEvent>& events) {
    const WrapMode wrap = EffectiveWrap(s);
    const double prev = s.time;
    s.time += dt * s.speed;
    // Events are collected from the unwrapped times before and after the step, so this must come
    // before the rewind below sets the time to 0.
    s.clip->CollectEvents(prev, s.time, wrap, events);
    if (s.clip->hasCurves() && s.weight > 0)
        s.clip->Sample(transform(), s.clip->LocalTime(s.time, wrap), s.weight);
    // Once: the last frame is shown, then the clip stops and rewinds.
    bool ended = s.time >= s.clip->length() || s.time <= 0;
    // Time at or below 0 counts as an end for clips played backwards. The check against prev keeps
    // a state with speed 0 from ending while it rests at time 0. The rewind leaves generation_
    // alone, so events from the final step are still sent.
    if (wrap == WrapMode::Once && ended && s.time != prev) {
        s.enabled = false;
        s.time = 0;
        s.weight = 0;
    }
}

void Animation::Fire(std::vector<CrossedEvent>& events) {
    if (events.empty()) return;
    // A stable sort keeps events of equal order in the sequence in which they were collected.
    std::stable_sort(
        events.begin(), events.end(),
        [](const CrossedEvent& a, const CrossedEvent& b) { return a.order < b.order; });
    // Handlers may remove clips: copy each event before calling out.
    std::vector<AnimationEvent> copies;
    copies.reserve(events.size());
    for (const CrossedEvent& e : events) copies.push_back(*e.event);
    const uint64_t generation = generation_;
    for (const AnimationEvent& e : copies) {
        // Checked before each call: a handler that plays or stops a clip, disables the component
        // or has it destroyed cancels the events still waiting.
        if (generation != generation_ || !enabled() || IsDestroyPending()) break;
        bindings_.Dispatch(e);
    }
}

}  // namespace eng
