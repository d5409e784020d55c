#pragma once
// A model made of rigid parts that follow bones. Our procedural models are hierarchies of
// transforms (the bones) with a mesh part fixed to each: moving or animating a bone moves
// its parts. One renderer holds the whole model, so its materials, visibility and bounds
// are the model's (use ModelBuilder to make one).
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace eng {

class Transform;

struct SkinnedPart {
    Ref<Transform> bone;
    MeshPtr mesh;
    Mat4 offset;  ///< part pose relative to its bone
    size_t materialIndex = 0;
};

class SkinnedMeshRenderer : public Renderer {
  public:
    /// Fixes `mesh` to `bone` at `offset`; the part uses material slot `materialIndex`.
    void AddPart(Transform& bone, MeshPtr mesh, const Mat4& offset = Mat4::Identity(),
                 size_t materialIndex = 0);
    const std::vector<SkinnedPart>& parts() const { return parts_; }
    Ref<Transform> rootBone;

    /// Union of the parts' boxes (the object's position when it has none).
    Bounds bounds() const override;
    void CollectItems(std::vector<RenderItem>& out) const override;

  private:
    std::vector<SkinnedPart> parts_;
};

}  // namespace eng
