/*
 * Keeps a renderer's materials and answers whether it can be seen. materials_ and owned_ run in
 * parallel, so every change of one is matched in the other. Enabling and disabling enter and
 * remove the renderer in the render world, whose collection writes visible_.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"

namespace eng {

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(MaterialPtr m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        owned_.push_back(false);
        return;
    }
    materials_[0] = std::move(m);
    owned_[0] = false;
}

Material& Renderer::material() {
    if (materials_.empty()) SetSharedMaterial(nullptr);
    // The copy is made once; later calls return the same material until a shared one is assigned,
    // which clears the flag.
    if (!owned_[0]) {
        auto copy = materials_[0] ? std::make_shared<Material>(*materials_[0])
                                  : std::make_shared<Material>();
        copy->name += " (Instance)";
        materials_[0] = std::move(copy);
        owned_[0] = true;
    }
    return *materials_[0];
}

void Renderer::SetColorOverride(Color c) {
    colorOverride_ = c;
    hasColorOverride_ = true;
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    if (!isActiveAndEnabled() || !camera.isActiveAndEnabled()) return false;
    if (!camera.Sees(gameObject().layer())) return false;
    const Bounds b = bounds();
    return camera.frustum().Intersects(b) && !RenderWorld::OutOfDetail(*this, b, camera);
}

bool Renderer::isVisible() const {
    RenderWorld* world = App().GetModule<RenderWorld>();
    // visible_ is only as fresh as the last collection, so when nothing has drawn recently the
    // cameras are tested directly.
    if (!world || world->drawnRecently()) return visible_;
    for (const Camera* c : world->CamerasInDrawOrder())
        if (IsVisibleFrom(*c)) return true;
    return false;
}

void Renderer::OnEnable() {
    RenderWorld::Of(App()).Add(*this);
}

void Renderer::OnDisable() {
    visible_ = false;
    RenderWorld::Of(App()).Remove(*this);
}

}  // namespace eng
