#pragma once
// Base of everything drawn as meshes. It holds the materials (shared, or this renderer's own
// copies once material() was used), the shadow switches, an optional per-renderer colour
// that overrides the material colour without breaking batching, and the visibility result
// of the last rendered frame. Renderers take part in drawing while enabled and active.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {

class Camera;

enum class ShadowCastingMode : uint8_t { Off, On, TwoSided, ShadowsOnly };

/// One mesh to draw: world matrix, mesh, and which material slot it uses.
struct RenderItem {
    Mat4 world;
    MeshPtr mesh;
    size_t materialIndex = 0;
};

class Renderer : public Component {
  public:
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    /// Beyond this many metres from a perspective camera (scaled by the quality level's LOD
    /// bias) the renderer is not drawn; 0 draws it at any distance. For map dressing.
    float cullDistance = 0;

    /// The materials as assigned: editing one changes every renderer sharing it.
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(MaterialPtr m);

    /// This renderer's own copy of its first material, made on first use (copy-on-write);
    /// edits change only this renderer. Without any material a default one is made.
    Material& material();

    /// A colour for this renderer only, drawn instead of the material colour.
    void SetColorOverride(Color c);
    bool hasColorOverride() const { return hasColorOverride_; }
    Color colorOverride() const { return colorOverride_; }

    /// World-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;
    /// The meshes this renderer draws this frame.
    virtual void CollectItems(std::vector<RenderItem>& out) const = 0;

    /// True when enabled, active, on a layer the camera sees, inside its view volume and within
    /// its cull distance.
    bool IsVisibleFrom(const Camera& camera) const;
    /// True when some camera drew this renderer in the last drawn frame; where nothing draws
    /// (headless), when some enabled camera would draw it now.
    bool isVisible() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RenderWorld;
    std::vector<MaterialPtr> materials_;
    std::vector<bool> owned_;  // slot holds this renderer's own copy
    Color colorOverride_;
    bool hasColorOverride_ = false;
    bool visible_ = false;
    int worldSlot_ = -1;  // index in the render world's list
};

}  // namespace eng
