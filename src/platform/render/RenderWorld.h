#pragma once
// Collects what the cameras see, once per frame after LateUpdate: for every enabled camera
// in draw order, the renderers inside its view volume on layers it sees, grouped into draw
// batches by (mesh, material) with per-instance world matrices and colours. Renderers,
// cameras, lights and particle systems enter and leave its lists when they are enabled and
// disabled. It also decides Renderer::isVisible, which game code reads, also headless.
// A drawing backend reads frame() after this module's Render (or calls Collect itself).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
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

    /// Off: only visibility is decided, no batches are built (for runs that draw nothing).
    void SetBuildDrawLists(bool on) { buildDrawLists_ = on; }
    bool buildDrawLists() const { return buildDrawLists_; }

    /// Collects the frame now; Render does this every frame.
    void Collect();
    /// The last collected frame.
    const RenderFrame& frame() const { return frame_; }

    void Render() override;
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
    void AddOpaque(CameraView& view, const RenderItem& item, const MaterialPtr& m, Renderer& r,
                   float depth);
    void BuildTransparent(CameraView& view);
    void CollectParticles(const Camera& cam, CameraView& view);
    const MaterialPtr& MaterialOf(const Renderer& r, size_t slot) const;

    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<ParticleSystem>> particleSystems_;
    uint64_t cameraOrder_ = 0;
    bool buildDrawLists_ = true;
    MaterialPtr defaultMaterial_;
    RenderFrame frame_;

    // Scratch kept between frames to avoid reallocation.
    std::vector<RenderItem> items_;
    std::vector<Gathered> gathered_;
    std::unordered_map<BatchKey, size_t, BatchKeyHash> opaqueIndex_;
    std::vector<TransparentItem> transparentItems_;
};

}  // namespace eng
