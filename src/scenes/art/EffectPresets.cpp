/*
 * Configures particle systems for the game's effects by overwriting their settings in place. Each
 * preset first calls Reset, which clears what an earlier preset left behind, then chooses a round
 * or cone-shaped source and sets lifetimes, sizes, colours and emission, with optional growth and
 * fading. Reset has to come first, since it would wipe anything set before it. Apply picks the
 * preset from an enum value, while Name and IsOneShot answer questions about that value without
 * touching a system.
 */
#include "scenes/art/EffectPresets.h"

#include "platform/render/ParticleSystem.h"
#include "scenes/art/ArtKit.h"

using eng::Color;
using eng::MinMaxColor;
using eng::MinMaxFloat;
using eng::ParticleShapeType;
using eng::ParticleSystem;

namespace {

// Back to the defaults, then the parts every effect here shares.
void Reset(ParticleSystem& ps, const char* material, Color tint, bool additive) {
    // These five groups are the ones the presets write to; a preset that starts using another
    // group must have it cleared here too, or its values will linger when the system is reused.
    ps.main = {};
    ps.emission = {};
    ps.shape = {};
    ps.colorOverLifetime = {};
    ps.sizeOverLifetime = {};
    // In world space, particles already emitted stay where they are when the emitter moves on, so
    // a moving source leaves a trail.
    ps.main.simulationSpace = eng::ParticleSystemSimulationSpace::World;
    ps.material = ArtKit::Current().Particles(material, tint, additive);
}

// Starts from white, leaving the particle's own start colour unchanged at birth, and moves towards
// `end`; an alpha of 0 there makes it vanish smoothly.
void FadeOut(ParticleSystem& ps, Color end = Color(1, 1, 1, 0)) {
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.start = Color::White();
    ps.colorOverLifetime.end = end;
}

// The values are factors on the start size, and `to` may be the smaller one, as in the coin
// sparkle, which shrinks.
void Grow(ParticleSystem& ps, float from, float to) {
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.start = from;
    ps.sizeOverLifetime.end = to;
}

// Sets the start speed as well as the shape. Speed times lifetime gives the rough reach before
// gravity: fire covers 6 * 0.35 = 2.1 to 9 * 0.6 = 5.4 units.
void Spray(ParticleSystem& ps, float angle, MinMaxFloat speed) {
    ps.shape.shapeType = ParticleShapeType::Cone;
    ps.shape.angle = angle;
    ps.shape.radius = 0.15f;
    ps.main.startSpeed = speed;
}

// Leaves the cone angle at its default, as a sphere sends particles out in all directions.
void Round(ParticleSystem& ps, float radius, MinMaxFloat speed) {
    ps.shape.shapeType = ParticleShapeType::Sphere;
    ps.shape.radius = radius;
    ps.main.startSpeed = speed;
}

}  // namespace

void EffectPresets::Blood(ParticleSystem& ps) {
    Reset(ps, "fx blood", Color::White(), false);
    Round(ps, 0.2f, {1.5f, 3.5f});
    ps.main.startLifetime = {0.4f, 0.9f};
    ps.main.startSize = {0.08f, 0.2f};
    ps.main.startColor = MinMaxColor(Color::Hex(0x7a0808), Color::Hex(0xc81818));
    ps.main.gravityModifier = 1;
    ps.main.maxParticles = 200;
    ps.emission.rateOverTime = 30;
    // 25 particles at once on top of the steady 30 per second. At most about 30 * 0.9 = 27 of the
    // steady ones live together, well under the cap of 200.
    ps.emission.bursts = {{0, 25, 1, 0.01f}};
    FadeOut(ps, Color(0.6f, 0.6f, 0.6f, 0));
}

void EffectPresets::SwimWake(ParticleSystem& ps) {
    Reset(ps, "fx foam", Color::White(), false);
    Round(ps, 0.4f, {0.15f, 0.5f});
    ps.main.startLifetime = {1.2f, 1.8f};
    ps.main.startSize = {0.35f, 0.6f};
    ps.main.startColor = Color(0.95f, 0.98f, 1.0f, 0.6f);
    // At 40 per second and up to 1.8 seconds of life, about 72 particles can be alive, so lowering
    // this cap far enough thins the foam.
    ps.main.maxParticles = 100;
    ps.emission.rateOverTime = 40;
    Grow(ps, 1, 2.5f);
    FadeOut(ps);
}

void EffectPresets::CoinSparkle(ParticleSystem& ps) {
    Reset(ps, "fx sparkle", Color::White(), true);
    Round(ps, 0.5f, {1.0f, 3.0f});
    ps.main.loop = false;
    ps.main.duration = 1;
    ps.main.startLifetime = {0.4f, 0.8f};
    ps.main.startSize = {0.1f, 0.25f};
    ps.main.startColor = MinMaxColor(Color::Hex(0xffd040), Color::Hex(0xfffff0));
    ps.main.gravityModifier = -0.15f;
    ps.main.maxParticles = 60;
    // No steady stream: the burst below supplies all the particles, and the longest lifetime of
    // 0.8 ends within the duration of 1.
    ps.emission.rateOverTime = 0;
    ps.emission.bursts = {{0, 30, 1, 0.01f}};
    // Sparkles end by shrinking to a fifth of their size; there is no colour fade here.
    Grow(ps, 1, 0.2f);
}

void EffectPresets::Smoke(ParticleSystem& ps) {
    Reset(ps, "fx smoke", Color::White(), false);
    Round(ps, 0.6f, {0.2f, 0.7f});
    ps.main.startLifetime = {2.5f, 4.0f};
    ps.main.startSize = {0.8f, 1.4f};
    ps.main.startColor =
        MinMaxColor(Color(0.35f, 0.35f, 0.35f, 0.55f), Color(0.6f, 0.6f, 0.6f, 0.5f));
    ps.main.gravityModifier = -0.08f;  // rises as it drifts
    ps.main.maxParticles = 80;
    ps.emission.rateOverTime = 12;
    // The largest puffs grow from 1.4 to 4.2 while fading, so old smoke spreads out as it thins.
    Grow(ps, 1, 3);
    FadeOut(ps);
}

void EffectPresets::Fire(ParticleSystem& ps) {
    Reset(ps, "fx fire", Color::White(), true);
    Spray(ps, 16, {6, 9});
    ps.main.startLifetime = {0.35f, 0.6f};
    ps.main.startSize = {0.3f, 0.6f};
    ps.main.startColor = MinMaxColor(Color::Hex(0xffd040), Color::Hex(0xff8a20));
    ps.main.gravityModifier = -0.2f;
    ps.main.maxParticles = 200;
    ps.emission.rateOverTime = 70;
    Grow(ps, 1, 2.5f);
    // The tint loses most of its green and blue on the way out, turning yellow flames red as they
    // fade.
    FadeOut(ps, Color(1, 0.25f, 0.05f, 0));
}

void EffectPresets::Snow(ParticleSystem& ps) {
    Reset(ps, "fx snow", Color::White(), false);
    Spray(ps, 20, {7, 10});
    ps.main.startLifetime = {0.6f, 0.9f};
    ps.main.startSize = {0.12f, 0.3f};
    ps.main.startColor = MinMaxColor(Color(0.85f, 0.93f, 1.0f, 0.9f), Color::White());
    ps.main.gravityModifier = 0.3f;
    ps.main.maxParticles = 250;
    ps.emission.rateOverTime = 90;
    Grow(ps, 1, 1.8f);
    // Flakes keep a tenth of their alpha to the end of their life instead of fading out
    // completely.
    FadeOut(ps, Color(1, 1, 1, 0.1f));
}

void EffectPresets::Venom(ParticleSystem& ps) {
    Reset(ps, "fx venom", Color::White(), false);
    Spray(ps, 9, {8, 11});
    // Without a Grow call the drops keep their start size in flight.
    ps.main.startLifetime = {0.6f, 1.0f};
    ps.main.startSize = {0.15f, 0.3f};
    ps.main.startColor = MinMaxColor(Color::Hex(0x60ff30), Color::Hex(0xb0ff40));
    ps.main.gravityModifier = 0.8f;  // spit arcs down onto its target
    ps.main.maxParticles = 150;
    ps.emission.rateOverTime = 60;
    FadeOut(ps, Color(0.4f, 0.8f, 0.2f, 0));
}

void EffectPresets::Tornado(ParticleSystem& ps) {
    Reset(ps, "fx dust", Color::White(), false);
    Round(ps, 0.8f, {0.5f, 1.5f});
    ps.main.startLifetime = {1.5f, 2.5f};
    ps.main.startSize = {0.5f, 1.0f};
    ps.main.startColor =
        MinMaxColor(Color(0.55f, 0.5f, 0.45f, 0.55f), Color(0.75f, 0.72f, 0.68f, 0.45f));
    ps.main.gravityModifier = -0.5f;  // a rising column, widening as it climbs
    // Close to what the rate needs: 90 per second for up to 2.5 seconds is 225 particles. Raising
    // the rate or the lifetime means raising the cap as well.
    ps.main.maxParticles = 250;
    ps.emission.rateOverTime = 90;
    Grow(ps, 0.6f, 4);
    FadeOut(ps);
}

void EffectPresets::Explosion(ParticleSystem& ps) {
    Reset(ps, "fx blast", Color::White(), true);
    Round(ps, 0.4f, {3, 7});
    ps.main.loop = false;
    ps.main.duration = 1.5f;
    ps.main.startLifetime = {0.4f, 0.9f};
    ps.main.startSize = {0.5f, 1.2f};
    ps.main.startColor = MinMaxColor(Color::Hex(0xffe060), Color::Hex(0xff7020));
    ps.main.gravityModifier = 0.3f;
    ps.main.maxParticles = 150;
    ps.emission.rateOverTime = 0;
    // A second, smaller burst follows after 0.1 seconds. The 85 particles together fit the cap of
    // 150, and the last are gone by about 1.0 second, inside the duration of 1.5.
    ps.emission.bursts = {{0, 60, 1, 0.01f}, {0.1f, 25, 1, 0.01f}};
    Grow(ps, 1, 2.2f);
    FadeOut(ps, Color(0.4f, 0.1f, 0.02f, 0));
}

// There is no default case, so compilers can warn when a new enumerator is left out; a value
// outside the enum leaves the system unchanged.
void EffectPresets::Apply(ParticleSystem& ps, Effect effect) {
    switch (effect) {
        case Effect::Blood:
            return Blood(ps);
        case Effect::SwimWake:
            return SwimWake(ps);
        case Effect::CoinSparkle:
            return CoinSparkle(ps);
        case Effect::Smoke:
            return Smoke(ps);
        case Effect::Fire:
            return Fire(ps);
        case Effect::Snow:
            return Snow(ps);
        case Effect::Venom:
            return Venom(ps);
        case Effect::Tornado:
            return Tornado(ps);
        case Effect::Explosion:
            return Explosion(ps);
    }
}

std::string_view EffectPresets::Name(Effect effect) {
    // Indexed by the enum's numeric value without a range check, so the names must keep the enum's
    // order and grow with it.
    static constexpr std::string_view kNames[] = {"Blood", "SwimWake", "CoinSparkle",
                                                  "Smoke", "Fire",     "Snow",
                                                  "Venom", "Tornado",  "Explosion"};
    return kNames[static_cast<size_t>(effect)];
}

// Must agree with the presets that set main.loop to false; nothing derives one from the other, so
// change both together.
bool EffectPresets::IsOneShot(Effect effect) {
    return effect == Effect::CoinSparkle || effect == Effect::Explosion;
}
