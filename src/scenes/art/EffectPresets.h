#pragma once
// Particle set-ups of the game's effects. Each preset resets a system and configures it;
// the caller places (and for sprays, points) the object. Sprays (fire, snow, venom) shoot
// along the object's forward axis; the others spread round it. One-shots (coin sparkle,
// explosion) run once per Play; the rest loop until stopped.
#include <cstdint>
#include <string_view>

namespace eng {
class ParticleSystem;
}

enum class Effect : uint8_t {
    Blood,
    SwimWake,
    CoinSparkle,
    Smoke,
    Fire,
    Snow,
    Venom,
    Tornado,
    Explosion
};
constexpr int kEffectCount = 9;

class EffectPresets {
  public:
    static void Apply(eng::ParticleSystem& ps, Effect effect);
    static std::string_view Name(Effect effect);
    static bool IsOneShot(Effect effect);

    static void Blood(eng::ParticleSystem& ps);
    /// Foam left behind a swimmer; gameplay scales the particle cap with the swim speed.
    static void SwimWake(eng::ParticleSystem& ps);
    static void CoinSparkle(eng::ParticleSystem& ps);
    static void Smoke(eng::ParticleSystem& ps);
    static void Fire(eng::ParticleSystem& ps);
    static void Snow(eng::ParticleSystem& ps);
    static void Venom(eng::ParticleSystem& ps);
    static void Tornado(eng::ParticleSystem& ps);
    static void Explosion(eng::ParticleSystem& ps);
};
