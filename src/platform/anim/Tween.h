#pragma once
// Tweens: move, scale or rotate an object, or drive any value through a setter, over a
// duration with an ease. Each tween belongs to an object (its target, or the owner of a
// setter): when that object is destroyed the tween stops silently. Tweens run in game time
// unless SetIgnoreTimeScale; they start on the frame after they are made.
//   Tween::Move(go, {0, 2, 0}, 0.5f, Ease::OutQuad).SetDelay(1).OnComplete([] { ... });
#include <functional>

#include "platform/anim/TweenHandle.h"
#include "platform/core/MathTypes.h"

namespace eng {

class GameObject;

class Tween {
  public:
    /// World position to `to`.
    static TweenHandle Move(GameObject& target, Vec3 to, float duration, Ease ease = Ease::Linear);
    static TweenHandle MoveLocal(GameObject& target, Vec3 to, float duration,
                                 Ease ease = Ease::Linear);
    static TweenHandle Scale(GameObject& target, Vec3 to, float duration, Ease ease = Ease::Linear);
    /// Turns by `degrees` about a local axis (any amount: 720 spins twice).
    static TweenHandle RotateAround(GameObject& target, Vec3 axis, float degrees, float duration,
                                    Ease ease = Ease::Linear);
    /// Calls `setter` with values from `from` to `to`.
    static TweenHandle Value(GameObject& owner, float from, float to, float duration,
                             std::function<void(float)> setter, Ease ease = Ease::Linear);
    /// A widget's anchored position to `to`: the start is read through `getter` when the tween
    /// starts, values are written through `setter`.
    static TweenHandle AnchoredPosition(GameObject& owner, std::function<Vec2()> getter,
                                        std::function<void(Vec2)> setter, Vec2 to, float duration,
                                        Ease ease = Ease::Linear);

    /// Cancels every tween of `target` (no completion calls); returns how many.
    static int Cancel(GameObject& target);
    static void Cancel(TweenHandle handle) { handle.Cancel(); }
    static bool IsTweening(GameObject& target);

  private:
    static TweenHandle Start(GameObject& target, float duration, Ease ease, TweenStarter start);
};

}  // namespace eng
