#pragma once
// Builds a procedural model under a root object: bones are child objects (so clips and
// tweens can move them by path), parts are meshes fixed to bones, all drawn by one
// SkinnedMeshRenderer on the root. Use it while building an object (in a template); it
// keeps no handles afterwards.
//   ModelBuilder mb(root, skin);
//   Transform& body = mb.Bone("Body");
//   mb.Part(body, MeshFactory::Capsule(0.4f, 2.0f), {}, {90, 0, 0});
//   Transform& head = mb.Bone("Head", &body, {0, 0.1f, 1.1f});
#include <string>

#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {

class GameObject;
class Transform;
class SkinnedMeshRenderer;

class ModelBuilder {
  public:
    /// Adds (or reuses) the root's SkinnedMeshRenderer; `material` fills slot 0 when empty.
    ModelBuilder(GameObject& root, MaterialPtr material);

    /// A new bone object under `parent` (the root when null), at a local pose.
    Transform& Bone(std::string name, Transform* parent = nullptr, Vec3 localPosition = {},
                    Vec3 localEuler = {}, Vec3 localScale = Vec3::One());
    /// Fixes `mesh` to `bone`, posed relative to it.
    ModelBuilder& Part(Transform& bone, MeshPtr mesh, Vec3 offsetPosition = {},
                       Vec3 offsetEuler = {}, Vec3 offsetScale = Vec3::One(),
                       size_t materialIndex = 0);

    SkinnedMeshRenderer& renderer() { return *renderer_; }
    Transform& root();

  private:
    GameObject* root_;
    SkinnedMeshRenderer* renderer_;
};

}  // namespace eng
