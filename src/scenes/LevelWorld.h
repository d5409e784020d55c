#pragma once
// The two environments of the play scene, built from the content's world layout and dressed
// with the art library: the jungle (a textured height field with a river, palms, broadleaf
// trees, bushes, rocks, villages of huts and fences) and the city (the library's buildings in
// blocks between marked roads and pavements, street furniture, parked cars, a canal with
// bridges and boats, parks where levels play). Solids are colliders and navigation obstacles
// as drawn. Both start inactive; the
// level manager switches one on. Nothing is built where a level places something.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"

namespace eng {
class GameObject;
class NavMeshSource;
class Scene;
}  // namespace eng
struct LevelContent;
struct JungleLayout;

/// Scrolls the waves of the water surfaces (on each environment's root).
class WaterWaves : public eng::Component {
  public:
    eng::MaterialPtr water;  ///< the shared water material, set by the first surface built
    void Update() override;
};

/// Points that must stay clear of trees, rocks and buildings (spawns, targets, checkpoints,
/// props, free-mode spawns and coins) of one world.
std::vector<eng::Vec3> ContentPoints(const LevelContent& content, bool city);

/// "EnvJungle", inactive. With `nav`, its ground and obstacles are added to that source.
eng::GameObject* BuildJungle(eng::Scene& scene, const LevelContent& content,
                             eng::NavMeshSource* nav = nullptr);
/// "EnvCity", inactive. With `nav`, its ground, bridges and buildings are added to that source.
eng::GameObject* BuildCity(eng::Scene& scene, const LevelContent& content,
                           eng::NavMeshSource* nav = nullptr);

/// Ground height of the jungle at (x, z): 0 on land, down to the river bed in the channel.
float JungleGroundHeight(const JungleLayout& layout, float x, float z);
/// Distance from (x, z) to the river's centre line.
float DistanceToRiver(const JungleLayout& layout, float x, float z);
