/*
 * Turns a list of mesh parts pinned to bones into world-space bounds and render items. Both passes
 * work out a part's pose afresh from its bone's current matrix and skip parts whose bone is gone
 * or inactive, so what is measured matches what is drawn.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace eng {

void SkinnedMeshRenderer::AddPart(Transform& bone, MeshPtr mesh, const Mat4& offset,
                                  size_t materialIndex) {
    // A part without a mesh is dropped here because bounds() dereferences the mesh.
    if (!mesh) return;
    parts_.push_back({Ref<Transform>(bone), std::move(mesh), offset, materialIndex});
}

Bounds SkinnedMeshRenderer::bounds() const {
    bool any = false;
    Bounds b;
    for (const SkinnedPart& p : parts_) {
        Transform* bone = p.bone.Get();
        if (!bone || !bone->gameObject().activeInHierarchy()) continue;
        Bounds pb = p.mesh->bounds().Transformed(bone->localToWorldMatrix() * p.offset);
        if (!any) {
            // The first usable part replaces the default box, which must not be merged into the
            // union.
            b = pb;
            any = true;
        } else {
            b.Encapsulate(pb);
        }
    }
    return any ? b : Bounds(transform().position(), {});
}

void SkinnedMeshRenderer::CollectItems(std::vector<RenderItem>& out) const {
    for (const SkinnedPart& p : parts_) {
        const Transform* bone = p.bone.Get();
        if (!bone || !bone->gameObject().activeInHierarchy()) continue;
        out.push_back({bone->localToWorldMatrix() * p.offset, p.mesh, p.materialIndex});
    }
}

}  // namespace eng
