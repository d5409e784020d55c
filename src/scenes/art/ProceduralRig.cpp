#include "scenes/art/ProceduralRig.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

using eng::Mathf::Clamp01;
using eng::Mathf::MoveTowards;

RigJoint::RigJoint(eng::Transform& joint)
    : t(joint), restPosition(joint.localPosition()), restRotation(joint.localRotation()) {}

void RigJoint::Set(eng::Vec3 euler, eng::Vec3 offset) const {
    eng::Transform* j = t.Get();
    if (!j) return;
    j->SetLocalRotation(restRotation * eng::Quat::Euler(euler));
    j->SetLocalPosition(restPosition + offset);
}

void ProceduralRig::LateUpdate() {
    const float dt = App().time().deltaTime();
    time_ += dt;
    // Each state eases in at its own pace: a jaw snaps, a body falls over more slowly.
    speed_ = MoveTowards(speed_, Clamp01(speed), dt * 3.0f);
    swim_ = MoveTowards(swim_, swimming ? 1.0f : 0.0f, dt * 2.5f);
    jaw_ = MoveTowards(jaw_, Clamp01(bite), dt * 8.0f);
    dead_ = MoveTowards(dead_, dead ? 1.0f : 0.0f, dt * 2.0f);
    held_ = MoveTowards(held_, held ? 1.0f : 0.0f, dt * 4.0f);

    Motion m;
    m.dt = dt;
    m.time = time_;
    m.swim = swim_;
    m.held = held_;
    m.dead = dead_;
    m.walk = speed_ * (1 - dead_) * (1 - held_);
    // Swimming strokes keep a slow rhythm even when drifting.
    const float cycles = stepsPerSecond * (0.35f + 0.65f * speed_) * (1 - dead_);
    phase_ = std::fmod(phase_ + dt * cycles * 2 * eng::kPi, 2 * eng::kPi * 64);
    m.phase = phase_;

    pose.Set({0, 0, 90 * dead_}, {0, deadLift * dead_ - swimSink * swim_ * (1 - dead_), 0});
    jaw.Set({jawOpenDegrees * jaw_ * (1 - dead_ * 0.5f), 0, 0});
    Animate(m);
}
