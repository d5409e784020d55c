/*
 * Assembles a model from bones and mesh parts: the constructor settles on one skinned renderer,
 * Bone creates objects below the root, and Part registers a mesh against a bone with that
 * renderer. The builder holds plain pointers, so it must not be used after the root is gone.
 */
#include "platform/render/ModelBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace eng {

ModelBuilder::ModelBuilder(GameObject& root, MaterialPtr material) : root_(&root) {
    renderer_ = root.GetComponent<SkinnedMeshRenderer>();
    if (!renderer_) renderer_ = root.AddComponent<SkinnedMeshRenderer>();
    // A reused renderer keeps the materials and root bone it already has; `material` is then
    // ignored.
    if (renderer_->sharedMaterials().empty()) renderer_->SetSharedMaterial(std::move(material));
    if (!renderer_->rootBone) renderer_->rootBone = Ref<Transform>(root.transform());
}

Transform& ModelBuilder::root() {
    return root_->transform();
}

Transform& ModelBuilder::Bone(std::string name, Transform* parent, Vec3 localPosition,
                              Vec3 localEuler, Vec3 localScale) {
    GameObject* go = root_->scene().CreateObject(std::move(name), parent ? parent : &root());
    // The layer is copied once, so set the root's layer before adding bones.
    go->SetLayer(root_->layer());
    Transform& t = go->transform();
    t.SetLocalPosition(localPosition);
    t.SetLocalEulerAngles(localEuler);
    t.SetLocalScale(localScale);
    return t;
}

ModelBuilder& ModelBuilder::Part(Transform& bone, MeshPtr mesh, Vec3 offsetPosition,
                                 Vec3 offsetEuler, Vec3 offsetScale, size_t materialIndex) {
    renderer_->AddPart(bone, std::move(mesh),
                       Mat4::TRS(offsetPosition, Quat::Euler(offsetEuler), offsetScale),
                       materialIndex);
    return *this;
}

}  // namespace eng
