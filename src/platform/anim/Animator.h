#pragma once
// Plays an AnimatorController on its object: parameters, states, transitions, cross-fades,
// curve poses and animation events. It advances in Update by the frame's game time (or real
// time in UnscaledTime mode) times `speed`; at speed 0 time, transitions and events stop.
// Events call the handlers bound with BindEvent, in the order playback crosses them.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/anim/AnimationEventBindings.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace eng {

struct AnimatorStateInfo {
    std::string name;          ///< empty when the layer plays nothing
    float normalizedTime = 0;  ///< cycles played: 0.5 = half way, 2.25 = a quarter into the third
    float length = 0;          ///< seconds one cycle takes at the state's speed
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

class Animator : public Component {
  public:
    /// Binds a controller and resets parameters and states to its defaults.
    void SetController(AnimatorControllerPtr controller);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// Off: like the common engine, re-enabling resets parameters and states to defaults.
    bool keepStateOnDisable = false;

    // Parameters by name. An unknown name or a wrong type logs one warning (per name) and
    // does nothing; getters then return false / 0.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    /// A trigger stays set until a transition that tests it starts.
    void SetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    /// Jumps to `state` (on `layer`, or the first layer that has it). Without a time, a state
    /// that is already playing keeps its time; otherwise it starts at `normalizedTime`.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = {});
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    /// The state being blended into, or an empty info outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    /// Calls `handler` whenever playback crosses an event named `name`, while `receiver`
    /// lives. Bind from the receiver's Awake or Start.
    void BindEvent(std::string name, Component& receiver, std::function<void()> handler);
    void BindEvent(std::string name, Component& receiver, AnimationEventBindings::Handler handler);
    AnimationEventBindings& eventBindings() { return bindings_; }

    /// Advances by `seconds` of game time (times `speed`); Update calls it every frame.
    void Advance(float seconds);
    /// Back to the controller's defaults: parameters, default states, time 0.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ProfileGroup profileGroup() const override { return ProfileGroup::Animation; }

  private:
    struct LayerRun {
        int state = -1;
        double time = 0;  // seconds into the state's clip, not wrapped
        int next = -1;    // state being blended into
        double nextTime = 0;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
    };
    struct Param {
        AnimatorParameterType type;
        float value;
    };

    Param* FindParam(std::string_view name, AnimatorParameterType type);
    const Param* FindParam(std::string_view name, AnimatorParameterType type) const;
    void WarnOnce(std::string key, std::string_view message) const;
    void AdvanceLayer(size_t index, double dt, std::vector<CrossedEvent>& events);
    bool TryTransitions(size_t index, double prevNorm, double nowNorm);
    bool Allowed(const AnimatorTransition& t, double prevNorm, double nowNorm) const;
    bool Holds(const AnimatorCondition& c) const;
    void Begin(size_t index, const AnimatorTransition& t);
    void Fade(size_t index, int state, float seconds, float normalizedOffset);
    int ResolveLayer(std::string_view state, int layer) const;
    void SamplePose() const;
    void FireEvents(std::vector<CrossedEvent>& events);
    AnimatorStateInfo Info(size_t layer, int state, double time) const;
    const AnimatorState& StateDef(size_t layer, int state) const;

    AnimatorControllerPtr controller_;
    std::vector<Param> params_;
    std::unordered_map<std::string, size_t> paramIndex_;
    std::vector<LayerRun> layers_;
    AnimationEventBindings bindings_;
    mutable std::unordered_set<std::string> warned_;
    uint64_t generation_ = 0;  // bumped by jumps; stale events of a step are then dropped
    bool disabledOnce_ = false;
};

}  // namespace eng
