#pragma once
// The shader programs of the 3D passes. Every mesh program reads the same vertex layout
// (GlMeshCache) with per-instance model matrices and colours.
//   lit:      directional light with a shadow map, hemisphere sky light, emission, fog
//   unlit:    colour x vertex colour, fog
//   water:    scrolling procedural waves (normal and tint), fresnel sky reflection, specular
//   xray:     additive fresnel glow, usually drawn without depth test (seen through walls)
//   depth:    positions only, for the shadow map
//   sky:      a full-screen gradient from the horizon to the zenith
//   particle: camera-facing quads with a soft round sprite
#include <string>

#include "platform/backend/sdl/GlShader.h"

namespace eng {

class GlSceneShaders {
  public:
    /// Builds every program; false with the first error in `error`.
    bool Build(bool gles, std::string* error);

    GlShader lit;
    GlShader unlit;
    GlShader water;
    GlShader xray;
    GlShader depth;
    GlShader sky;
    GlShader particle;
};

}  // namespace eng
