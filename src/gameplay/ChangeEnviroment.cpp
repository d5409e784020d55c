/*
 * Start registers this component as the shared instance, draws a random index into TerrainTextures
 * and turns that set into terrain layers. BuildTerrain then makes a new object from those layers
 * and the shape in terraindata, so the layers must be filled before it runs. The same index picks
 * the sky.
 */
#include "gameplay/ChangeEnviroment.h"

#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

ChangeEnviroment* ChangeEnviroment::Instance() {
    return eng::InstanceSlot<ChangeEnviroment>::Get();
}

void ChangeEnviroment::Start() {
    eng::InstanceSlot<ChangeEnviroment>::Set(this);
    if (TerrainTextures.empty()) return;
    int sets = static_cast<int>(TerrainTextures.size());
    // The index is used unchecked on the next line: with 3 sets it has to be 0, 1 or 2.
    selectedtexture = eng::Application::Current().random().Range(0, sets);
    const std::vector<std::string>& set =
        TerrainTextures[static_cast<size_t>(selectedtexture)].Textures;
    selectedTexture = set.size() > 1 ? set[1] : std::string();
    terraindata.layers.clear();
    for (const std::string& texture : set)
        terraindata.layers.push_back({texture, {kTileSize, kTileSize}});
    BuildTerrain();
    // The sky list may be shorter than the set list; a set without an entry leaves the scene's sky
    // as it was.
    if (static_cast<size_t>(selectedtexture) < skyboxes.size())
        eng::RenderSettings::Current().skybox = skyboxes[static_cast<size_t>(selectedtexture)];
}

// The renderer draws one texture a surface: the first layer, tiled by its size.
void ChangeEnviroment::BuildTerrain() {
    const TerrainData& d = terraindata;
    eng::GameObject* go = gameObject().scene().CreateObject("Terrain");
    if (eng::Transform* at = terrainTransform.Get()) go->transform().SetPosition(at->position());
    auto paint = std::make_shared<eng::Material>();
    if (!d.layers.empty()) {
        paint->mainTexture = d.layers.front().texture;
        // Repeats per side are terrain size over tile size: 1000 m with 700 m tiles gives about
        // 1.43.
        paint->mainTextureScale = {d.size / d.layers.front().tileSize.x,
                                   d.size / d.layers.front().tileSize.y};
    }
    go->AddComponent<eng::MeshRenderer>(
        eng::MeshFactory::Terrain(d.size, d.size, d.cells, d.cells, d.height), paint);
    terrain = go;
}
