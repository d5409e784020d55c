#pragma once
// Draws the 3D views the render world collected: per camera (in draw order, into its part of
// the target) the sun's shadow map, the clear, the opaque batches, the sky gradient where they
// left the far plane, the transparent ones back to front, then the particles. Each batch is
// one instanced draw call; each mesh program is built for what the view and batch need.
// Views that render into a named texture (minimaps) are drawn into that texture instead.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/backend/sdl/GlMeshCache.h"
#include "platform/backend/sdl/GlSceneShaders.h"
#include "platform/backend/sdl/ShadowMap.h"
#include "platform/render/RenderFrame.h"

namespace eng {

class RenderTarget;

class SceneRenderer {
  public:
    struct Stats {
        int batches = 0;    ///< instanced mesh draws of the views
        int instances = 0;  ///< meshes drawn by them
        int drawCalls = 0;  ///< every draw call, shadows, sky and particles included
        int particles = 0;
        long triangles = 0;  ///< triangles submitted: every view and the shadow pass
    };

    explicit SceneRenderer(bool gles);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Starts a frame's counts (texture views and the screen's views add to them).
    void ResetStats() { stats_ = {}; }
    /// Draws the views of `frame` that render into `texture` (empty: the screen's views)
    /// into `target` (bound by the caller).
    void Draw(const RenderFrame& frame, const RenderTarget& target, std::string_view texture = {});
    const Stats& stats() const { return stats_; }

  private:
    struct Sun {
        bool present = false;
        Vec3 direction{0.3f, -1, 0.4f};
        Vec3 color{0, 0, 0};
        bool shadows = false;
        bool soft = false;
        float strength = 1;
    };
    struct ViewState;

    Sun FindSun(const RenderFrame& frame) const;
    void DrawView(const RenderFrame& frame, const CameraView& view, const RenderTarget& target);
    void DrawSky(const RenderFrame& frame, const ViewState& vs);
    void UploadInstances(const CameraView& view, bool shadows);
    void RenderShadowMap(const CameraView& view);
    void DrawMeshBatch(const DrawBatch& batch, size_t first, ViewState& vs);
    void DrawParticles(const ParticleDraw& p, ViewState& vs);
    void SetViewUniforms(GlShader& s, ViewState& vs);

    bool gles_;
    bool ok_ = false;
    GlSceneShaders shaders_;
    GlMeshCache meshes_;
    ShadowMap shadowMap_;
    unsigned emptyVao_ = 0;
    unsigned particleVao_ = 0;
    unsigned particleVbo_ = 0;
    std::vector<GlMeshCache::Instance> instances_;
    struct Range {
        size_t first;
        int count;
    };
    std::vector<size_t> firstInstance_;  // per batch of the view: opaque, then transparent
    std::vector<Range> shadowRanges_;    // per opaque batch: its casters in the light's box
    std::vector<float> particleData_;
    long framesDrawn_ = 0;
    Stats stats_;
};

}  // namespace eng
