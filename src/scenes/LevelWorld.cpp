/*
 * Supplies the shared building blocks for the environments and the geometry tests that decide
 * where things may stand. A Kit carries one box mesh and an optional navigation source through the
 * calls; with a source, each solid is recorded there as it is placed, so colliders and obstacles
 * come from the same numbers. ContentPoints gathers the positions to keep free, and builders check
 * candidate spots against them with NearAny. Water passes its material to the WaterWaves component
 * on the root, which must therefore be added before the first water is built.
 */
#include "scenes/LevelWorld.h"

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
#include "platform/packages/WaterVolume.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/LevelWorld_Parts.h"
#include "scenes/art/ArtBake.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ModelLibrary.h"

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

namespace levelworld {

Kit::Kit() : box(ArtKit::Current().Box()) {}

GameObject* Part(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                 eng::MeshPtr mesh, eng::MaterialPtr material, Vec3 position, Vec3 scale) {
    GameObject* go = scene.CreateObject(name, &parent);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    go->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
    return go;
}

GameObject* Solid(eng::Scene& scene, eng::Transform& parent, const std::string& name,
                  const Kit& kit, eng::MaterialPtr material, Vec3 center, Vec3 size) {
    GameObject* go = Part(scene, parent, name, kit.box, std::move(material), center, size);
    go->AddComponent<eng::BoxCollider>();
    // Recorded from the arguments, not from the object, so moving or turning the result later
    // leaves the obstacle behind.
    if (kit.nav) kit.nav->AddBox(center, size);
    return go;
}

GameObject& SolidModel(eng::Scene& scene, eng::Transform& parent, const Kit& kit,
                       const BakedModel& model, const std::string& name, Vec3 at, float yaw,
                       float scale, float shrink, float cullDistance) {
    GameObject& go = ArtBake::Place(scene, parent, model, name, at, yaw, scale, cullDistance);
    // `shrink` narrows the footprint only and keeps the full height: a lamp post placed with 0.3
    // blocks less than a third of its drawn width.
    Vec3 size = model.bounds.size();
    size.x *= shrink;
    size.z *= shrink;
    auto* box = go.AddComponent<eng::BoxCollider>();
    box->SetCenter(model.bounds.center);
    // Size and centre stay in unscaled model units here, whereas the navigation box below has to
    // apply `scale` itself.
    box->SetSize(size);
    if (kit.nav) {
        // The obstacle is the collider's box turned with the model (its axis-aligned hull).
        const eng::Quat turn = eng::Quat::Euler(0, yaw, 0);
        const Vec3 c = at + turn * (model.bounds.center * scale);
        const float cs = std::fabs(std::cos(yaw * 3.14159265f / 180)),
                    sn = std::fabs(std::sin(yaw * 3.14159265f / 180));
        const Vec3 s = size * scale;
        // Width and depth mix by the turn: a 4 by 2 footprint becomes 2 by 4 at 90 degrees, and
        // about 4.24 by 4.24 at 45.
        kit.nav->AddBox(c, {s.x * cs + s.z * sn, s.y, s.x * sn + s.z * cs});
    }
    return go;
}

void Water(eng::Scene& scene, eng::Transform& parent, const std::string& name, Vec2 min, Vec2 max,
           float bed) {
    GameObject* go = scene.CreateObject(name, &parent);
    // The y of `min` and `max` is world z; the volume's height runs from `bed` up to the surface.
    Vec3 size{max.x - min.x, kWaterSurface - bed, max.y - min.y};
    go->transform().SetPosition(
        {(min.x + max.x) / 2, (kWaterSurface + bed) / 2, (min.y + max.y) / 2});
    auto* volume = go->AddComponent<eng::BoxCollider>();
    volume->SetSize(size);
    volume->SetIsTrigger(true);
    go->AddComponent<eng::WaterVolume>()->SetSurfaceHeight(kWaterSurface);
    go->SetTag("Water");
    GameObject* surface = scene.CreateObject(name + "Surface", &parent);
    surface->transform().SetPosition({(min.x + max.x) / 2, kWaterSurface, (min.y + max.y) / 2});
    GameObject& w = ModelLibrary::Water(surface->transform(), {size.x, size.z});
    // The environment's root scrolls the waves of the shared water material.
    if (auto* waves = parent.root()->gameObject().GetComponent<WaterWaves>();
        waves && !waves->water)
        waves->water = w.GetComponentInChildren<eng::MeshRenderer>()->sharedMaterial();
}

// Ignores height. A point exactly at `radius` does not count as near, and an empty list gives
// false.
bool NearAny(const std::vector<Vec3>& points, float x, float z, float radius) {
    for (const Vec3& p : points)
        if ((p.x - x) * (p.x - x) + (p.z - z) * (p.z - z) < radius * radius) return true;
    return false;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab{b.x - a.x, b.y - a.y};
    float len2 = ab.x * ab.x + ab.y * ab.y;
    // A segment of zero length would divide by zero, so it is measured as the point `a`.
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    // Clamping keeps the nearest point on the segment: for (0,0) to (10,0) and p (13,4), t falls
    // from 1.3 to 1 and the distance is 5.
    t = std::clamp(t, 0.0f, 1.0f);
    float dx = p.x - (a.x + ab.x * t), dz = p.y - (a.y + ab.y * t);
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace levelworld

namespace {

using namespace levelworld;

void AddContentPoint(std::vector<Vec3>& out, Vec3 p) {
    out.push_back(p);
}

}  // namespace

float DistanceToRiver(const JungleLayout& j, float x, float z) {
    // Stays at 1e9 when the river has fewer than two points, which reads as far from any water.
    float best = 1e9f;
    for (size_t i = 0; i + 1 < j.river.size(); ++i)
        best = std::min(best, SegmentDistance({x, z}, j.river[i], j.river[i + 1]));
    return best;
}

float JungleGroundHeight(const JungleLayout& j, float x, float z) {
    if (j.river.size() < 2) return 0;
    // Measured from the channel's edge, so negative values lie within the flat bed.
    float d = DistanceToRiver(j, x, z) - j.riverWidth / 2;
    if (d >= kBankSlope) return 0;
    if (d <= 0) return -kRiverDepth;
    float t = d / kBankSlope;
    // Smoothstep levels off at both ends, leaving no crease at bed or bank top; halfway up, t =
    // 0.5 gives half the depth.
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
        // The midpoint keeps the view from the intro camera to the spawn open between its two
        // ends.
        AddContentPoint(out, (eye + l.spawn.position) * 0.5f);
        AddContentPoint(out, l.spawn.position - yaw * Vec3{0, 0, 9});
        for (const ObjectiveSpec& o : l.objectives) {
            for (const TargetSpec& t : o.targets) AddContentPoint(out, t.position);
            if (o.checkpoint) AddContentPoint(out, o.checkpoint->position);
        }
        for (const TargetSpec& t : l.creatures) AddContentPoint(out, t.position);
        // Skips the rest of this level's pass, so points that every level needs must be added
        // above it.
        if (!l.destruction.present) continue;
        AddContentPoint(out, l.destruction.spawn.position);
        for (const PropSpec& p : l.destruction.props) AddContentPoint(out, p.position);
    }
    // Free-mode spawns and coins count for the jungle only.
    if (city) return out;
    for (const SpawnSpec& s : content.freeModeSpawns) AddContentPoint(out, s.position);
    for (const Vec3& c : content.freeModeCoins) AddContentPoint(out, c);
    return out;
}

void WaterWaves::Update() {
    // The offset follows from absolute time instead of adding up per frame, so frame rate does not
    // alter the speed: at 10 seconds it is (0.1, -0.5).
    const auto now = static_cast<float>(App().time().time);
    if (water) water->mainTextureOffset = {now * 0.01f, -now * 0.05f};
}
