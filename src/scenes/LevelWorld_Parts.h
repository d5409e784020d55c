#pragma once
// Pieces shared by the builders of the two environments (LevelWorld*.cpp): the shared
// materials of one build, static solids that are drawn, collided with and cut out of the
// navigation mesh together, water volumes with their surfaces, and placement tests.
#include <string>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace eng {
class GameObject;
class NavMeshSource;
class Scene;
class Transform;
}  // namespace eng
struct BakedModel;

namespace levelworld {

constexpr float kRiverDepth = 2.5f;  // bed below the banks
constexpr float kWaterSurface = -0.3f;
constexpr float kBankSlope = 5.0f;    // metres from the water's edge to flat land
constexpr float kClearRadius = 9.0f;  // nothing grows this close to a placed thing
constexpr float kCellSize = 4.0f;     // terrain mesh cell; the collider samples twice as fine

// Metres (at a LOD bias of 1) beyond which dressing is not drawn; the haze hides the cut at
// the higher quality levels, the lower ones trade it for frame rate.
namespace cull {
constexpr float kTree = 320, kBush = 90, kRock = 150, kHut = 260, kFence = 120, kLamp = 160,
                kCar = 200, kBoat = 250;
}

struct Kit {
    Kit();
    eng::MeshPtr box;
    eng::NavMeshSource* nav = nullptr;  // collects the solids when the world is walked
};

eng::GameObject* Part(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                      eng::MeshPtr mesh, eng::MaterialPtr material, eng::Vec3 position,
                      eng::Vec3 scale);
/// A static solid box (drawn and collided with, cut out of the navigation mesh), world space.
eng::GameObject* Solid(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                       const Kit& kit, eng::MaterialPtr material, eng::Vec3 center, eng::Vec3 size);
/// A copy of a baked model whose box (its bounds, `shrink` of their width) is a collider and
/// a navigation obstacle: buildings, huts, rocks, parked cars.
eng::GameObject& SolidModel(eng::Scene& scene, eng::Transform& parent, const Kit& kit,
                            const BakedModel& model, const std::string& name, eng::Vec3 at,
                            float yaw, float scale, float shrink, float cullDistance);
/// A box of water from `min` to `max` (x, z) down to `bed`: the textured surface and the
/// volume animals swim in.
void Water(eng::Scene& scene, eng::Transform& parent, const std::string& name, eng::Vec2 min,
           eng::Vec2 max, float bed);

bool NearAny(const std::vector<eng::Vec3>& points, float x, float z, float radius);
float SegmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b);

}  // namespace levelworld
