/*
 * Maps linear progress to eased progress with small curve functions chosen by a switch. Most
 * curves are written once in their "in" form; the "out" form is usually that curve mirrored, 1 -
 * in(1 - t), and InOut joins two half-size copies. Bounce and elastic work the other way round,
 * with the "out" form as the base. ApplyEase clamps its input first, so the helpers can rely on
 * 0..1.
 */
#include "platform/anim/Ease.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathTypes.h"

namespace eng {
namespace {

constexpr float kBack = 1.70158f;
// A larger overshoot for the in-out curve, about 2.595, which offsets part of the halving each
// half goes through.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1. Because n equals d squared, the first reaches exactly 1 at t =
// 1/d, and each added constant is the low point of its bounce. For t = 0.5 the second branch
// shifts t to about -0.045 and returns about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula gives about 1.0005 at t = 1, so the ends are returned directly to land exactly.
    // In between it swings around 1 while decaying: t = 0.15 gives about 1.354.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Runs the curve at double speed and half height, then its mirror image. With InQuad, 0.25 gives
// 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2) * 0.5f : 1 - in((1 - t) * 2) * 0.5f;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float InExpo(float t) {
    // The power alone would give 2^-10 at t = 0, a small jump at the start, so zero is handled
    // apart.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float InCirc(float t) {
    // The max keeps the root's argument from going negative, which would yield NaN.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
// Dips below 0 before rising: t = 0.5 gives about -0.088.
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float InElastic(float t) {
    return 1 - OutElastic(1 - t);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

// Written out instead of using InOut because it needs the larger kBackInOut. At t = 0.5 the second
// half starts with u = -1 and gives 0.5, so the halves join.
float InOutBack(float t) {
    if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
    }
    float u = 2 * t - 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InQuad(t);
        case Ease::OutQuad:
            return 1 - InQuad(1 - t);
        case Ease::InOutQuad:
            return InOut(t, InQuad);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return 1 - InCubic(1 - t);
        case Ease::InOutCubic:
            return InOut(t, InCubic);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return 1 - InQuart(1 - t);
        case Ease::InOutQuart:
            return InOut(t, InQuart);
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1 - InCirc(1 - t);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only by a value outside the enumerators, which is then treated as linear.
    return t;
}

}  // namespace eng
