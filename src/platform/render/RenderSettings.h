#pragma once
// Scene-wide look: fog, ambient light and sky. One set per application; scene builders set
// it, and it returns to the defaults when the active scene is unloaded, as each scene
// carries its own lighting.
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace eng {

class Light;

enum class FogMode : uint8_t { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;    ///< exponential modes
    float fogStartDistance = 0;  ///< linear mode, metres from the camera
    float fogEndDistance = 300;

    Color ambientLight{0.21f, 0.23f, 0.26f, 1};
    float ambientIntensity = 1;

    /// Sky material; without one the backend draws a gradient of the three colours.
    MaterialPtr skybox;
    Color skyTopColor{0.36f, 0.55f, 0.86f, 1};
    Color skyHorizonColor{0.75f, 0.83f, 0.92f, 1};
    Color skyBottomColor{0.35f, 0.33f, 0.3f, 1};
    /// The directional light that plays the sun (optional).
    Ref<Light> sun;

    /// The current application's settings (defaults without one).
    static RenderSettings& Current();
    /// Back to the defaults.
    static void Reset();
};

}  // namespace eng
