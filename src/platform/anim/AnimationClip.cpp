/*
 * Works out which events a span of playback time crosses and what pose a clip time gives.
 * CollectEvents resolves the wrap mode, hands the span to the once or the periodic collector, then
 * sorts what was appended; Sample writes the curves onto the transforms. The caller owns the
 * playback position and passes it in, so one clip can serve several players. Collected entries
 * point into events_, so the clip must stay alive, with no event added, until they are used.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace eng {
namespace {

// LocalTime and CollectPeriodic divide by the length, so it must stay above zero.
constexpr float kMinLength = 1e-3f;
// A huge step over a tiny looping clip fires at most this many cycles of each event.
constexpr double kMaxCyclesPerStep = 64;

struct Position {
    double at;  // clip time within one period
    const AnimationEvent* event;
};

// Sorts only the entries from `first` on, since earlier ones may come from other clips. Being
// stable, it leaves events at the same moment in the order they were appended.
void SortRange(std::vector<CrossedEvent>& out, size_t first) {
    std::stable_sort(
        out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
        [](const CrossedEvent& a, const CrossedEvent& b) { return a.order < b.order; });
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float lengthSeconds, bool loop)
    : name_(std::move(name)), length_(std::max(kMinLength, lengthSeconds)), loop_(loop) {}

void AnimationClip::AddEvent(AnimationEvent e) {
    // An event outside the clip moves to the nearest end: 1.5 in a 1 s clip becomes 1.0 and then
    // counts as an end event.
    e.time = std::clamp(e.time, 0.0f, length_);
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, std::move(e));
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(),
                           [&](const Track& t) { return t.path == path; });
    if (it == tracks_.end()) {
        tracks_.push_back(Track{std::move(path), {}, 0});
        it = tracks_.end() - 1;
    }
    // The enum value is both the index into curves and the bit in mask, so the bit groups in
    // Sample depend on the enum's order. Setting a property again replaces its curve.
    auto i = static_cast<size_t>(property);
    it->curves[i] = std::move(curve);
    it->mask = static_cast<uint16_t>(it->mask | (1u << i));
}

WrapMode AnimationClip::Resolve(WrapMode wrap) const {
    if (wrap == WrapMode::Default) return loop_ ? WrapMode::Loop : WrapMode::Once;
    return wrap;
}

float AnimationClip::LocalTime(double t, WrapMode wrap) const {
    double L = length_;
    switch (Resolve(wrap)) {
        case WrapMode::Loop:
            // floor, unlike a truncating remainder, also wraps negative time upwards: with L = 1,
            // -0.25 gives 0.75.
            return static_cast<float>(t - std::floor(t / L) * L);
        case WrapMode::PingPong: {
            // With L = 1 a playback time of 1.25 leaves r = 1.25, past the turn, so the clip time
            // is 0.75.
            double r = t - std::floor(t / (2 * L)) * (2 * L);
            return static_cast<float>(r <= L ? r : 2 * L - r);
        }
        default:
            return static_cast<float>(std::clamp(t, 0.0, L));
    }
}

void AnimationClip::CollectEvents(double from, double to, WrapMode wrap,
                                  std::vector<CrossedEvent>& out) const {
    // Equal times would also make the span zero, and the collectors divide by it.
    if (events_.empty() || from == to) return;
    size_t first = out.size();
    switch (Resolve(wrap)) {
        case WrapMode::Loop:
            CollectPeriodic(from, to, length_, false, out);
            break;
        case WrapMode::PingPong:
            CollectPeriodic(from, to, 2.0 * length_, true, out);
            break;
        default:
            CollectOnce(from, to, out);
            break;
    }
    SortRange(out, first);
}

void AnimationClip::CollectOnce(double from, double to, std::vector<CrossedEvent>& out) const {
    const double L = length_, span = to - from;
    for (const AnimationEvent& e : events_) {
        double p = e.time;
        bool hit;
        if (span > 0) {
            // The end is inclusive only on the step that reaches it, so it fires once.
            hit = p < L ? (from <= p && p < to) : (from < L && to >= L);
        } else {
            // Backwards the range is (to, from], and an event at 0 fires on the step that reaches
            // 0: from 0.3 to -0.1 hits it, the next step does not.
            hit = p > 0 ? (to < p && p <= from) : (from > 0 && to <= 0);
        }
        if (hit) out.push_back({std::clamp((p - from) / span, 0.0, 1.0), &e});
    }
}

void AnimationClip::CollectPeriodic(double from, double to, double period, bool pingPong,
                                    std::vector<CrossedEvent>& out) const {
    // Positions of the events within one period. A ping-pong period is the clip forwards,
    // then backwards: each inner event is met twice.
    std::vector<Position> positions;
    positions.reserve(events_.size() * (pingPong ? 2 : 1));
    for (const AnimationEvent& e : events_) {
        positions.push_back({e.time, &e});
        // Events at 0 or at the turn are met once per period, so they get no mirror. In a 1 s clip
        // an event at 0.25 is also met at 1.75.
        if (pingPong && e.time > 0 && e.time < length_) positions.push_back({period - e.time, &e});
    }
    const double span = to - from;
    const bool forward = span > 0;
    for (const Position& pos : positions) {
        // An event at the very end of the period belongs to the cycle it ends: it is met at
        // period, 2 period, ... but never at the start of playback.
        const bool atEnd = pos.at >= period - 1e-9;
        const double p = atEnd ? period : pos.at;
        double kLo, kHi;
        if (forward) {
            // Finds the cycles k with from <= p + k * period < to. For period 1, p = 0.25 and a
            // step from 0.9 to 2.3, k runs from 1 to 2: hits at 1.25 and 2.25.
            kLo = std::ceil((from - p) / period);
            kHi = std::ceil((to - p) / period) - 1;
        } else {
            // The mirrored range, to < p + k * period <= from, so a step that reverses does not
            // skip or repeat a boundary.
            kLo = std::floor((to - p) / period) + 1;
            kHi = std::floor((from - p) / period);
        }
        // Starting from 0 with period 1, kLo would be -1 and give a hit at time 0, before any
        // cycle has ended.
        if (atEnd) kLo = std::max(kLo, 0.0);
        kLo = std::max(kLo, kHi - kMaxCyclesPerStep + 1);
        // Hits come out event by event, not in time order; CollectEvents sorts them afterwards.
        for (double k = kLo; k <= kHi; ++k) {
            double at = p + k * period;
            // At a wrap the end of the old cycle comes before the start of the new one.
            double order = (at - from) / span - (atEnd ? 1e-12 : 0.0);
            out.push_back({std::clamp(order, 0.0, 1.0), pos.event});
        }
    }
}

void AnimationClip::Sample(Transform& root, float localTime, float weight) const {
    // Bits 0 to 2 are position, 3 to 5 rotation and 6 to 8 scale, matching the indices passed to
    // value().
    constexpr uint16_t kPos = 0x7, kRot = 0x38, kScale = 0x1c0;
    const float w = std::clamp(weight, 0.0f, 1.0f);
    if (w <= 0) return;
    for (const Track& track : tracks_) {
        Transform* t = track.path.empty() ? &root : root.Find(track.path);
        if (!t) continue;
        // A component without a curve returns its current value, so writing the whole vector back
        // leaves it unchanged. Angles go through DeltaAngle even at full weight.
        auto value = [&](int i, float current, bool angle) {
            if (!(track.mask & (1u << i))) return current;
            float target = track.curves[i].Evaluate(localTime);
            float delta = angle ? Mathf::DeltaAngle(current, target) : target - current;
            return w >= 1 && !angle ? target : current + delta * w;
        };
        if (track.mask & kPos) {
            Vec3 p = t->localPosition();
            t->SetLocalPosition({value(0, p.x, false), value(1, p.y, false), value(2, p.z, false)});
        }
        if (track.mask & kRot) {
            Vec3 r = t->localEulerAngles();
            t->SetLocalEulerAngles({value(3, r.x, true), value(4, r.y, true), value(5, r.z, true)});
        }
        if (track.mask & kScale) {
            Vec3 s = t->localScale();
            t->SetLocalScale({value(6, s.x, false), value(7, s.y, false), value(8, s.z, false)});
        }
    }
}

}  // namespace eng
