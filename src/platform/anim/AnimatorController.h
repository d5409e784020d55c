#pragma once
// A state machine of animation clips, shared by every Animator that plays it: parameters
// with defaults, and per layer its states (clip and speed), the transitions between them
// and the any-state transitions. Build it once, then hand it to Animators; do not change it
// while they play. References returned by the Add functions stay valid until the next Add.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  ///< numeric default; bools and triggers: non-zero = set
};

enum class AnimatorConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

/// One test of a transition. If / IfNot read bools and triggers; the others compare ints
/// and floats with `threshold`.
struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1;  ///< state index on the same layer
    std::vector<AnimatorCondition> conditions;
    /// With an exit time the transition may only start when the source's normalized time
    /// crosses exitTime (below 1: on every cycle).
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Blend length: seconds, or a fraction of the source's length when !fixedDuration.
    float duration = 0.1f;
    bool fixedDuration = true;
    float offset = 0;  ///< normalized start time in the destination
    /// Any-state transitions only: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;

    AnimatorTransition& If(std::string parameter);
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Equals(std::string parameter, float threshold);
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Duration(float seconds);
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  ///< may be null: an empty state one second long
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;

    float length() const { return clip ? clip->length() : 1.0f; }
    bool loop() const { return clip && clip->loop(); }
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

class AnimatorController {
  public:
    /// Starts with one layer, "Base Layer".
    explicit AnimatorController(std::string name = {});

    const std::string& name() const { return name_; }

    void AddFloat(std::string name, float defaultValue = 0);
    void AddInt(std::string name, int defaultValue = 0);
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);

    /// The first state of a layer is its default state.
    AnimatorState& AddState(std::string name, AnimationClipPtr clip, float speed = 1.0f,
                            int layer = 0);
    /// Unknown states are logged; the returned transition is then a detached dummy.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to, int layer = 0);
    AnimatorTransition& AddAnyStateTransition(std::string_view to, int layer = 0);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    /// -1 when absent.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name, int layer = 0) const;

  private:
    void AddParameter(std::string name, AnimatorParameterType type, float value);
    AnimatorLayer* Layer(int index);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace eng
