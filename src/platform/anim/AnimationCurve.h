#pragma once
// A float curve over time: keyframes joined by cubic Hermite segments. Tangents are slopes
// (value units per second); an infinite tangent makes a step. Outside the first and last key
// the curve clamps, loops or ping-pongs.
#include <cstddef>
#include <vector>

#include "platform/anim/WrapMode.h"

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    /// Keys are sorted by time; their tangents are kept as given.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// An S-curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    /// Inserts a key with the given tangents; returns its index, or -1 when a key already
    /// sits at that time.
    int AddKey(const Keyframe& key);
    /// Inserts a key and smooths its tangents and its neighbours'.
    int AddKey(float time, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

  private:
    float WrapTime(float t) const;
    void SmoothKey(size_t i);

    std::vector<Keyframe> keys_;
};

}  // namespace eng
