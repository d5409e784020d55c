/*
 * Caches meshes and materials by string key and builds scene objects that draw them. The
 * primitives and material kinds wrap Mesh and Material, which call the maker only for a new key,
 * so equal keys give the same shared object. All material kinds share one map: a name used first
 * by Lit and then by Glow returns the Lit material. Joint creates and poses a child, and Part adds
 * a scale and a renderer to it.
 */
#include "scenes/art/ArtKit.h"

#include <cstdio>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtMeshes.h"

using eng::MaterialPtr;
using eng::MeshFactory;
using eng::MeshPtr;

ArtKit& ArtKit::Current() {
    return eng::Application::Current().Global<ArtKit>();
}

MeshPtr ArtKit::Mesh(const std::string& key, const std::function<MeshPtr()>& make) {
    // The entry exists before `make` runs, so `make` must not add meshes itself: a rehash would
    // invalidate `it`.
    auto [it, added] = meshes_.try_emplace(key);
    if (added) it->second = make();
    return it->second;
}

MaterialPtr ArtKit::Material(const std::string& key, const std::function<MaterialPtr()>& make) {
    auto [it, added] = materials_.try_emplace(key);
    if (added) {
        it->second = make();
        // The key becomes the material's name, which ArtBake uses to name the objects of its
        // copies. `make` must not return null.
        it->second->name = key;
    }
    return it->second;
}

MaterialPtr ArtKit::Lit(const std::string& name, eng::Color color, float gloss,
                        std::string_view texture) {
    // Capturing by reference works because the lambda runs, if at all, before Material returns.
    return Material(name, [&] {
        auto m = std::make_shared<eng::Material>("Standard");
        m->color = color;
        m->mainTexture = std::string(texture);
        m->SetFloat("_Glossiness", gloss);
        return m;
    });
}

MaterialPtr ArtKit::Glow(const std::string& name, eng::Color color, eng::Color emission) {
    return Material(name, [&] {
        auto m = std::make_shared<eng::Material>("Standard");
        m->color = color;
        m->emissionColor = emission;
        m->SetFloat("_Glossiness", 0.5f);
        return m;
    });
}

MaterialPtr ArtKit::Clear(const std::string& name, eng::Color color) {
    return Material(name, [&] {
        auto m = std::make_shared<eng::Material>("Legacy Shaders/Transparent/Diffuse");
        m->color = color;
        return m;
    });
}

MaterialPtr ArtKit::Particles(const std::string& name, eng::Color tint, bool additive) {
    return Material(name, [&] {
        auto m = std::make_shared<eng::Material>(additive ? "Particles/Additive"
                                                          : "Particles/Standard Unlit");
        m->color = tint;
        return m;
    });
}

MeshPtr ArtKit::Box() {
    return Mesh("box", [] { return MeshFactory::Box(); });
}
MeshPtr ArtKit::Sphere() {
    return Mesh("sphere", [] { return ArtMeshes::Faceted(*MeshFactory::Sphere(0.5f, 10, 7)); });
}
MeshPtr ArtKit::Ball() {
    return Mesh("ball", [] { return MeshFactory::Sphere(0.5f, 12, 8); });
}
MeshPtr ArtKit::Cylinder() {
    return Mesh("cylinder",
                [] { return ArtMeshes::Faceted(*MeshFactory::Cylinder(0.5f, 1.0f, 8)); });
}
MeshPtr ArtKit::Disc() {
    return Mesh("disc", [] { return MeshFactory::Cylinder(0.5f, 1.0f, 16); });
}
MeshPtr ArtKit::Cone() {
    return Mesh("cone", [] { return ArtMeshes::Faceted(*MeshFactory::Cone(0.5f, 1.0f, 8)); });
}
MeshPtr ArtKit::Loft(float farScale, float farRise) {
    return Loft(eng::Vec2{farScale, farScale}, farRise);
}
MeshPtr ArtKit::Loft(eng::Vec2 far, float farRise) {
    char key[64];
    // Three decimals decide which lofts are shared: far (0.5, 0.5) without rise gives "loft 0.500
    // 0.500 0.000", and so does the square overload with 0.5. Values that round alike get the mesh
    // made first.
    std::snprintf(key, sizeof key, "loft %.3f %.3f %.3f", far.x, far.y, farRise);
    return Mesh(key, [&] { return ArtMeshes::Loft(far, farRise); });
}
MeshPtr ArtKit::Blob(int variant) {
    return Mesh("blob " + std::to_string(variant),
                [&] { return ArtMeshes::Blob(static_cast<uint32_t>(variant), 0.22f); });
}
MeshPtr ArtKit::Plane() {
    return Mesh("plane", [] { return MeshFactory::Plane(1, 1); });
}

eng::GameObject& ArtKit::Part(eng::Transform& parent, std::string name, MeshPtr mesh,
                              MaterialPtr material, eng::Vec3 position, eng::Vec3 euler,
                              eng::Vec3 scale) {
    eng::Transform& t = Joint(parent, std::move(name), position, euler);
    // The scale sits on the drawn object, so children added to it inherit the scale; a Joint
    // serves better as a group.
    t.SetLocalScale(scale);
    t.gameObject().AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
    return t.gameObject();
}

eng::Transform& ArtKit::Joint(eng::Transform& parent, std::string name, eng::Vec3 position,
                              eng::Vec3 euler) {
    // The child is created in the parent's own scene, so `parent` must already belong to one; the
    // pose set below is local to it.
    eng::GameObject* go = parent.gameObject().scene().CreateObject(std::move(name), &parent);
    eng::Transform& t = go->transform();
    t.SetLocalPosition(position);
    t.SetLocalRotation(eng::Quat::Euler(euler));
    return t;
}
