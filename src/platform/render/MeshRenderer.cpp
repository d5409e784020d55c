/*
 * Hands out the one mesh at the object's current world matrix; without a mesh it yields no item,
 * and its bounds shrink to a point at the object's position.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Transform.h"

namespace eng {

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr material) : mesh(std::move(m)) {
    SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const {
    Mat4 world = transform().localToWorldMatrix();
    if (!mesh) return Bounds(world.MultiplyPoint({}), {});
    return mesh->bounds().Transformed(world);
}

void MeshRenderer::CollectItems(std::vector<RenderItem>& out) const {
    if (mesh) out.push_back({transform().localToWorldMatrix(), mesh, 0});
}

}  // namespace eng
