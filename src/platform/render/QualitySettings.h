#pragma once
// Graphics quality levels: a table of named levels (data the renderer reads: shadows,
// shadow distance, anti-aliasing, ...) and the current one. The default table has seven
// levels, 0 (lowest) to 6 (highest); content may replace it.
#include <string>
#include <vector>

namespace eng {

enum class ShadowQuality : uint8_t { Disable, HardOnly, All };

struct QualityLevel {
    std::string name;
    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 50;    ///< metres from the camera
    int shadowResolution = 1024;  ///< shadow map size in pixels
    int shadowCascades = 1;
    int pixelLightCount = 2;
    int antiAliasing = 0;  ///< MSAA samples: 0, 2, 4, 8
    float lodBias = 1;     ///< scales Renderer::cullDistance: higher draws dressing further out
    /// Renderers that cover fewer pixels than this across (at the camera's full size) are not
    /// drawn: a leaf, an eye or a flower far off or on a small map. 0 draws every size.
    float minPixelSize = 0;
    /// Renderers that cover fewer pixels than this across draw coarse copies of their meshes
    /// (MeshLod): a model far off. 0 always draws the meshes as they are.
    float coarseMeshPixels = 0;
    /// Cameras that render into a texture (minimaps) draw every this many frames; the
    /// texture keeps the last picture in between.
    int textureCameraInterval = 1;
    int vSyncCount = 1;
    int textureLimit = 0;  ///< mip levels dropped: 0 full size, 1 half, ...; above 0 the
                           ///< renderer also leaves out fine detail textures
    float renderScale = 1;
    /// False: meshes are lit per vertex (sun, sky, point lights, fog; no shadows), so a pixel
    /// costs a pattern lookup: for software rasterisers, which shade on the processor.
    bool perPixelLighting = true;
    int particleBudget = 1000;  ///< cap of live particles per system
    bool softParticles = false;
};

class QualitySettings {
  public:
    static int GetQualityLevel();
    /// Out-of-range levels are clamped into the table, with a warning.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static std::vector<std::string> names();
    static const QualityLevel& current();
    /// Replaces the table (at least one level); the current index is clamped into it.
    static void SetLevels(std::vector<QualityLevel> levels);
    static std::vector<QualityLevel> DefaultLevels();
};

}  // namespace eng
