#include "scenes/art/BipedRig.h"

#include <cmath>

#include "platform/anim/Animator.h"

using eng::Vec3;

namespace {

// Joint angles (degrees, on the rest pose) of the gestures. An arm hangs along -y; a negative
// pitch swings it forward and up, a roll of side x angle takes it out to its side.
constexpr float kHandsUpPitch = -165, kHandsUpRoll = 14, kHandsUpElbow = -25;
// Guard: the baton hand (right) raised in front, the free hand forward at chest height,
// feet apart, knees bent, the chest over them.
constexpr float kGuardBatonPitch = -95, kGuardBatonElbow = -45;
constexpr float kGuardFreePitch = -60, kGuardFreeElbow = -70;
constexpr float kGuardArmRoll = 10, kGuardHipPitch = -14, kGuardHipRoll = 9, kGuardKnee = 28;
constexpr float kGuardLean = 10, kGuardCrouch = 0.035f;  // degrees, metres
constexpr float kGestureRate = 3;                        // weight per second

}  // namespace

BipedRig::Gesture BipedRig::GestureOfState(std::string_view state) {
    if (state == kHandsUpState) return Gesture::HandsUp;
    if (state == kGuardState) return Gesture::Guard;
    return Gesture::None;
}

void BipedRig::FollowStates() {
    if (eng::Animator* a = states.Get())
        gesture = GestureOfState(a->GetCurrentAnimatorStateInfo().name);
}

void BipedRig::Advance(const Motion& m) {
    FollowStates();
    handsUp_ = eng::Mathf::MoveTowards(handsUp_, gesture == Gesture::HandsUp ? 1.0f : 0.0f,
                                       m.dt * kGestureRate);
    guard_ = eng::Mathf::MoveTowards(guard_, gesture == Gesture::Guard ? 1.0f : 0.0f,
                                     m.dt * kGestureRate);
}

void BipedRig::Animate(const Motion& m) {
    // A gesture is a standing pose: a jaw, death or the water take the body over.
    const float free = (1 - m.held) * (1 - m.dead) * (1 - m.swim);
    const float handsUp = handsUp_ * free, guard = guard_ * free;

    const float bob = std::fabs(std::sin(m.phase)) * 0.05f * m.walk;
    const float breathe = std::sin(m.time * 1.7f) * 1.5f * (1 - m.dead);
    hips.Set({swimPitch * m.swim * (1 - m.dead), std::sin(m.phase) * 6 * m.walk, 0},
             {0, bob - kGuardCrouch * guard, 0});
    spine.Set({breathe + 6 * m.walk - 15 * m.held + kGuardLean * guard - 4 * handsUp, 0,
               std::sin(m.time * 9) * 8 * m.held});
    // Swimmers keep the face up out of the water; a surrendering man looks up a little.
    head.Set(
        {-35 * m.swim - 10 * m.held - 8 * handsUp, std::sin(m.time * 0.8f) * 10 * (1 - m.walk), 0});
    AnimateArms(m, handsUp, guard);
    AnimateLegs(m, guard);
}

void BipedRig::AnimateArms(const Motion& m, float handsUp, float guard) {
    for (const Limb& arm : arms) {
        const float opposite = arm.side > 0 ? 0.0f : eng::kPi;
        if (wings) {
            const float flap = (15 + 50 * std::max(m.walk, m.held)) *
                               (0.5f + 0.5f * std::sin(m.time * (6 + 16 * m.held) + opposite));
            arm.upper.Set({0, 0, arm.side * flap * (1 - m.dead)});
            continue;
        }
        const float walk = std::sin(m.phase + eng::kPi - opposite) * 35 * m.walk;
        // Front crawl: each arm turns over in a full circle, half a turn behind the other.
        const float stroke =
            std::fmod(m.phase * eng::kRad2Deg + (arm.side > 0 ? 0 : 180), 360.0f) - 180;
        const float flail = -150 + std::sin(m.time * 12 + opposite) * 30;
        const float swing = walk * (1 - m.swim) + stroke * m.swim * (1 - m.held);
        Vec3 upper{swing * (1 - m.held) + flail * m.held, 0, arm.side * 8 * (1 - m.swim)};
        Vec3 lower{-20 * m.walk - 25 * m.held, 0, 0};
        const bool baton = arm.side > 0;
        upper = eng::Lerp(upper, {kHandsUpPitch, 0, arm.side * kHandsUpRoll}, handsUp);
        lower = eng::Lerp(lower, {kHandsUpElbow, 0, 0}, handsUp);
        upper = eng::Lerp(upper,
                          {baton ? kGuardBatonPitch : kGuardFreePitch, 0, arm.side * kGuardArmRoll},
                          guard);
        lower = eng::Lerp(lower, {baton ? kGuardBatonElbow : kGuardFreeElbow, 0, 0}, guard);
        arm.upper.Set(upper);
        arm.lower.Set(lower);
    }
}

void BipedRig::AnimateLegs(const Motion& m, float guard) {
    for (const Limb& leg : legs) {
        const float offset = leg.side > 0 ? 0.0f : eng::kPi;
        const float p = m.phase + offset;
        const float flutter = std::sin(m.time * 9 + offset) * 18 * m.swim;
        const float kick = std::sin(m.time * 11 + offset) * 35 * m.held;
        const float swing = -std::sin(p) * 35 * m.walk * (1 - m.swim);
        const float bend = (0.5f + 0.5f * std::sin(p)) * 50 * m.walk * (1 - m.swim);
        const Vec3 upper{swing + flutter + kick, 0, 0}, lower{bend + 20 * m.held, 0, 0};
        leg.upper.Set(eng::Lerp(upper, {kGuardHipPitch, 0, leg.side * kGuardHipRoll}, guard));
        leg.lower.Set(eng::Lerp(lower, {kGuardKnee, 0, 0}, guard));
    }
}
