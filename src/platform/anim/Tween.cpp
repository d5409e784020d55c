/*
 * Creates tweens as pairs of nested closures and hands them to the application's TweenRunner. The
 * outer closure, the starter, reads the start value when it is run and returns the inner one,
 * which writes the value for a given eased progress. Reading late means a delayed tween begins
 * from where the object is by then, not from where it was when the tween was made.
 */
#include "platform/anim/Tween.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace eng {
namespace {

// Blends from `a` to `b`; progress 1.1 between 2 and 6 gives 6.4.
template <class T>
T Mix(T a, T b, float p) {
    return a + (b - a) * p;  // unclamped: back and elastic eases overshoot
}

template <class T>
TweenStarter ValueStarter(T from, T to, std::function<void(T)> setter) {
    return [from, to, setter = std::move(setter)]() -> TweenApply {
        // An empty setter yields an empty TweenApply, since calling an empty std::function would
        // throw.
        if (!setter) return {};
        return [from, to, setter](float p) { setter(Mix(from, to, p)); };
    };
}

}  // namespace

TweenHandle Tween::Start(GameObject& target, float duration, Ease ease, TweenStarter start) {
    Application* app = Application::TryCurrent();
    // Without a current application there is no runner to own the tween, so the caller gets a
    // default handle and `start` is dropped.
    if (!app) return {};
    return TweenHandle(TweenRunner::Of(*app).Add(target, duration, ease, std::move(start)));
}

TweenHandle Tween::Move(GameObject& target, Vec3 to, float duration, Ease ease) {
    Ref<Transform> tr(target.transform());
    return Start(target, duration, ease, [tr, to]() -> TweenApply {
        Vec3 from = tr->position();
        return [tr, from, to](float p) {
            // The Ref is tested on every step, so nothing is written once it no longer refers to a
            // transform.
            if (tr) tr->SetPosition(Mix(from, to, p));
        };
    });
}

TweenHandle Tween::MoveLocal(GameObject& target, Vec3 to, float duration, Ease ease) {
    Ref<Transform> tr(target.transform());
    return Start(target, duration, ease, [tr, to]() -> TweenApply {
        Vec3 from = tr->localPosition();
        return [tr, from, to](float p) {
            if (tr) tr->SetLocalPosition(Mix(from, to, p));
        };
    });
}

TweenHandle Tween::Scale(GameObject& target, Vec3 to, float duration, Ease ease) {
    Ref<Transform> tr(target.transform());
    return Start(target, duration, ease, [tr, to]() -> TweenApply {
        Vec3 from = tr->localScale();
        return [tr, from, to](float p) {
            if (tr) tr->SetLocalScale(Mix(from, to, p));
        };
    });
}

TweenHandle Tween::RotateAround(GameObject& target, Vec3 axis, float degrees, float duration,
                                Ease ease) {
    Ref<Transform> tr(target.transform());
    return Start(target, duration, ease, [tr, axis, degrees]() -> TweenApply {
        Quat from = tr->localRotation();
        return [tr, from, axis, degrees](float p) {
            // Each step is computed from the starting rotation, so rounding does not build up.
            // Scaling the angle rather than blending two rotations keeps full turns: with 720
            // degrees, progress 0.25 is 180. Multiplying on the right makes the axis local to the
            // starting rotation.
            if (tr) tr->SetLocalRotation(from * Quat::AngleAxis(degrees * p, axis));
        };
    });
}

TweenHandle Tween::Value(GameObject& owner, float from, float to, float duration,
                         std::function<void(float)> setter, Ease ease) {
    return Start(owner, duration, ease, ValueStarter(from, to, std::move(setter)));
}

TweenHandle Tween::AnchoredPosition(GameObject& owner, std::function<Vec2()> getter,
                                    std::function<void(Vec2)> setter, Vec2 to, float duration,
                                    Ease ease) {
    return Start(owner, duration, ease,
                 [getter = std::move(getter), setter = std::move(setter), to]() -> TweenApply {
                     // Both functions are needed: the getter once for the start value, the setter
                     // on each step.
                     if (!getter || !setter) return {};
                     Vec2 from = getter();
                     return [setter, from, to](float p) { setter(Mix(from, to, p)); };
                 });
}

int Tween::Cancel(GameObject& target) {
    Application* app = Application::TryCurrent();
    // Only looks the runner up; with no application or no runner there is nothing to cancel and
    // the count is 0.
    TweenRunner* r = app ? app->GetModule<TweenRunner>() : nullptr;
    return r ? r->CancelTarget(target) : 0;
}

bool Tween::IsTweening(GameObject& target) {
    Application* app = Application::TryCurrent();
    TweenRunner* r = app ? app->GetModule<TweenRunner>() : nullptr;
    return r && r->IsTweening(target);
}

}  // namespace eng
