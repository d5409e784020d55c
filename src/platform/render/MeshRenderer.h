#pragma once
// Draws one shared mesh with the object's transform.
#include "platform/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    MeshPtr mesh;

    Bounds bounds() const override;
    void CollectItems(std::vector<RenderItem>& out) const override;
};

}  // namespace eng
