#pragma once
// The shared meshes and materials of the procedural art, one set per application: every model
// built in the same application draws with the same mesh and material objects, so the
// renderer batches them by (mesh, material). Primitives are unit-sized and placed with the
// part's scale. Also the two helpers every builder uses to make its hierarchy.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class ArtKit {
  public:
    /// The current application's kit (made on first use, gone with the application).
    static ArtKit& Current();

    /// The mesh stored under `key`, made by `make` the first time.
    eng::MeshPtr Mesh(const std::string& key, const std::function<eng::MeshPtr()>& make);
    /// The material stored under `key`, made by `make` the first time.
    eng::MaterialPtr Material(const std::string& key,
                              const std::function<eng::MaterialPtr()>& make);

    /// A lit opaque material; the first call with a name fixes its look. `texture` names a
    /// procedural surface pattern ("noise", "stripe", "brick", "grid", "check").
    eng::MaterialPtr Lit(const std::string& name, eng::Color color, float gloss = 0.1f,
                         std::string_view texture = {});
    /// A lit material that glows with `emission` (lamps, coins, rings).
    eng::MaterialPtr Glow(const std::string& name, eng::Color color, eng::Color emission);
    /// A see-through lit material (glass, wake foam).
    eng::MaterialPtr Clear(const std::string& name, eng::Color color);
    /// A particle material, additive (sparks, fire) or alpha-blended (smoke, blood).
    eng::MaterialPtr Particles(const std::string& name, eng::Color tint, bool additive);

    // Unit primitives (size 1, centred): faceted where low-poly reads better.
    eng::MeshPtr Box();
    eng::MeshPtr Sphere();                                 ///< faceted, 10 x 7
    eng::MeshPtr Ball();                                   ///< smooth, for eyes and round things
    eng::MeshPtr Cylinder();                               ///< 8 sides, along Y
    eng::MeshPtr Disc();                                   ///< 16 sides, along Y (coins, wheels)
    eng::MeshPtr Cone();                                   ///< 8 sides, along Y, tip up
    eng::MeshPtr Loft(float farScale, float farRise = 0);  ///< ArtMeshes::Loft, square far end
    eng::MeshPtr Loft(eng::Vec2 far, float farRise = 0);
    eng::MeshPtr Blob(int variant);  ///< lumpy faceted ball, a few variants
    eng::MeshPtr Plane();            ///< 1 x 1 in XZ, facing up

    size_t meshCount() const { return meshes_.size(); }
    size_t materialCount() const { return materials_.size(); }

    /// A child object of `parent` drawing `mesh` with `material`, at a local pose.
    static eng::GameObject& Part(eng::Transform& parent, std::string name, eng::MeshPtr mesh,
                                 eng::MaterialPtr material, eng::Vec3 position,
                                 eng::Vec3 euler = {}, eng::Vec3 scale = eng::Vec3::One());
    /// An empty child transform (a joint or a group) at a local pose.
    static eng::Transform& Joint(eng::Transform& parent, std::string name, eng::Vec3 position = {},
                                 eng::Vec3 euler = {});

  private:
    std::unordered_map<std::string, eng::MeshPtr> meshes_;
    std::unordered_map<std::string, eng::MaterialPtr> materials_;
};
