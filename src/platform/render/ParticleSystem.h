#pragma once
// Point particles simulated in game time (or real time with useUnscaledTime): emitted by
// rate and bursts from a cone, sphere, hemisphere or box, moved by their start velocity and
// gravity, faded and resized over their life. The renderer draws them as sprites of the
// system's material; tests and game code read them back.
// Play and Stop act on the child systems too unless told otherwise. Stop ends
// emission at once and lets the live particles die out; isPlaying is false from then on.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/time/Random.h"

namespace eng {

/// A value that is a constant, or random between two constants for each particle.
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat(float v = 0) : min(v), max(v) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float Sample(Random& r) const { return min == max ? min : r.Range(min, max); }
};

struct MinMaxColor {
    Color min, max;
    MinMaxColor(Color c = Color::White()) : min(c), max(c) {}
    MinMaxColor(Color a, Color b) : min(a), max(b) {}
    Color Sample(Random& r) const { return min == max ? min : Lerp(min, max, r.Value()); }
};

enum class ParticleSystemSimulationSpace : uint8_t { Local, World };
enum class ParticleShapeType : uint8_t { Cone, Sphere, Hemisphere, Box };
enum class ParticleSystemStopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vec3 position;  ///< in the simulation space
    Vec3 velocity;  ///< metres per second, simulation space
    Color startColor, color;
    float startSize = 1, size = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;
};

class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 5.0f;  ///< seconds of one emission cycle
        bool loop = true;
        MinMaxFloat startDelay = 0.0f;
        MinMaxFloat startLifetime = 5.0f;
        MinMaxFloat startSpeed = 5.0f;
        MinMaxFloat startSize = 1.0f;
        MinMaxColor startColor;
        float gravityModifier = 0;  ///< times 9.81 m/s^2 downwards
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct Burst {
        float time = 0;  ///< seconds into the cycle
        int count = 10;
        int cycles = 1;
        float repeatInterval = 0.01f;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxFloat rateOverTime = 10.0f;  ///< particles per second
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleShapeType shapeType = ParticleShapeType::Cone;
        float angle = 25.0f;  ///< cone half-angle, degrees
        float radius = 1.0f;
        Vec3 boxSize = Vec3::One();
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color start = Color::White(), end = Color::White();  ///< multiplies the start colour
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float start = 1, end = 1;  ///< multiplies the start size
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    MaterialPtr material;
    /// 0: derived from the object, so runs repeat but systems differ.
    uint32_t randomSeed = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    /// Playing or still holding live particles.
    bool IsAlive() const { return isPlaying() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current emission cycle.
    float time() const { return static_cast<float>(cycleTime_); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// World-space box around the live particles.
    Bounds bounds() const { return bounds_; }

    /// Simulates `seconds`; Update calls it with the frame's time.
    void Advance(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ProfileGroup profileGroup() const override { return ProfileGroup::Engine; }

  private:
    enum class State : uint8_t { Stopped, Playing };
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Age(float dt);
    void EmitOver(float dt);
    void Spawn();
    void SpawnMany(int count);
    void UpdateBounds();

    std::vector<Particle> particles_;
    Random random_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    double cycleTime_ = 0;
    double emitTime_ = 0;  // seconds of emission since Play, not wrapped
    float delayLeft_ = 0;
    double rateCarry_ = 0;
    Bounds bounds_;
};

}  // namespace eng
