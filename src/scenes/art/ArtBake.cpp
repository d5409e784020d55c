/*
 * Builds a model once under a temporary inactive object, flattens its renderers into one mesh per
 * material and keeps the result in an application-wide cache by key. Model runs the builder and
 * Merge only on a cache miss; Place then turns the cached parts into scene objects that share
 * those meshes and materials. Part colours move into the merged geometry, so copies need no colour
 * of their own.
 */
#include "scenes/art/ArtBake.h"

#include <map>
#include <unordered_map>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace {

struct BakedModels {
    std::unordered_map<std::string, BakedModel> models;
};

BakedModel Merge(eng::GameObject& root) {
    // Parts grouped by material in first-seen order, so the result does not depend on
    // pointer values.
    std::vector<eng::MaterialPtr> order;
    // Keyed by the material object itself, so two equal-looking materials with different pointers
    // stay separate parts.
    std::map<const eng::Material*, std::vector<eng::MeshPart>> groups;
    const eng::Mat4 toModel = root.transform().localToWorldMatrix().Inverse();
    BakedModel out;
    bool first = true;
    // Inactive renderers count too, since Model builds under an inactive root; parts a model keeps
    // hidden are therefore baked as well.
    for (eng::MeshRenderer* r : root.GetComponentsInChildren<eng::MeshRenderer>(true)) {
        if (!r->mesh || r->sharedMaterials().empty() || !r->sharedMaterial()) continue;
        const eng::MaterialPtr& m = r->sharedMaterial();
        const eng::Mat4 at = toModel * r->transform().localToWorldMatrix();
        const eng::Color c = r->hasColorOverride() ? r->colorOverride() : m->color;
        auto [it, added] = groups.try_emplace(m.get());
        if (added) order.push_back(m);
        it->second.push_back({r->mesh, at, c});
        const eng::Bounds b = r->mesh->bounds().Transformed(at);
        // Starts from the first part's box, so the default value of bounds does not enter the
        // result.
        if (first) out.bounds = b;
        out.bounds.Encapsulate(b.min());
        out.bounds.Encapsulate(b.max());
        first = false;
    }
    for (const eng::MaterialPtr& m : order)
        out.parts.push_back({eng::MeshFactory::Combine(groups[m.get()]), m});
    return out;
}

}  // namespace

const BakedModel& ArtBake::Model(eng::Scene& scene, const std::string& key,
                                 const std::function<void(eng::Transform&)>& build) {
    auto& cache = eng::Application::Current().Global<BakedModels>().models;
    // A hit ignores `build`, so one key must stand for one shape.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    eng::GameObject* temp = scene.CreateObject("Bake " + key);
    temp->SetActive(false);
    build(temp->transform());
    BakedModel baked = Merge(*temp);
    eng::Destroy(temp);
    // References into an unordered_map survive later insertions, so a returned model stays valid
    // while others are baked.
    return cache.emplace(key, std::move(baked)).first->second;
}

eng::GameObject& ArtBake::Place(eng::Scene& scene, eng::Transform& parent, const BakedModel& model,
                                const std::string& name, eng::Vec3 position, float yaw, float scale,
                                float cullDistance) {
    eng::GameObject* go = scene.CreateObject(name, &parent);
    go->transform().SetPosition(position);
    go->transform().SetRotation(eng::Quat::Euler(0, yaw, 0));
    if (scale != 1) go->transform().SetLocalScale(eng::Vec3::One() * scale);
    for (const BakedModel::Part& p : model.parts) {
        // One renderer per material on its own child: the colours are in the vertices, so
        // the instance colour is white.
        eng::GameObject* part = scene.CreateObject(p.material->name, &go->transform());
        auto* r = part->AddComponent<eng::MeshRenderer>(p.mesh, p.material);
        r->SetColorOverride(eng::Color::White());
        r->cullDistance = cullDistance;
    }
    return *go;
}
