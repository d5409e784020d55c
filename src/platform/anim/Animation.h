#pragma once
// The legacy clip player: clips by name, each with a playback state (time, speed, wrap
// mode, weight). Play stops the other clips. Clip events reach
// the handlers bound with BindEvent, as with the Animator.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationEventBindings.h"
#include "platform/core/Component.h"

namespace eng {

struct AnimationState {
    std::string name;
    AnimationClipPtr clip;
    double time = 0;  ///< seconds, not wrapped
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    float weight = 0;
    bool enabled = false;  ///< playing

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return clip ? static_cast<float>(time / clip->length()) : 0.0f; }
};

class Animation : public Component {
  public:
    /// The default clip, played by Play() and on enable when playAutomatically.
    AnimationClipPtr clip;
    bool playAutomatically = true;
    /// Applies to states whose own wrap mode is Default; Default here means the clip's flag.
    WrapMode wrapMode = WrapMode::Default;

    /// Adds (or replaces) a clip under `name` (the clip's own name when empty).
    void AddClip(AnimationClipPtr clip, std::string name = {});
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    /// Plays the default clip; false when there is none.
    bool Play();
    /// Plays `name` and stops the others. A clip that is already playing keeps its time.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    void BindEvent(std::string name, Component& receiver, std::function<void()> handler);
    AnimationEventBindings& eventBindings() { return bindings_; }

    /// Advances by `seconds` of game time; Update calls it every frame.
    void Advance(float seconds);

    void OnEnable() override;
    void Update() override;
    ProfileGroup profileGroup() const override { return ProfileGroup::Animation; }

  private:
    WrapMode EffectiveWrap(const AnimationState& s) const;
    void StepState(AnimationState& s, double dt, std::vector<CrossedEvent>& events);
    void Fire(std::vector<CrossedEvent>& events);
    int Index(std::string_view name) const;

    std::vector<AnimationState> states_;
    AnimationEventBindings bindings_;
    uint64_t generation_ = 0;
};

}  // namespace eng
