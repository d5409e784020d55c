#pragma once
// The random terrain: on its first frame it picks one of its texture sets at random, builds a
// terrain from `terraindata` with one layer per texture of the set (tiles of 700 x 700 m),
// puts it where `terrainTransform` stands and gives the scene the sky that goes with the set.
#include <functional>
#include <string>
#include <vector>

#include "gameplay/TerrainTexture.h"
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"
#include "platform/render/Material.h"

/// A texture layer of a terrain.
struct TerrainLayer {
    std::string texture;
    eng::Vec2 tileSize{700, 700};  ///< metres the texture spans once
};

/// The shape of a terrain: a square of `size` metres, `cells` quads a side, heights from
/// `height(x, z)` (metres, x and z from the terrain's corner); and its layers.
struct TerrainData {
    float size = 1000;
    int cells = 40;
    std::function<float(float x, float z)> height;
    std::vector<TerrainLayer> layers;
};

class ChangeEnviroment : public eng::Component {
  public:
    /// The scene's random terrain, or null.
    static ChangeEnviroment* Instance();

    static constexpr float kTileSize = 700;

    std::vector<TerrainTexture> TerrainTextures;
    TerrainData terraindata;
    eng::Ref<eng::GameObject> terrain;          ///< the built terrain
    eng::Ref<eng::Transform> terrainTransform;  ///< where the terrain's corner goes
    int selectedtexture = 0;
    std::string selectedTexture;             ///< entry 1 of the chosen set (empty if it has one)
    std::vector<eng::MaterialPtr> skyboxes;  ///< one per texture set

    void Start() override;

  private:
    void BuildTerrain();
};
