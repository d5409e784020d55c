#pragma once
// A named stretch of animation: a length, a loop flag, events at fixed times and, for simple
// procedural motion, keyframed curves of the local position, rotation (Euler degrees) and
// scale of objects below the animated one. Clips are shared, immutable once built.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/WrapMode.h"

namespace eng {

class Transform;

/// A call made when playback crosses `time` (seconds into the clip).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

enum class AnimatedProperty : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

/// An event crossed by one playback step. `order` is where it fell within the step (0..1),
/// so events of several clips stepped together can be merged in time order.
struct CrossedEvent {
    double order = 0;
    const AnimationEvent* event = nullptr;
};

class AnimationClip {
  public:
    /// Lengths below a millisecond are raised to one, so loops always advance.
    explicit AnimationClip(std::string name = {}, float lengthSeconds = 1.0f, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// Adds an event; events stay ordered by time (ties keep their insertion order).
    void AddEvent(AnimationEvent e);
    void AddEvent(float time, std::string functionName) {
        AnimationEvent e;
        e.time = time;
        e.functionName = std::move(functionName);
        AddEvent(std::move(e));
    }
    const std::vector<AnimationEvent>& events() const { return events_; }

    /// Sets the curve of one property of the object at `path` ("" = the animated object,
    /// "a/b" = its descendant, as Transform::Find takes it). Curve time is clip time.
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    bool hasCurves() const { return !tracks_.empty(); }

    /// Default becomes Loop or Once from the loop flag.
    WrapMode Resolve(WrapMode wrap) const;
    /// Clip time for a playback time that runs on without wrapping.
    float LocalTime(double playbackTime, WrapMode wrap) const;
    /// Appends the events crossed when playback time moves from `from` to `to` (seconds,
    /// unwrapped; backwards when to < from), in the order they are crossed. An event fires
    /// once per crossing: forwards at [from, to), an event at the very end when the end is
    /// reached; a looping clip fires its events again on every cycle.
    void CollectEvents(double from, double to, WrapMode wrap, std::vector<CrossedEvent>& out) const;
    /// Poses the hierarchy under `root` at clip time `localTime`. With weight < 1 the pose is
    /// blended from the current one.
    void Sample(Transform& root, float localTime, float weight = 1.0f) const;

  private:
    struct Track {
        std::string path;
        AnimationCurve curves[9];
        uint16_t mask = 0;
    };
    void CollectPeriodic(double from, double to, double period, bool pingPong,
                         std::vector<CrossedEvent>& out) const;
    void CollectOnce(double from, double to, std::vector<CrossedEvent>& out) const;

    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
    std::vector<Track> tracks_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace eng
