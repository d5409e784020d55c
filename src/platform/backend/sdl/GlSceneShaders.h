#pragma once
// The shader programs of the 3D passes. Every mesh program reads the same vertex layout
// (GlMeshCache) with per-instance model matrices and colours; mesh and particle programs
// are built per variant (pattern, shadows, point lights, fog mode) when first drawn.
//   lit:      directional light with a shadow map, hemisphere sky light, emission, fog;
//             vertex-lit: the same light (no shadows) per vertex, for the lowest levels
//   unlit:    colour x vertex colour, fog
//   water:    scrolling procedural waves (normal and tint), fresnel sky reflection, specular
//   xray:     additive fresnel glow, usually drawn without depth test (seen through walls)
//   depth:    positions only, for the shadow map
//   sky:      a full-screen gradient from the horizon to the zenith (with the sun's glow,
//             or plain at the vertex-lit levels)
//   particle: camera-facing quads with a soft round sprite
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/backend/sdl/GlShader.h"

namespace eng {

enum class MeshProgram { Lit, Unlit, Water, Xray };

/// What a mesh program is built for: the choices a draw keeps for all its pixels. Each
/// variant is its own program holding only the code it needs.
struct MeshVariant {
    MeshProgram program = MeshProgram::Lit;
    int pattern = 0;  ///< the surface pattern, 0 (none) to 10
    int shadows = 0;  ///< the sun's shadows: 0 none, 1 hard, 2 soft
    bool pointLights = false;
    int fogMode = 0;         ///< 0 off, 1 linear, 2 exponential, 3 exponential squared
    bool vertexLit = false;  ///< lit program: light and fog per vertex, no shadows

    /// The same variant with the choices its program does not read cleared.
    MeshVariant Normalized() const;
    int Key() const;
};

class GlSceneShaders {
  public:
    GlSceneShaders();
    ~GlSceneShaders();
    GlSceneShaders(const GlSceneShaders&) = delete;
    GlSceneShaders& operator=(const GlSceneShaders&) = delete;

    /// Builds the fixed programs and the plainest mesh program; false with the first error
    /// in `error`.
    bool Build(bool gles, std::string* error);
    /// The mesh program of a variant, built on first use; null (logged once) when it fails.
    GlShader* Mesh(const MeshVariant& v);
    /// The particle program for a fog mode, built on first use; null (logged once) on failure.
    GlShader* Particle(int fogMode);

    GlShader depth;
    GlShader sky;
    GlShader plainSky;  ///< the gradient alone, for the vertex-lit levels

  private:
    GlShader* BuildVariant(const MeshVariant& v, std::string* error);
    bool gles_ = false;
    std::unordered_map<int, std::unique_ptr<GlShader>> meshes_;     // by MeshVariant::Key
    std::unordered_map<int, std::unique_ptr<GlShader>> particles_;  // by fog mode
};

}  // namespace eng
