#pragma once
// What one rendered frame shows, as plain data for a drawing backend: per camera, in draw
// order, the batches of instanced meshes (opaque front to back, then transparent back to
// front), particles and lines; plus the lights and the scene-wide settings. Everything is
// copied or shared-owned, so the frame stays valid until the next one is collected.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"

namespace eng {

struct DrawInstance {
    Mat4 world;
    Color color;  ///< the material colour, or the renderer's colour override
};

/// Instances of one mesh with one material: one draw call.
struct DrawBatch {
    MeshPtr mesh;
    std::shared_ptr<const Material> material;
    std::vector<DrawInstance> instances;
    int renderQueue = RenderQueue::Geometry;
    bool transparent = false;
    bool castShadows = false;
    bool receiveShadows = false;
    float depth = 0;  ///< sort key: nearest (opaque) or farthest (transparent) instance, metres
};

struct ParticleDraw {
    std::shared_ptr<const Material> material;
    std::vector<Vec3> positions;  ///< world space
    std::vector<Color> colors;
    std::vector<float> sizes;  ///< metres
    float depth = 0;
};

struct LightData {
    LightType type = LightType::Directional;
    Vec3 position;
    Vec3 direction;  ///< where the light shines
    Color color;
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    uint32_t cullingMask = ~0u;
};

struct CameraView {
    std::string camera;  ///< the camera object's name
    bool isMain = false;
    Vec3 position;
    Quat rotation;
    Mat4 view, projection;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    Vec4 rect{0, 0, 1, 1};
    std::string targetTexture;
    int pixelWidth = 0, pixelHeight = 0;

    std::vector<DrawBatch> opaque;        ///< by render queue, then front to back
    std::vector<DrawBatch> transparent;   ///< back to front
    std::vector<ParticleDraw> particles;  ///< back to front
    int visibleRenderers = 0;
    int culledRenderers = 0;
    /// A later screen view clears and fills the whole screen: nothing of this one would show,
    /// so it is not drawn (its renderers still count as visible).
    bool covered = false;

    /// Batches and particle systems: the number of draw calls of this view.
    int drawCalls() const {
        return static_cast<int>(opaque.size() + transparent.size() + particles.size());
    }
};

struct RenderFrame {
    long frameCount = 0;
    std::vector<CameraView> views;  ///< in draw order
    std::vector<LightData> lights;
    RenderSettings settings;

    int drawCalls() const {
        int n = 0;
        for (const CameraView& v : views) n += v.drawCalls();
        return n;
    }
    /// The main camera's view, or null.
    const CameraView* mainView() const {
        for (const CameraView& v : views)
            if (v.isMain) return &v;
        return nullptr;
    }
};

}  // namespace eng
