// The city: pavements with slab joints, marked roads, the canal with its ledges, bridges and
// boats, blocks of the art library's buildings, lamp posts, parked and moving cars.
#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Random.h"
#include "scenes/LevelWorld.h"
#include "scenes/LevelWorld_Parts.h"
#include "scenes/art/ArtBake.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ModelLibrary.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;
using namespace levelworld;

namespace {

constexpr float kBridgeDeck = 0.12f;       // thickness: its underside clears a swimmer's head
constexpr float kCanalLedgeWidth = 1.5f;   // metres out from each canal wall
constexpr float kCanalLedgeDepth = 0.45f;  // its top below the pavement
constexpr float kLane = 3.5f;

// A lit material whose pattern is laid in world space, `tile` metres per repeat.
eng::MaterialPtr Surface(const std::string& name, eng::Color c, const char* texture, float tile) {
    return ArtKit::Current().Material(name, [&] {
        auto m = std::make_shared<eng::Material>("Standard");
        m->color = c;
        m->mainTexture = texture;
        m->SetFloat("_Glossiness", 0.04f);
        m->SetFloat("_WorldTile", tile);
        return m;
    });
}

struct CityLook {
    eng::MaterialPtr pavement = Surface("city pavement", eng::Color::Hex(0x8e8a84), "concrete", 2);
    eng::MaterialPtr asphalt = Surface("city asphalt", eng::Color::Hex(0x3c3c40), "asphalt", 3);
    eng::MaterialPtr canalWall = Surface("canal stone", eng::Color::Hex(0x8a7e70), "brick", 2.5f);
    eng::MaterialPtr bridge = Surface("bridge concrete", eng::Color::Hex(0x9a9a94), "concrete", 3);
    eng::MaterialPtr grass = Surface("park grass", eng::Color::Hex(0x3a6a24), "grass", 4);
    eng::MaterialPtr paint = ArtKit::Current().Lit("road paint", eng::Color::Hex(0xf0f0e8), 0.1f);
};

// Drives to and fro along a straight lane, turning round at each end; kinematic, so it
// pushes what is in its way instead of passing through it.
class LaneTraffic : public eng::Component {
  public:
    Vec3 from, to;
    float speed = 6;  ///< m/s
    float along = 0;  ///< metres from `from`, signed by the direction of travel

    void FixedUpdate() override {
        const Vec3 d = to - from;
        const float length = d.Length();
        if (length <= 0) return;
        along += speed * App().time().deltaTime();
        if (along > 2 * length) along -= 2 * length;
        const bool back = along > length;
        const float t = (back ? 2 * length - along : along) / length;
        // Back on the other lane, a lane's width to the side.
        const Vec3 side = Vec3{d.z, 0, -d.x} * (kLane / length);
        const Vec3 p = from + d * t + (back ? side : Vec3{});
        const Vec3 heading = back ? -d : d;
        auto* body = gameObject().GetComponent<eng::Rigidbody>();
        const eng::Quat yaw = eng::Quat::Euler(0, std::atan2(heading.x, heading.z) * 57.29578f, 0);
        // It turns only at the lane's ends: the heading goes straight to the transform.
        transform().SetRotation(yaw);
        if (body)
            body->MovePosition(p);
        else
            transform().SetPosition(p);
    }
};

// Drifts along the canal (either way) and comes round again at its end; kinematic, so it
// pushes a swimmer in its way instead of passing through it.
class CanalDrift : public eng::Component {
  public:
    float speed = 1.5f, halfLength = 240;  ///< m/s (signed), metres from the middle to an end
    void FixedUpdate() override {
        Vec3 p = transform().position();
        p.x += speed * App().time().deltaTime();
        // Round again at whichever end it passed: the wrap is a jump, not a sweep.
        const bool wrapped = p.x > halfLength || p.x < -halfLength;
        if (p.x > halfLength) p.x -= 2 * halfLength;
        if (p.x < -halfLength) p.x += 2 * halfLength;
        auto* body = gameObject().GetComponent<eng::Rigidbody>();
        if (body && !wrapped)
            body->MovePosition(p);
        else
            transform().SetPosition(p);
    }
};

void CityGround(eng::Scene& scene, eng::Transform& root, const Kit& kit, const CityLook& look,
                const CityLayout& c) {
    float half = c.size / 2, canal = c.road / 2;
    float north = half - (c.canalZ + canal), south = (c.canalZ - canal) + half;
    Solid(scene, root, "GroundNorth", kit, look.pavement, {0, -0.5f, c.canalZ + canal + north / 2},
          {c.size, 1, north});
    Solid(scene, root, "GroundSouth", kit, look.pavement, {0, -0.5f, c.canalZ - canal - south / 2},
          {c.size, 1, south});
    // The canal walls show below the pavement's edge.
    for (float side : {-1.0f, 1.0f})
        Part(scene, root, "CanalWall", kit.box, look.canalWall,
             {0, -kRiverDepth / 2 - 0.5f, c.canalZ + side * (canal + 0.05f)},
             {c.size, kRiverDepth + 1, 0.1f});
    Solid(scene, root, "CanalBed", kit, look.canalWall, {0, -kRiverDepth - 0.5f, c.canalZ},
          {c.size, 1, c.road});
    Water(scene, root, "Canal", {-half, c.canalZ - canal}, {half, c.canalZ + canal}, -kRiverDepth);
    // A submerged ledge along each wall: a swimmer climbs onto it and from there onto the
    // pavement, in two steps each lower than an animal's stride.
    for (float side : {-1.0f, 1.0f}) {
        float z = c.canalZ + side * (canal - kCanalLedgeWidth / 2);
        float height = kRiverDepth - kCanalLedgeDepth;
        Solid(scene, root, side < 0 ? "CanalLedgeSouth" : "CanalLedgeNorth", kit, look.canalWall,
              {0, -kRiverDepth + height / 2, z}, {c.size, height, kCanalLedgeWidth});
    }
}

// White dashes down the middle of a road of `length` along +Z (one mesh per road).
eng::MeshPtr CentreLine(float length) {
    std::vector<eng::MeshPart> dashes;
    auto box = ArtKit::Current().Box();
    for (float z = -length / 2 + 2; z < length / 2 - 2; z += 6)
        dashes.push_back({box, eng::Mat4::TRS({0, 0, z}, eng::Quat::Identity(), {0.18f, 0.01f, 3}),
                          std::nullopt});
    return eng::MeshFactory::Combine(dashes);
}

void Roads(eng::Scene& scene, eng::Transform& root, const Kit& kit, const CityLook& look,
           const CityLayout& c) {
    GameObject* roads = scene.CreateObject("Roads", &root);
    const eng::MeshPtr line = CentreLine(c.size);
    int n = static_cast<int>(c.size / c.block / 2);
    for (int k = -n; k <= n; ++k) {
        float at = static_cast<float>(k) * c.block;
        std::string id = std::to_string(k);
        Part(scene, roads->transform(), "RoadX" + id, kit.box, look.asphalt, {at, 0.01f, 0},
             {c.road, 0.02f, c.size});
        Part(scene, roads->transform(), "LineX" + id, line, look.paint, {at, 0.025f, 0}, {1, 1, 1});
        // A bridge carries every north-south road over the canal: a thin deck flush with the
        // road, which a swimmer passes under, and a parapet on each side.
        float width = c.road * 0.75f, length = c.road + 2;
        Solid(scene, roads->transform(), "Bridge" + id, kit, look.bridge,
              {at, -kBridgeDeck / 2, c.canalZ}, {width, kBridgeDeck, length});
        for (float side : {-1.0f, 1.0f})
            Solid(scene, roads->transform(), "BridgeParapet" + id + (side < 0 ? "W" : "E"), kit,
                  look.bridge, {at + side * (width / 2 - 0.2f), 0.5f, c.canalZ},
                  {0.4f, 1, length - 2});
        if (std::fabs(at - c.canalZ) < 1) continue;  // the canal runs here instead
        Part(scene, roads->transform(), "RoadZ" + id, kit.box, look.asphalt, {0, 0.01f, at},
             {c.size, 0.02f, c.road});
        GameObject* lz = Part(scene, roads->transform(), "LineZ" + id, line, look.paint,
                              {0, 0.025f, at}, {1, 1, 1});
        lz->transform().SetRotation(eng::Quat::Euler(0, 90, 0));
    }
}

// The building kinds of a city block and how tall they run.
struct BuildingLook {
    BuildingKind kind;
    int minFloors, maxFloors;
};
constexpr BuildingLook kBuildings[] = {{BuildingKind::Apartment, 3, 8},
                                       {BuildingKind::Office, 6, 12},
                                       {BuildingKind::Shop, 1, 2},
                                       {BuildingKind::House, 1, 1},
                                       {BuildingKind::Warehouse, 1, 1}};

const BakedModel& BuildingModel(eng::Scene& scene, const BuildingLook& b, int floors) {
    return ArtBake::Model(
        scene,
        "building " + std::to_string(static_cast<int>(b.kind)) + " " + std::to_string(floors),
        [&](eng::Transform& t) { ModelLibrary::Building(t, b.kind, floors); });
}

// One block between roads: a park if a level plays there, else four buildings facing out,
// each fitted to its lot.
void Block(eng::Scene& scene, eng::Transform& parent, const Kit& kit, const CityLook& look,
           Vec2 min, Vec2 max, const std::vector<Vec3>& clear, eng::Random& rng) {
    Vec2 centre{(min.x + max.x) / 2, (min.y + max.y) / 2};
    std::string id = std::to_string(static_cast<int>(centre.x)) + "_" +
                     std::to_string(static_cast<int>(centre.y));
    bool used = false;
    for (const Vec3& p : clear)
        used = used || (p.x > min.x - 2 && p.x < max.x + 2 && p.z > min.y - 2 && p.z < max.y + 2);
    if (used) {
        Part(scene, parent, "Park" + id, kit.box, look.grass, {centre.x, 0.02f, centre.y},
             {max.x - min.x, 0.04f, max.y - min.y});
        return;
    }
    const float lot = std::min(max.x - min.x, max.y - min.y) / 2 - 1;
    for (int q = 0; q < 4; ++q) {
        const BuildingLook& b = kBuildings[static_cast<size_t>(rng.Range(0, 5))];
        const int floors = rng.Range(b.minFloors, b.maxFloors + 1);
        const BakedModel& model = BuildingModel(scene, b, floors);
        const Vec3 size = model.bounds.size();
        const float scale = std::min(1.0f, lot / std::max(size.x, size.z));
        const float sx = q % 2 ? 1.0f : -1.0f, sz = q / 2 ? 1.0f : -1.0f;
        Vec3 at{centre.x + sx * (lot / 2 + 0.5f), 0, centre.y + sz * (lot / 2 + 0.5f)};
        SolidModel(scene, parent, kit, model, "Building" + id + "_" + std::to_string(q), at,
                   sz > 0 ? 0.0f : 180.0f, scale, 1, 0);
    }
}

void Buildings(eng::Scene& scene, eng::Transform& root, const Kit& kit, const CityLook& look,
               const CityLayout& c, const std::vector<Vec3>& clear) {
    GameObject* city = scene.CreateObject("Buildings", &root);
    eng::Random rng(c.seed);
    int n = static_cast<int>(c.size / c.block / 2);
    for (int i = -n; i < n; ++i)
        for (int k = -n; k < n; ++k) {
            float x0 = static_cast<float>(i) * c.block + c.road / 2 + 2;
            float z0 = static_cast<float>(k) * c.block + c.road / 2 + 2;
            float x1 = static_cast<float>(i + 1) * c.block - c.road / 2 - 2;
            float z1 = static_cast<float>(k + 1) * c.block - c.road / 2 - 2;
            Block(scene, city->transform(), kit, look, {x0, z0}, {x1, z1}, clear, rng);
        }
}

// Lamp posts at the block corners, kept off the places levels use.
void StreetFurniture(eng::Scene& scene, eng::Transform& root, const Kit& kit, const CityLayout& c,
                     const std::vector<Vec3>& clear) {
    GameObject* street = scene.CreateObject("StreetFurniture", &root);
    const auto& lamp =
        ArtBake::Model(scene, "lamp post", [](eng::Transform& t) { ModelLibrary::LampPost(t); });
    int n = static_cast<int>(c.size / c.block / 2);
    const float off = c.road / 2 + 1;
    for (int i = -n; i <= n; ++i)
        for (int k = -n; k <= n; ++k) {
            const float x = static_cast<float>(i) * c.block, z = static_cast<float>(k) * c.block;
            for (int corner = 0; corner < 4; ++corner) {
                Vec3 at{x + (corner % 2 ? off : -off), 0, z + (corner / 2 ? off : -off)};
                if (std::fabs(at.z - c.canalZ) < c.road / 2 + 2 || NearAny(clear, at.x, at.z, 4))
                    continue;
                SolidModel(scene, street->transform(), kit, lamp, "LampPost", at,
                           corner / 2 ? 180.0f : 0.0f, 1, 0.3f, cull::kLamp);
            }
        }
}

void Vehicles(eng::Scene& scene, eng::Transform& root, const Kit& kit, const CityLayout& c,
              const std::vector<Vec3>& clear) {
    GameObject* cars = scene.CreateObject("Vehicles", &root);
    eng::Random rng(c.seed + 5);
    int n = static_cast<int>(c.size / c.block / 2);
    auto model = [&](int pick) -> const BakedModel& {
        const VehicleKind kind =
            pick < 6 ? VehicleKind::Car : (pick == 6 ? VehicleKind::Jeep : VehicleKind::PoliceCar);
        return ArtBake::Model(scene, "vehicle " + std::to_string(pick),
                              [&](eng::Transform& t) { ModelLibrary::Vehicle(t, kind, pick); });
    };
    // Parked along the kerbs of the north-south roads, off the crossings.
    const float kerb = c.road / 2 - 1.3f;
    for (int k = -n; k <= n; ++k) {
        const float x = static_cast<float>(k) * c.block;
        for (float z = -c.size / 2 + 8; z < c.size / 2 - 8; z += 7) {
            const float cross = std::fabs(std::remainder(z, c.block));
            if (cross < c.road / 2 + 4 || std::fabs(z - c.canalZ) < c.road) continue;
            if (rng.Value() > 0.3f) continue;
            const float side = rng.Value() < 0.5f ? -1.0f : 1.0f;
            if (NearAny(clear, x + side * kerb, z, kClearRadius)) continue;
            SolidModel(scene, cars->transform(), kit, model(rng.Range(0, 8)), "ParkedCar",
                       {x + side * kerb, 0.02f, z}, side < 0 ? 180.0f : 0.0f, 1, 1, cull::kCar);
        }
    }
    // Traffic on the east-west roads that no level uses.
    for (int k = -n; k <= n; ++k) {
        const float z = static_cast<float>(k) * c.block;
        if (std::fabs(z - c.canalZ) < 1) continue;
        bool clearLane = true;
        for (const Vec3& p : clear) clearLane = clearLane && std::fabs(p.z - z) > 25;
        if (!clearLane) continue;
        for (int car = 0; car < 2; ++car) {
            const BakedModel& m = model(rng.Range(0, 8));
            GameObject& go =
                ArtBake::Place(scene, cars->transform(), m, "MovingCar",
                               {-c.size / 2 + 10, 0.02f, z - kLane / 2}, 0, 1, cull::kCar);
            auto* box = go.AddComponent<eng::BoxCollider>();
            box->SetCenter(m.bounds.center);
            box->SetSize(m.bounds.size());
            auto* body = go.AddComponent<eng::Rigidbody>();
            body->SetIsKinematic(true);
            auto* drive = go.AddComponent<LaneTraffic>();
            drive->from = {-c.size / 2 + 10, 0.02f, z - kLane / 2};
            drive->to = {c.size / 2 - 10, 0.02f, z - kLane / 2};
            drive->speed = rng.Range(5.f, 9.f);
            drive->along = rng.Range(0.f, 2 * (c.size - 20));
        }
    }
}

void Boats(eng::Scene& scene, eng::Transform& root, const CityLayout& c) {
    GameObject* boats = scene.CreateObject("Boats", &root);
    eng::Random rng(c.seed + 9);
    for (int i = 0; i < 5; ++i) {
        const auto kind = static_cast<BoatKind>(i % 3);
        const auto& m = ArtBake::Model(scene, "boat " + std::to_string(i % 3),
                                       [&](eng::Transform& t) { ModelLibrary::Boat(t, kind); });
        const float x = -c.size / 2 + c.size * (static_cast<float>(i) + rng.Value()) / 5;
        const float z = c.canalZ + (i % 2 ? 2.5f : -2.5f);
        GameObject& boat =
            ArtBake::Place(scene, boats->transform(), m, "Boat", {x, kWaterSurface, z},
                           i % 2 ? 90.0f : -90.0f, 1, cull::kBoat);
        for (const eng::Bounds& solid : ModelLibrary::BoatSolids(kind)) {
            auto* box = boat.AddComponent<eng::BoxCollider>();
            box->SetCenter(solid.center);
            box->SetSize(solid.size());
        }
        boat.AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
        auto* drift = boat.AddComponent<CanalDrift>();
        drift->speed = (i % 2 ? 1.0f : -1.0f) * rng.Range(0.8f, 2.0f);
        drift->halfLength = c.size / 2;
    }
}

}  // namespace

GameObject* BuildCity(eng::Scene& scene, const LevelContent& content, eng::NavMeshSource* nav) {
    Kit kit;
    kit.nav = nav;
    CityLook look;
    GameObject* env = scene.CreateObject("EnvCity");
    env->AddComponent<WaterWaves>();
    std::vector<Vec3> clear = ContentPoints(content, true);
    CityGround(scene, env->transform(), kit, look, content.city);
    Roads(scene, env->transform(), kit, look, content.city);
    Buildings(scene, env->transform(), kit, look, content.city, clear);
    StreetFurniture(scene, env->transform(), kit, content.city, clear);
    Vehicles(scene, env->transform(), kit, content.city, clear);
    Boats(scene, env->transform(), content.city);
    env->SetActive(false);
    return env;
}
