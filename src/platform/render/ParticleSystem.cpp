/*
 * Simulates particles on the CPU: Update picks the clock, and Advance ages the live particles,
 * emits new ones and refits the world bounds, in that order. Emission follows emitTime_, which
 * does not wrap, while state_ and emitting_ track the run and its emission separately. Spawning
 * draws from the system's own seeded random_, so changing the order of the samples changes what a
 * given seed produces.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace eng {
namespace {

constexpr float kGravity = 9.81f;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Equal steps in z cover equal areas of a sphere, so a uniform z and angle spread directions
// evenly instead of bunching them at the poles. The hemisphere opens towards +Z.
Vec3 RandomDirection(Random& r, bool hemisphere) {
    float z = hemisphere ? r.Value() : r.Range(-1.0f, 1.0f);
    float phi = r.Range(0.0f, 2 * kPi);
    float s = std::sqrt(std::max(0.0f, 1 - z * z));
    return {s * std::cos(phi), s * std::sin(phi), z};
}

}  // namespace

void ParticleSystem::Awake() {
    uint64_t seed = randomSeed ? randomSeed : (uint64_t{Id().index} * 2654435761u + 17u);
    random_.Seed(seed);
}

void ParticleSystem::OnEnable() {
    RenderWorld::Of(App()).Add(*this);
    if (main.playOnAwake) {
        // Play skips a system that is already playing, so the state is reset first and enabling
        // starts from nothing. Children are left to their own OnEnable.
        particles_.clear();
        state_ = State::Stopped;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    RenderWorld::Of(App()).Remove(*this);
}

void ParticleSystem::Update() {
    const Time& t = App().time();
    Advance(main.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        // A finished run whose last particles still live also counts as playing, so Play does
        // nothing until they are gone.
        if (s->state_ == State::Playing) continue;
        s->cycleTime_ = 0;
        s->emitTime_ = 0;
        s->rateCarry_ = 0;
        s->delayLeft_ = std::max(0.0f, s->main.startDelay.Sample(s->random_));
        s->state_ = State::Playing;
        s->emitting_ = true;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->state_ = State::Stopped;
        s->emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->particles_.clear();
    }
}

void ParticleSystem::SpawnMany(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Advance(float seconds) {
    const float dt = seconds * main.simulationSpeed;
    if (dt <= 0) return;
    // Ageing comes before emission, so new particles keep their spawn position and full lifetime
    // until the next step.
    if (!particles_.empty()) Age(dt);
    if (state_ == State::Playing && emitting_) EmitOver(dt);
    // A finished run without loop stays "playing" until its last particle dies.
    if (state_ == State::Playing && !emitting_ && particles_.empty()) state_ = State::Stopped;
    UpdateBounds();
}

void ParticleSystem::Age(float dt) {
    Vec3 g{0, -kGravity * main.gravityModifier, 0};
    // Gravity points down in the world, so it is turned into the object's frame when particles
    // live there.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        g = transform().rotation().Inverse() * g;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity changes before position: at gravityModifier 1 and dt 0.1, a particle at rest
        // reaches -0.981 m/s and drops 0.0981 m in the same step.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        float t = 1 - std::max(0.0f, p.remainingLifetime) / p.startLifetime;
        p.color =
            colorOverLifetime.enabled
                ? Multiply(p.startColor, Lerp(colorOverLifetime.start, colorOverLifetime.end, t))
                : p.startColor;
        p.size = sizeOverLifetime.enabled
                     ? p.startSize * (sizeOverLifetime.start +
                                      (sizeOverLifetime.end - sizeOverLifetime.start) * t)
                     : p.startSize;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::EmitOver(float dt) {
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Only the time past the delay emits: with 0.05 s left and a step of 0.2, dt becomes 0.15.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const double duration = std::max(1e-3f, main.duration);
    const double from = emitTime_;
    const double to = main.loop ? from + dt : std::min(from + dt, duration);
    if (emission.enabled && to > from) {
        // The fraction carries over to later steps: rate 10 at steps of 0.016 s adds 0.16 each, so
        // the seventh reaches 1.12, spawns one and keeps 0.12.
        rateCarry_ += std::max(0.0f, emission.rateOverTime.Sample(random_)) * (to - from);
        int n = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= n;
        SpawnMany(n);
        for (const Burst& b : emission.bursts)
            for (int c = 0; c < std::max(1, b.cycles); ++c) {
                double at = b.time + c * std::max(0.0f, b.repeatInterval);
                if (!main.loop) {
                    // The window is half-open, so a burst on the boundary between two steps fires
                    // once.
                    if (from <= at && at < to) SpawnMany(b.count);
                    continue;
                }
                // Finds each loop k whose burst time, at + k * duration, lies in [from, to). With
                // duration 5, at 1 and a step from 5.9 to 6.1, kLo = ceil(0.98) = 1 and kHi =
                // ceil(1.02) - 1 = 1, so it fires once.
                double kLo = std::max(0.0, std::ceil((from - at) / duration));
                double kHi = std::ceil((to - at) / duration) - 1;
                for (double k = kLo; k <= kHi; ++k) SpawnMany(b.count);
            }
    }
    emitTime_ = to;
    cycleTime_ = main.loop ? std::fmod(to, duration) : to;
    if (!main.loop && to >= duration) emitting_ = false;
}

void ParticleSystem::Spawn() {
    // Particles over the limit are dropped, not postponed.
    if (particleCount() >= main.maxParticles) return;
    Vec3 pos{}, dir{0, 0, 1};
    if (!shape.enabled) {
        dir = RandomDirection(random_, false);
    } else {
        switch (shape.shapeType) {
            case ParticleShapeType::Cone: {
                // The square root spreads points evenly over the disc; a plain uniform radius
                // would crowd the centre.
                float rho = shape.radius * std::sqrt(random_.Value());
                float phi = random_.Range(0.0f, 2 * kPi);
                // Particles lean outwards more towards the rim, reaching the full angle there; a
                // zero radius has no rim, so the lean is random.
                float spread = shape.radius > 0 ? rho / shape.radius : random_.Value();
                float theta = shape.angle * kDeg2Rad * spread;
                pos = {rho * std::cos(phi), rho * std::sin(phi), 0};
                dir = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                       std::cos(theta)};
                break;
            }
            case ParticleShapeType::Sphere:
            case ParticleShapeType::Hemisphere:
                dir = RandomDirection(random_, shape.shapeType == ParticleShapeType::Hemisphere);
                // The cube root fills the volume evenly, as the square root does for the disc.
                pos = dir * (shape.radius * std::cbrt(random_.Value()));
                break;
            case ParticleShapeType::Box:
                pos = {random_.Range(-0.5f, 0.5f) * shape.boxSize.x,
                       random_.Range(-0.5f, 0.5f) * shape.boxSize.y,
                       random_.Range(-0.5f, 0.5f) * shape.boxSize.z};
                break;
        }
    }
    Particle p;
    Vec3 velocity = dir * main.startSpeed.Sample(random_);
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform().TransformPoint(pos);
        // Only the rotation applies, so the object's scale leaves the speed alone.
        p.velocity = transform().rotation() * velocity;
    } else {
        p.position = pos;
        p.velocity = velocity;
    }
    p.startColor = p.color = main.startColor.Sample(random_);
    p.startSize = p.size = std::max(0.0f, main.startSize.Sample(random_));
    // The minimum keeps Age from dividing by zero.
    p.startLifetime = p.remainingLifetime = std::max(1e-3f, main.startLifetime.Sample(random_));
    particles_.push_back(p);
}

void ParticleSystem::UpdateBounds() {
    if (particles_.empty()) {
        bounds_ = Bounds(transform().position(), {});
        return;
    }
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Mat4 m = local ? transform().localToWorldMatrix() : Mat4::Identity();
    float pad = 0;
    Vec3 first = local ? m.MultiplyPoint(particles_[0].position) : particles_[0].position;
    Vec3 lo = first, hi = first;
    for (const Particle& p : particles_) {
        Vec3 w = local ? m.MultiplyPoint(p.position) : p.position;
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
        // Half the largest size pads the whole box, since positions mark only the particles'
        // centres.
        pad = std::max(pad, p.size * 0.5f);
    }
    Vec3 e{pad, pad, pad};
    bounds_ = Bounds::MinMax(lo - e, hi + e);
}

}  // namespace eng
