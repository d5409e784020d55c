/*
 * Evaluates keyframed curves and keeps their keys in time order, which the binary searches rely
 * on. Evaluate first maps the time into the range of the keys by the wrap mode of the side it lies
 * on, then finds the two keys around it and joins them with a Hermite segment. Adding a key by
 * time and value alone also recomputes the tangents around it.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Keys that share a time have no usable slope, so they count as flat.
float Slope(const Keyframe& a, const Keyframe& b) {
    float dt = b.time - a.time;
    return dt > 1e-9f ? (b.value - a.value) / dt : 0.0f;
}

float PingPong(float t, float length) {
    float r = t - std::floor(t / (2 * length)) * (2 * length);
    return r <= length ? r : 2 * length - r;
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float t) {
    // One non-finite tangent on either side turns the whole segment into a step that holds the
    // left key's value.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    if (dt <= 1e-9f) return k1.value;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Tangents are per second while s runs from 0 to 1, so they are scaled by the segment's
    // duration: slope 2 over 0.5 s becomes 1.
    float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 +
           (-2 * s3 + 3 * s2) * k1.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float s = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, s, s}, {t1, v1, s, s}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    // Insert first: it may reallocate, so begin() is read after it.
    auto placed = keys_.insert(it, key);
    return static_cast<int>(placed - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int i = AddKey(Keyframe{time, value, 0, 0});
    if (i < 0) return i;
    size_t u = static_cast<size_t>(i);
    // The neighbours' slopes depend on the new key, so they are recomputed too, replacing any
    // tangents they were given.
    if (u > 0) SmoothKey(u - 1);
    SmoothKey(u);
    if (u + 1 < keys_.size()) SmoothKey(u + 1);
    return i;
}

void AnimationCurve::SmoothKey(size_t i) {
    Keyframe& k = keys_[i];
    float t = 0;
    // For values 0, 1, 3 at times 0, 1, 2 the middle key gets slope 3 / 2 = 1.5; for 0, 1, 0 the
    // product is negative and it stays flat.
    if (i > 0 && i + 1 < keys_.size()) {
        const Keyframe& a = keys_[i - 1];
        const Keyframe& b = keys_[i + 1];
        // A local extreme stays flat so the curve does not overshoot its keys.
        if ((k.value - a.value) * (b.value - k.value) > 0) t = Slope(a, b);
    } else if (keys_.size() > 1) {
        // An end key heads straight for its only neighbour.
        t = i == 0 ? Slope(k, keys_[1]) : Slope(keys_[i - 1], k);
    }
    k.inTangent = k.outTangent = t;
}

float AnimationCurve::WrapTime(float t) const {
    float t0 = keys_.front().time, t1 = keys_.back().time, span = t1 - t0;
    // When the keys share one time there is no span to divide by.
    if (span <= 1e-9f) return t0;
    WrapMode mode = t < t0 ? preWrapMode : t > t1 ? postWrapMode : WrapMode::ClampForever;
    switch (mode) {
        case WrapMode::Loop:
            // With keys from 1 to 3, time 3.5 wraps to 1.5, and 0.5 wraps to 2.5.
            return t0 + (t - t0) - std::floor((t - t0) / span) * span;
        case WrapMode::PingPong:
            return t0 + PingPong(t - t0, span);
        default:
            return std::clamp(t, t0, t1);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_[0].value;
    float t = WrapTime(time);
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
    if (it == keys_.begin()) return keys_.front().value;
    // Reached at the last key's own time, as upper_bound looks for a strictly later key.
    if (it == keys_.end()) return keys_.back().value;
    return Hermite(*(it - 1), *it, t);
}

}  // namespace eng
