#pragma once
// Collects what the cameras see: for every enabled camera in draw order, the renderers inside
// its view volume on layers it sees, grouped into draw batches by (mesh, material) with
// per-instance world matrices and colours. Renderers, cameras, lights and particle systems
// enter and leave its lists when they are enabled and disabled.
// Collection happens only when something draws: the first frame() of a frame collects it
// (a drawing backend calls it once per drawn frame), so a headless run that draws nothing
// pays nothing. A collected frame also decides Renderer::isVisible; without one (headless)
// Renderer::isVisible asks the cameras itself.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshLod.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"

namespace eng {

class Application;
class Camera;
class Light;
class ParticleSystem;

class RenderWorld : public EngineModule {
  public:
    RenderWorld();

    /// The application's render world, created on first use.
    static RenderWorld& Of(Application& app);

    // Called by the components as they are enabled and disabled.
    void Add(Renderer& r);
    void Remove(Renderer& r);
    /// Returns the camera's enable order (ties of depth draw in that order).
    uint64_t Add(Camera& c);
    void Remove(Camera& c);
    void Add(Light& l);
    void Remove(Light& l);
    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);

    Camera* MainCamera() const;
    std::vector<Camera*> CamerasInDrawOrder() const;
    int rendererCount() const { return static_cast<int>(renderers_.size()); }

    /// Collects the frame now, even if this frame was already collected.
    void Collect();
    /// This frame's views, collected on the first call of the frame.
    const RenderFrame& frame();
    /// True when the current or the previous frame was collected (something draws).
    bool drawnRecently() const;
    /// True when the quality level leaves the renderer (world box `b`) out of `cam`'s view:
    /// dressing beyond its cull distance (sooner at lower levels; perspective cameras only),
    /// or anything smaller on screen than the level's minimum pixel size.
    static bool OutOfDetail(const Renderer& r, const Bounds& b, const Camera& cam);
    /// How many pixels of `cam`'s full height the world box `b` covers across; infinite
    /// when the camera is inside it.
    static float PixelsAcross(const Bounds& b, const Camera& cam);

    void OnSceneUnloading(Scene& scene) override;

  private:
    struct Gathered {
        Renderer* renderer;
        size_t firstItem, endItem;
        Bounds bounds;
    };
    struct BatchKey {
        uint64_t mesh, material;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& k) const {
            return std::hash<uint64_t>()(k.mesh * 0x9E3779B97F4A7C15ull ^ k.material);
        }
    };
    struct TransparentItem {
        float depth;
        int queue;
        BatchKey key;
        const RenderItem* item;
        const Material* material;
        Renderer* renderer;
    };

    void GatherRenderers();
    void CollectView(const Camera& cam, bool isMain, CameraView& view);
    void MarkCoveredViews();
    void AddOpaque(CameraView& view, const MeshPtr& mesh, const RenderItem& item,
                   const MaterialPtr& m, Renderer& r, float depth);
    void BuildTransparent(CameraView& view);
    void CollectParticles(const Camera& cam, CameraView& view);
    const MaterialPtr& MaterialOf(const Renderer& r, size_t slot) const;

    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<ParticleSystem>> particleSystems_;
    uint64_t cameraOrder_ = 0;
    long collectedFrame_ = -2;  // frame count of the last collection
    long collections_ = 0;
    MaterialPtr defaultMaterial_;
    RenderFrame frame_;

    // Scratch kept between frames to avoid reallocation.
    std::vector<RenderItem> items_;
    std::vector<Gathered> gathered_;
    std::unordered_map<BatchKey, size_t, BatchKeyHash> opaqueIndex_;
    std::vector<TransparentItem> transparentItems_;
    MeshLod coarse_;
};

}  // namespace eng
