#include "platform/anim/Tween.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace eng {
namespace {

template <class T>
T Mix(T a, T b, float p) {
    return a + (b - a) * p;  // unclamped: back and elastic eases overshoot
}
Color Mix(Color a, Color b, float p) {
    return {Mix(a.r, b.r, p), Mix(a.g, b.g, p), Mix(a.b, b.b, p), Mix(a.a, b.a, p)};
}
Quat SlerpUnclamped(Quat a, Quat b, float p) {
    if (p >= 0 && p <= 1) return Slerp(a, b, p);
    // Overshoot: rotate on past the end (or before the start) by the same arc.
    Quat step = b * a.Inverse();
    Vec3 axis{step.x, step.y, step.z};
    float angle = Angle(a, b);
    if (step.w < 0) axis = -axis;
    return (Quat::AngleAxis(angle * p, axis) * a).Normalized();
}

template <class T>
TweenStarter ValueStarter(T from, T to, std::function<void(T)> setter) {
    return [from, to, setter = std::move(setter)]() -> TweenApply {
        if (!setter) return {};
        return [from, to, setter](float p) { setter(Mix(from, to, p)); };
    };
}

}  // namespace

TweenHandle Tween::Start(GameObject& target, float duration, Ease ease, TweenStarter start) {
    Application* app = Application::TryCurrent();
    if (!app) return {};
    return TweenHandle(TweenRunner::Of(*app).Add(target, duration, ease, std::move(start)));
}

TweenHandle Tween::Move(GameObject& target, Vec3 to, float duration, Ease ease) {
    Ref<Transform> tr(target.transform());
    return Start(target, duration, ease, [tr, to]() -> TweenApply {
        Vec3 from = tr->position();
        return [tr, from, to](float p) {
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

TweenHandle Tween::Rotate(GameObject& target, Vec3 to, float duration, Ease ease) {
    Ref<Transform> tr(target.transform());
    Quat end = Quat::Euler(to);
    return Start(target, duration, ease, [tr, end]() -> TweenApply {
        Quat from = tr->rotation();
        return [tr, from, end](float p) {
            if (tr) tr->SetRotation(SlerpUnclamped(from, end, p));
        };
    });
}

TweenHandle Tween::RotateLocal(GameObject& target, Vec3 to, float duration, Ease ease) {
    Ref<Transform> tr(target.transform());
    Quat end = Quat::Euler(to);
    return Start(target, duration, ease, [tr, end]() -> TweenApply {
        Quat from = tr->localRotation();
        return [tr, from, end](float p) {
            if (tr) tr->SetLocalRotation(SlerpUnclamped(from, end, p));
        };
    });
}

TweenHandle Tween::RotateAround(GameObject& target, Vec3 axis, float degrees, float duration,
                                Ease ease) {
    Ref<Transform> tr(target.transform());
    return Start(target, duration, ease, [tr, axis, degrees]() -> TweenApply {
        Quat from = tr->localRotation();
        return [tr, from, axis, degrees](float p) {
            if (tr) tr->SetLocalRotation(from * Quat::AngleAxis(degrees * p, axis));
        };
    });
}

TweenHandle Tween::Value(GameObject& owner, float from, float to, float duration,
                         std::function<void(float)> setter, Ease ease) {
    return Start(owner, duration, ease, ValueStarter(from, to, std::move(setter)));
}

TweenHandle Tween::Value(GameObject& owner, Vec3 from, Vec3 to, float duration,
                         std::function<void(Vec3)> setter, Ease ease) {
    return Start(owner, duration, ease, ValueStarter(from, to, std::move(setter)));
}

TweenHandle Tween::Value(GameObject& owner, Color from, Color to, float duration,
                         std::function<void(Color)> setter, Ease ease) {
    return Start(owner, duration, ease, ValueStarter(from, to, std::move(setter)));
}

TweenHandle Tween::AnchoredPosition(GameObject& owner, std::function<Vec2()> getter,
                                    std::function<void(Vec2)> setter, Vec2 to, float duration,
                                    Ease ease) {
    return Start(owner, duration, ease,
                 [getter = std::move(getter), setter = std::move(setter), to]() -> TweenApply {
                     if (!getter || !setter) return {};
                     Vec2 from = getter();
                     return [setter, from, to](float p) { setter(Mix(from, to, p)); };
                 });
}

TweenHandle Tween::DelayedCall(GameObject& owner, float seconds, std::function<void()> fn) {
    TweenHandle h = Start(owner, 0, Ease::Linear, [] { return TweenApply([](float) {}); });
    h.SetDelay(seconds).OnComplete(std::move(fn));
    return h;
}

int Tween::Cancel(GameObject& target) {
    Application* app = Application::TryCurrent();
    TweenRunner* r = app ? app->GetModule<TweenRunner>() : nullptr;
    return r ? r->CancelTarget(target) : 0;
}

bool Tween::IsTweening(GameObject& target) {
    Application* app = Application::TryCurrent();
    TweenRunner* r = app ? app->GetModule<TweenRunner>() : nullptr;
    return r && r->IsTweening(target);
}

}  // namespace eng
