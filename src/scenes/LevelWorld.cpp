#include "scenes/LevelWorld.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "gameplay/LevelContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/packages/WaterVolume.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr float kRiverDepth = 2.5f;  // bed below the banks
constexpr float kWaterSurface = -0.3f;
constexpr float kBridgeDeck = 0.12f;       // thickness: its underside clears a swimmer's head
constexpr float kCanalLedgeWidth = 1.5f;   // metres out from each canal wall
constexpr float kCanalLedgeDepth = 0.45f;  // its top below the pavement
constexpr float kBankSlope = 5.0f;         // metres from the water's edge to flat land
constexpr float kClearRadius = 9.0f;       // nothing grows this close to a placed thing
constexpr float kCellSize = 4.0f;          // terrain mesh cell; the collider samples twice as fine

eng::MaterialPtr Paint(eng::Color c, bool transparent = false) {
    auto m = std::make_shared<eng::Material>();
    m->color = c;
    if (transparent) m->SetTransparent(true);
    return m;
}

// Shared meshes and materials of one build, so that renderers batch.
struct Kit {
    eng::MeshPtr box = eng::MeshFactory::Box();
    eng::MeshPtr trunk = eng::MeshFactory::Cylinder(0.5f, 1, 8);
    eng::MeshPtr crown = eng::MeshFactory::Cone(0.5f, 1, 8);
    eng::MeshPtr rock = eng::MeshFactory::Sphere(0.5f, 8, 6);
    eng::MaterialPtr bark = Paint({0.4f, 0.27f, 0.15f});
    eng::MaterialPtr leaves = Paint({0.16f, 0.45f, 0.18f});
    eng::MaterialPtr darkLeaves = Paint({0.1f, 0.34f, 0.14f});
    eng::MaterialPtr stone = Paint({0.5f, 0.5f, 0.47f});
    eng::MaterialPtr water = Paint({0.15f, 0.4f, 0.6f, 0.7f}, true);
    eng::MaterialPtr asphalt = Paint({0.22f, 0.22f, 0.24f});
    eng::MaterialPtr pavement = Paint({0.55f, 0.55f, 0.52f});
    eng::MaterialPtr grass = Paint({0.3f, 0.55f, 0.25f});
    eng::NavMeshSource* nav = nullptr;  // collects the solids when the world is walked
    std::vector<eng::MaterialPtr> walls = {Paint({0.75f, 0.7f, 0.62f}), Paint({0.6f, 0.35f, 0.3f}),
                                           Paint({0.45f, 0.5f, 0.58f}), Paint({0.8f, 0.78f, 0.7f})};
};

GameObject* Part(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                 eng::MeshPtr mesh, eng::MaterialPtr material, Vec3 position, Vec3 scale) {
    GameObject* go = scene.CreateObject(name, &parent);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
    return go;
}

// A static solid box (drawn and collided with), placed in world space.
GameObject* Solid(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                  const Kit& kit, eng::MaterialPtr material, Vec3 center, Vec3 size) {
    GameObject* go = Part(scene, parent, name, kit.box, std::move(material), center, size);
    go->AddComponent<eng::BoxCollider>();
    if (kit.nav) kit.nav->AddBox(center, size);
    return go;
}

// A box of water: the visible surface and the volume animals swim in.
void Water(eng::Scene& scene, eng::Transform& parent, const std::string& name, const Kit& kit,
           Vec2 min, Vec2 max, float bed) {
    GameObject* go = scene.CreateObject(name, &parent);
    Vec3 size{max.x - min.x, kWaterSurface - bed, max.y - min.y};
    go->transform().SetPosition(
        {(min.x + max.x) / 2, (kWaterSurface + bed) / 2, (min.y + max.y) / 2});
    auto* volume = go->AddComponent<eng::BoxCollider>();
    volume->SetSize(size);
    volume->SetIsTrigger(true);
    go->AddComponent<eng::WaterVolume>()->SetSurfaceHeight(kWaterSurface);
    go->SetTag("Water");
    Part(scene, go->transform(), name + "Surface", kit.box, kit.water,
         {(min.x + max.x) / 2, kWaterSurface - 0.05f, (min.y + max.y) / 2}, {size.x, 0.1f, size.z});
}

bool NearAny(const std::vector<Vec3>& points, float x, float z, float radius) {
    for (const Vec3& p : points)
        if ((p.x - x) * (p.x - x) + (p.z - z) * (p.z - z) < radius * radius) return true;
    return false;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab{b.x - a.x, b.y - a.y};
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    float dx = p.x - (a.x + ab.x * t), dz = p.y - (a.y + ab.y * t);
    return std::sqrt(dx * dx + dz * dz);
}

// --- jungle ---

// The ground's cells as walkable quads, at the mesh's resolution.
void JungleGroundNav(const JungleLayout& j, eng::NavMeshSource& nav) {
    int cells = static_cast<int>(j.size / kCellSize);
    auto at = [&j](int x, int z) {
        float wx = -j.size / 2 + static_cast<float>(x) * kCellSize;
        float wz = -j.size / 2 + static_cast<float>(z) * kCellSize;
        return Vec3{wx, JungleGroundHeight(j, wx, wz), wz};
    };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            nav.AddQuad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1));
}

void JungleGround(eng::Scene& scene, eng::Transform& root, const JungleLayout& j) {
    GameObject* ground = scene.CreateObject("JungleGround", &root);
    ground->transform().SetPosition({-j.size / 2, 0, -j.size / 2});
    auto height = [&j](float x, float z) {
        return JungleGroundHeight(j, x - j.size / 2, z - j.size / 2);
    };
    int cells = static_cast<int>(j.size / kCellSize);
    ground->AddComponent<eng::MeshRenderer>(
        eng::MeshFactory::Terrain(j.size, j.size, cells, cells, height, {0.32f, 0.52f, 0.22f}),
        Paint(eng::Color::White()));
    int samples = cells * 2 + 1;
    float step = j.size / static_cast<float>(samples - 1);
    std::vector<float> heights(static_cast<size_t>(samples * samples));
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x)
            heights[static_cast<size_t>(z * samples + x)] =
                height(static_cast<float>(x) * step, static_cast<float>(z) * step);
    ground->AddComponent<eng::TerrainCollider>()->SetHeights(samples, samples, std::move(heights),
                                                             j.size, j.size);
    ground->SetTag("Ground");
}

void River(eng::Scene& scene, eng::Transform& root, const Kit& kit, const JungleLayout& j) {
    GameObject* river = scene.CreateObject("River", &root);
    float half = j.riverWidth / 2 + 1;
    for (size_t i = 0; i + 1 < j.river.size(); ++i) {
        Vec2 a = j.river[i], b = j.river[i + 1];
        Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y) - half};
        Vec2 max{std::max(a.x, b.x), std::max(a.y, b.y) + half};
        Water(scene, river->transform(), "RiverWater" + std::to_string(i), kit, min, max,
              -kRiverDepth);
    }
}

void Trees(eng::Scene& scene, eng::Transform& root, const Kit& kit, const JungleLayout& j,
           const std::vector<Vec3>& clear, eng::NavMeshSource* nav) {
    GameObject* trees = scene.CreateObject("Trees", &root);
    std::mt19937 rng(j.seed);
    std::uniform_real_distribution<float> pos(-j.size / 2 + 4, j.size / 2 - 4), unit(0, 1);
    for (int i = 0, placed = 0; placed < j.trees && i < j.trees * 4; ++i) {
        float x = pos(rng), z = pos(rng);
        if (DistanceToRiver(j, x, z) < j.riverWidth / 2 + kBankSlope + 2) continue;
        if (NearAny(clear, x, z, kClearRadius)) continue;
        float h = 5 + 5 * unit(rng), w = 0.5f + 0.4f * unit(rng);
        GameObject* tree =
            scene.CreateObject("Tree" + std::to_string(placed++), &trees->transform());
        tree->transform().SetPosition({x, 0, z});
        auto* trunkCollider = tree->AddComponent<eng::CapsuleCollider>();
        trunkCollider->SetRadius(w);
        trunkCollider->SetHeight(h * 0.5f);
        trunkCollider->SetCenter({0, h * 0.25f, 0});
        if (nav) nav->AddBox({x, h * 0.25f, z}, {w * 2, h * 0.5f, w * 2});
        Part(scene, tree->transform(), "Trunk", kit.trunk, kit.bark, {x, h * 0.25f, z},
             {w * 2, h * 0.5f, w * 2});
        Part(scene, tree->transform(), "Crown", kit.crown,
             unit(rng) < 0.5f ? kit.leaves : kit.darkLeaves, {x, h * 0.7f, z},
             {h * 0.6f, h * 0.6f, h * 0.6f});
    }
}

void Rocks(eng::Scene& scene, eng::Transform& root, const Kit& kit, const JungleLayout& j,
           const std::vector<Vec3>& clear, eng::NavMeshSource* nav) {
    GameObject* rocks = scene.CreateObject("Rocks", &root);
    std::mt19937 rng(j.seed + 1);
    std::uniform_real_distribution<float> pos(-j.size / 2 + 4, j.size / 2 - 4), unit(0, 1);
    for (int i = 0, placed = 0; placed < j.rocks && i < j.rocks * 4; ++i) {
        float x = pos(rng), z = pos(rng);
        if (DistanceToRiver(j, x, z) < j.riverWidth / 2 + 1 || NearAny(clear, x, z, kClearRadius))
            continue;
        float s = 1 + 2.5f * unit(rng);
        GameObject* rock = Part(scene, rocks->transform(), "Rock" + std::to_string(placed++),
                                kit.rock, kit.stone, {x, s * 0.2f, z}, {s * 1.3f, s * 0.8f, s});
        rock->AddComponent<eng::SphereCollider>();
        if (nav) nav->AddBox({x, s * 0.2f, z}, {s * 1.1f, s * 0.8f, s * 0.85f});
    }
}

// --- city ---

void CityGround(eng::Scene& scene, eng::Transform& root, const Kit& kit, const CityLayout& c) {
    float half = c.size / 2, canal = c.road / 2;
    float north = half - (c.canalZ + canal), south = (c.canalZ - canal) + half;
    Solid(scene, root, "GroundNorth", kit, kit.pavement, {0, -0.5f, c.canalZ + canal + north / 2},
          {c.size, 1, north});
    Solid(scene, root, "GroundSouth", kit, kit.pavement, {0, -0.5f, c.canalZ - canal - south / 2},
          {c.size, 1, south});
    Solid(scene, root, "CanalBed", kit, kit.stone, {0, -kRiverDepth - 0.5f, c.canalZ},
          {c.size, 1, c.road});
    Water(scene, root, "Canal", kit, {-half, c.canalZ - canal}, {half, c.canalZ + canal},
          -kRiverDepth);
    // A submerged ledge along each wall: a swimmer climbs onto it and from there onto the
    // pavement, in two steps each lower than an animal's stride.
    for (float side : {-1.0f, 1.0f}) {
        float z = c.canalZ + side * (canal - kCanalLedgeWidth / 2);
        float height = kRiverDepth - kCanalLedgeDepth;
        Solid(scene, root, side < 0 ? "CanalLedgeSouth" : "CanalLedgeNorth", kit, kit.stone,
              {0, -kRiverDepth + height / 2, z}, {c.size, height, kCanalLedgeWidth});
    }
}

void Roads(eng::Scene& scene, eng::Transform& root, const Kit& kit, const CityLayout& c) {
    GameObject* roads = scene.CreateObject("Roads", &root);
    int n = static_cast<int>(c.size / c.block / 2);
    for (int k = -n; k <= n; ++k) {
        float at = static_cast<float>(k) * c.block;
        Part(scene, roads->transform(), "RoadX" + std::to_string(k), kit.box, kit.asphalt,
             {at, 0.01f, 0}, {c.road, 0.02f, c.size});
        // A bridge carries every north-south road over the canal: a thin deck flush with the
        // road, which a swimmer passes under, and a parapet on each side.
        float width = c.road * 0.75f, length = c.road + 2;
        std::string id = std::to_string(k);
        Solid(scene, roads->transform(), "Bridge" + id, kit, kit.asphalt,
              {at, -kBridgeDeck / 2, c.canalZ}, {width, kBridgeDeck, length});
        for (float side : {-1.0f, 1.0f})
            Solid(scene, roads->transform(), "BridgeParapet" + id + (side < 0 ? "W" : "E"), kit,
                  kit.stone, {at + side * (width / 2 - 0.2f), 0.5f, c.canalZ},
                  {0.4f, 1, length - 2});
        if (std::fabs(at - c.canalZ) < 1) continue;  // the canal runs here instead
        Part(scene, roads->transform(), "RoadZ" + std::to_string(k), kit.box, kit.asphalt,
             {0, 0.01f, at}, {c.size, 0.02f, c.road});
    }
}

// One block between roads: a park if a level plays there, else a few buildings.
void Block(eng::Scene& scene, eng::Transform& parent, const Kit& kit, Vec2 min, Vec2 max,
           const std::vector<Vec3>& clear, std::mt19937& rng) {
    Vec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    std::string id = std::to_string(static_cast<int>(centre.x)) + "_" +
                     std::to_string(static_cast<int>(centre.y));
    bool used = false;
    for (const Vec3& p : clear)
        used = used || (p.x > min.x - 2 && p.x < max.x + 2 && p.z > min.y - 2 && p.z < max.y + 2);
    if (used) {
        Part(scene, parent, "Park" + id, kit.box, kit.grass, {centre.x, 0.02f, centre.y},
             {max.x - min.x, 0.04f, max.y - min.y});
        return;
    }
    std::uniform_real_distribution<float> unit(0, 1);
    float w = (max.x - min.x) / 2 - 3, d = (max.y - min.y) / 2 - 3;
    for (int q = 0; q < 4; ++q) {
        float h = 8 + 28 * unit(rng);
        Vec3 at{centre.x + (q % 2 ? 1 : -1) * (w / 2 + 1), h / 2,
                centre.y + (q / 2 ? 1 : -1) * (d / 2 + 1)};
        Solid(scene, parent, "Building" + id + "_" + std::to_string(q), kit,
              kit.walls[static_cast<size_t>(rng() % kit.walls.size())], at, {w, h, d});
    }
}

void Buildings(eng::Scene& scene, eng::Transform& root, const Kit& kit, const CityLayout& c,
               const std::vector<Vec3>& clear) {
    GameObject* city = scene.CreateObject("Buildings", &root);
    std::mt19937 rng(c.seed);
    int n = static_cast<int>(c.size / c.block / 2);
    for (int i = -n; i < n; ++i)
        for (int k = -n; k < n; ++k) {
            float x0 = static_cast<float>(i) * c.block + c.road / 2 + 2;
            float z0 = static_cast<float>(k) * c.block + c.road / 2 + 2;
            float x1 = static_cast<float>(i + 1) * c.block - c.road / 2 - 2;
            float z1 = static_cast<float>(k + 1) * c.block - c.road / 2 - 2;
            Block(scene, city->transform(), kit, {x0, z0}, {x1, z1}, clear, rng);
        }
}

void AddContentPoint(std::vector<Vec3>& out, Vec3 p) {
    out.push_back(p);
}

}  // namespace

float DistanceToRiver(const JungleLayout& j, float x, float z) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < j.river.size(); ++i)
        best = std::min(best, SegmentDistance({x, z}, j.river[i], j.river[i + 1]));
    return best;
}

float JungleGroundHeight(const JungleLayout& j, float x, float z) {
    if (j.river.size() < 2) return 0;
    float d = DistanceToRiver(j, x, z) - j.riverWidth / 2;
    if (d >= kBankSlope) return 0;
    if (d <= 0) return -kRiverDepth;
    float t = d / kBankSlope;
    return -kRiverDepth * (1 - t * t * (3 - 2 * t));
}

std::vector<Vec3> ContentPoints(const LevelContent& content, bool city) {
    std::vector<Vec3> out;
    for (const LevelSpec& l : content.levels) {
        if (l.city != city) continue;
        AddContentPoint(out, l.spawn.position);
        // The views of the intro camera and of the follow camera behind the crocodile.
        eng::Quat yaw = eng::Quat::Euler(0, l.spawn.yaw, 0);
        Vec3 eye = l.spawn.position + yaw * l.introCamera;
        AddContentPoint(out, eye);
        AddContentPoint(out, (eye + l.spawn.position) * 0.5f);
        AddContentPoint(out, l.spawn.position - yaw * Vec3{0, 0, 9});
        for (const ObjectiveSpec& o : l.objectives) {
            for (const TargetSpec& t : o.targets) AddContentPoint(out, t.position);
            if (o.checkpoint) AddContentPoint(out, o.checkpoint->position);
        }
        for (const TargetSpec& t : l.creatures) AddContentPoint(out, t.position);
        if (!l.destruction.present) continue;
        AddContentPoint(out, l.destruction.spawn.position);
        for (const PropSpec& p : l.destruction.props) AddContentPoint(out, p.position);
    }
    if (city) return out;
    for (const SpawnSpec& s : content.freeModeSpawns) AddContentPoint(out, s.position);
    for (const Vec3& c : content.freeModeCoins) AddContentPoint(out, c);
    return out;
}

GameObject* BuildJungle(eng::Scene& scene, const LevelContent& content, eng::NavMeshSource* nav) {
    Kit kit;
    kit.nav = nav;
    if (nav) JungleGroundNav(content.jungle, *nav);
    GameObject* env = scene.CreateObject("EnvJungle");
    std::vector<Vec3> clear = ContentPoints(content, false);
    JungleGround(scene, env->transform(), content.jungle);
    River(scene, env->transform(), kit, content.jungle);
    Trees(scene, env->transform(), kit, content.jungle, clear, nav);
    Rocks(scene, env->transform(), kit, content.jungle, clear, nav);
    env->SetActive(false);
    return env;
}

GameObject* BuildCity(eng::Scene& scene, const LevelContent& content, eng::NavMeshSource* nav) {
    Kit kit;
    kit.nav = nav;
    GameObject* env = scene.CreateObject("EnvCity");
    std::vector<Vec3> clear = ContentPoints(content, true);
    CityGround(scene, env->transform(), kit, content.city);
    Roads(scene, env->transform(), kit, content.city);
    Buildings(scene, env->transform(), kit, content.city, clear);
    env->SetActive(false);
    return env;
}
