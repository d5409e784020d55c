/*
 * Holds one colour set for each of the two worlds and writes it to the current render settings
 * through a single shared function. Both worlds therefore touch the same settings, and a later
 * call replaces the values of an earlier one.
 */
#include "scenes/art/WorldLook.h"

#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

using eng::Color;

namespace {

struct Look {
    // The callers fill these by position, so reordering the fields would silently swap colours.
    Color fog, ambient, top, horizon, bottom, sun;
    float density, sunIntensity;
};

void Apply(const Look& l, eng::Light* sun) {
    eng::RenderSettings& s = eng::RenderSettings::Current();
    s.fog = true;
    s.fogMode = eng::FogMode::ExponentialSquared;
    s.fogColor = l.fog;
    s.fogDensity = l.density;
    s.ambientLight = l.ambient;
    s.skyTopColor = l.top;
    s.skyHorizonColor = l.horizon;
    s.skyBottomColor = l.bottom;
    // Without a light, fog, ambient and sky are already written, and the settings' sun stays as it
    // was.
    if (!sun) return;
    sun->type = eng::LightType::Directional;
    sun->color = l.sun;
    sun->intensity = l.sunIntensity;
    sun->shadows = eng::LightShadows::Soft;
    sun->shadowStrength = 0.75f;
    s.sun = sun;
}

}  // namespace

void WorldLook::Jungle(eng::Light* sun) {
    // The haze takes the canopy's green; the horizon melts into it.
    Apply({Color::Hex(0x9fbf8a), Color::Hex(0x5a6a4a), Color::Hex(0x5f9fd8), Color::Hex(0xb8d8b0),
           Color::Hex(0x4a5a3a), Color::Hex(0xfff0d0), 0.009f, 1.15f},
          sun);
}

void WorldLook::City(eng::Light* sun) {
    Apply({Color::Hex(0x9aa8b8), Color::Hex(0x5a6270), Color::Hex(0x6a8ab8), Color::Hex(0xb8c4d0),
           Color::Hex(0x50545a), Color::Hex(0xf0f0ff), 0.007f, 1.0f},
          sun);
}
