#pragma once
// Runs the application's tweens once per frame, before Update. A tween belongs to a target
// object: when the target is destroyed it stops silently (no completion call). Tweens added
// during the pass start on the next frame; cancelled ones are dropped after it.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace eng {

class Application;
class GameObject;

enum class LoopType : uint8_t {
    Restart,  ///< every leg runs from start to end
    Yoyo,     ///< every other leg runs back from end to start
};

/// Writes the tweened value for eased progress p (0 = start, 1 = end; may overshoot).
using TweenApply = std::function<void(float p)>;
/// Called once when the tween starts (after its delay): reads the start value and returns
/// the writer, or null to give up.
using TweenStarter = std::function<TweenApply()>;

struct TweenState {
    uint64_t id = 0;
    Ref<GameObject> target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;  ///< legs to run; -1 forever
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;

    TweenStarter start;
    TweenApply apply;  // set once started
    double elapsed = 0;
    int legsDone = 0;
    bool cancelled = false;
};

class TweenRunner : public EngineModule {
  public:
    /// The application's runner, created on first use.
    static TweenRunner& Of(Application& app);

    /// Adds a tween of `target` over `duration` seconds; returns its id (never 0).
    uint64_t Add(GameObject& target, float duration, Ease ease, TweenStarter start);
    /// The live tween with that id, or null once it finished or was cancelled.
    TweenState* Find(uint64_t id);
    void Cancel(uint64_t id);
    /// Cancels every tween of `target`; returns how many.
    int CancelTarget(const GameObject& target);
    bool IsTweening(const GameObject& target) const;
    int activeCount() const;

    void EarlyUpdate() override;
    ProfileGroup profileGroup() const override { return ProfileGroup::Animation; }

  private:
    bool Step(TweenState& t, double dt);
    float Progress(const TweenState& t, double p) const;

    std::vector<std::unique_ptr<TweenState>> tweens_;
    std::unordered_map<uint64_t, TweenState*> byId_;
    uint64_t nextId_ = 1;
};

}  // namespace eng
