// The jungle: a textured height field with a river, dressed with the art library's trees,
// bushes, rocks and villages of huts and fences.
#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/LevelContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/TerrainCollider.h"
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

// The ground's cells as walkable quads, at the mesh's resolution.
void JungleGroundNav(const JungleLayout& j, eng::NavMeshSource& nav) {
    // The division truncates, so a strip narrower than one cell at the far edges gets no quad when
    // the size is not a multiple of 4 m. A 1000 m map gives 250 cells a side.
    int cells = static_cast<int>(j.size / kCellSize);
    // Corner 0 lies at minus half the size, since the map is centred on the origin. Neighbouring
    // quads compute a shared corner from the same indices, so they meet exactly.
    auto at = [&j](int x, int z) {
        float wx = -j.size / 2 + static_cast<float>(x) * kCellSize;
        float wz = -j.size / 2 + static_cast<float>(z) * kCellSize;
        return Vec3{wx, JungleGroundHeight(j, wx, wz), wz};
    };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            nav.AddQuad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1));
}

// Ground colour by height: sand in the river bed, mud on the banks, grass with darker
// patches on land.
eng::Color GroundColour(float x, float y, float z) {
    const eng::Color sand{0.62f, 0.55f, 0.38f}, mud{0.36f, 0.28f, 0.18f},
        grass{0.25f, 0.42f, 0.14f}, moss{0.16f, 0.32f, 0.11f};
    // The product of sine and cosine stays within -1 to 1, which puts shade in 0 to 1. Squaring it
    // favours grass: a middling 0.5 mixes in only a quarter of moss.
    const float shade = 0.5f + 0.5f * std::sin(x * 0.043f) * std::cos(z * 0.037f);
    eng::Color c = eng::Lerp(grass, moss, shade * shade);
    // The mud starts at about 17 percent at the threshold (0.15 / 0.9) and is complete at 0.9 m
    // below the land.
    if (y < -0.15f) c = eng::Lerp(c, mud, std::clamp(-y / 0.9f, 0.0f, 1.0f));
    // Mixing can restart from plain mud without a visible step because the blend above is already
    // all mud at this depth. At -1.6 the result is half mud and half sand, and from -2.0 it is all
    // sand.
    if (y < -1.2f) c = eng::Lerp(mud, sand, std::clamp((-y - 1.2f) / 0.8f, 0.0f, 1.0f));
    return c;
}

// The ground is drawn in square chunks, so the view's culling drops what is behind or out of
// sight; vertex colours and normals come from the height function, seamless across chunks.
void JungleGroundChunks(eng::Scene& scene, GameObject& ground, const JungleLayout& j) {
    constexpr int kChunks = 10;
    const float chunk = j.size / kChunks;
    // At least one cell, so that a chunk smaller than a cell still yields a mesh. A 1000 m map has
    // 100 m chunks of 25 cells a side.
    const int fine = std::max(1, static_cast<int>(chunk / kCellSize));
    auto material = ArtKit::Current().Lit("jungle ground", eng::Color::White(), 0.02f, "grass");
    for (int cz = 0; cz < kChunks; ++cz)
        for (int cx = 0; cx < kChunks; ++cx) {
            const float ox = -j.size / 2 + static_cast<float>(cx) * chunk;
            const float oz = -j.size / 2 + static_cast<float>(cz) * chunk;
            // Turns chunk coordinates into map coordinates with the same offset the chunk object
            // is placed at; the two must stay equal or the ground drifts from its heights.
            auto height = [&](float x, float z) { return JungleGroundHeight(j, x + ox, z + oz); };
            // Away from the river the ground is flat: a few cells carry its colours, and
            // the edges it shares with finer chunks are flat in both, so nothing cracks.
            const bool flat = DistanceToRiver(j, ox + chunk / 2, oz + chunk / 2) >
                              chunk * 0.75f + j.riverWidth / 2 + kBankSlope;
            // The 0.75 in the test is a little more than a square's half diagonal (0.707 of its
            // side), so the corners are clear of the bank as well as the centre. A flat 100 m
            // chunk then needs 16 cells instead of 625.
            const int cells = flat ? 4 : fine;
            // The mesh is copied out of the factory's pointer so that its normals, colours and
            // texture coordinates can be rewritten below.
            eng::Mesh m = *eng::MeshFactory::Terrain(chunk, chunk, cells, cells, height);
            for (size_t i = 0; i < m.vertices.size(); ++i) {
                const Vec3 v = m.vertices[i];
                const float e = 0.5f;
                // Central differences over 1 m give the normal. Ground rising 0.5 m per metre
                // towards +X yields -0.5 in X against 1 in Y, so the normal leans back towards -X.
                // The samples may reach past the chunk's edge, which is why both sides of a seam
                // agree.
                m.normals[i] = Vec3{height(v.x - e, v.z) - height(v.x + e, v.z), 2 * e,
                                    height(v.x, v.z - e) - height(v.x, v.z + e)}
                                   .Normalized();
                m.colors[i] = GroundColour(v.x + ox, v.y, v.z + oz);
                // A detail tile every 4 m, continuous across chunks.
                m.uv[i] = {(v.x + ox) / 4, (v.z + oz) / 4};
            }
            GameObject* part = scene.CreateObject("GroundChunk", &ground.transform());
            part->transform().SetPosition({ox, 0, oz});
            part->AddComponent<eng::MeshRenderer>(std::make_shared<const eng::Mesh>(std::move(m)),
                                                  material);
        }
}

// The drawn ground is split into chunks, while the collider is a single grid sampled from the same
// height function, so bodies stand on what is seen.
void JungleGround(eng::Scene& scene, eng::Transform& root, const JungleLayout& j) {
    GameObject* ground = scene.CreateObject("JungleGround", &root);
    JungleGroundChunks(scene, *ground, j);
    // Takes coordinates measured from the map's corner, 0 to size, as the collider grid counts
    // them, and shifts them to the centred map.
    auto height = [&j](float x, float z) {
        return JungleGroundHeight(j, x - j.size / 2, z - j.size / 2);
    };
    int cells = static_cast<int>(j.size / kCellSize);
    // Two intervals per mesh cell, plus one sample to close the last interval: 250 cells give 501
    // samples, 2 m apart on a 1000 m map.
    int samples = cells * 2 + 1;
    // Derived from the full size rather than from the cell size, so the last sample falls on the
    // far edge even when the cell count was truncated.
    float step = j.size / static_cast<float>(samples - 1);
    std::vector<float> heights(static_cast<size_t>(samples * samples));
    for (int z = 0; z < samples; ++z)
        for (int x = 0; x < samples; ++x)
            heights[static_cast<size_t>(z * samples + x)] =
                height(static_cast<float>(x) * step, static_cast<float>(z) * step);
    // The collider's corner sits at the map's corner.
    GameObject* body = scene.CreateObject("JungleGroundCollider", &ground->transform());
    body->transform().SetPosition({-j.size / 2, 0, -j.size / 2});
    body->AddComponent<eng::TerrainCollider>()->SetHeights(samples, samples, std::move(heights),
                                                           j.size, j.size);
    body->SetTag("Ground");
    ground->SetTag("Ground");
}

void River(eng::Scene& scene, eng::Transform& root, const JungleLayout& j) {
    GameObject* river = scene.CreateObject("River", &root);
    float half = j.riverWidth / 2 + 1;
    // Comparing i + 1 avoids subtracting from an unsigned size: a river with no points or a single
    // one simply gets no water.
    for (size_t i = 0; i + 1 < j.river.size(); ++i) {
        Vec2 a = j.river[i], b = j.river[i + 1];
        // The box is widened across Z only, which fits a river running along X. With a half width
        // of 11, a segment from (0, 0) to (50, 10) is covered from z -11 to 21.
        Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y) - half};
        Vec2 max{std::max(a.x, b.x), std::max(a.y, b.y) + half};
        Water(scene, river->transform(), "RiverWater" + std::to_string(i), min, max, -kRiverDepth);
    }
}

// Where dressing may stand: on flat land, off the river banks, clear of what levels place.
struct Spots {
    // Both references are borrowed, so the layout and the list must outlive this object; each
    // builder keeps its own as a local.
    const JungleLayout& j;
    const std::vector<Vec3>& clear;
    // Trees, rocks, bushes and villages seed this with the layout's seed plus 0, 1, 2 and 3. The
    // same layout therefore repeats its draws, and changing the number of one kind leaves the
    // others where they were.
    eng::Random rng;
    Vec2 Next() {
        return {rng.Range(-j.size / 2 + 4, j.size / 2 - 4),
                rng.Range(-j.size / 2 + 4, j.size / 2 - 4)};
    }
    // `bank` is extra distance beyond the foot of the slope. Only the points in `clear` are
    // tested, not dressing that has been placed already.
    bool Free(Vec2 p, float bank, float clearance) const {
        return DistanceToRiver(j, p.x, p.y) >= j.riverWidth / 2 + kBankSlope + bank &&
               !NearAny(clear, p.x, p.y, clearance);
    }
};

// The jungle's trees and their share of the forest; the trunk is what bodies bump into.
struct TreeLook {
    TreeKind kind;
    float share;
    float trunkRadius, trunkHeight;  // metres at scale 1
};
// The shares add up to 1, which PickTree relies on; raise one and another has to drop.
constexpr TreeLook kTrees[] = {{TreeKind::Palm, 0.3f, 0.4f, 6.0f},
                               {TreeKind::Broadleaf, 0.3f, 0.4f, 5.0f},
                               {TreeKind::Banana, 0.15f, 0.2f, 1.8f},
                               {TreeKind::Baobab, 0.1f, 1.1f, 5.5f},
                               {TreeKind::Conifer, 0.15f, 0.25f, 3.0f}};

// Walks the table, taking each share off u until the rest fits. For u = 0.65, palm leaves 0.35,
// broadleaf leaves 0.05, and that falls inside banana's 0.15.
const TreeLook& PickTree(float u) {
    for (const TreeLook& t : kTrees) {
        if (u < t.share) return t;
        u -= t.share;
    }
    // Reached when u is 1 or rounding leaves a sliver after the last share.
    return kTrees[0];
}

void Trees(eng::Scene& scene, eng::Transform& root, const Kit& kit, const JungleLayout& j,
           const std::vector<Vec3>& clear) {
    GameObject* trees = scene.CreateObject("Trees", &root);
    Spots spots{j, clear, eng::Random(j.seed)};
    // Four attempts per wanted tree bound the loop, so a crowded map ends up with fewer trees
    // instead of spinning forever.
    for (int i = 0, placed = 0; placed < j.trees && i < j.trees * 4; ++i) {
        Vec2 p = spots.Next();
        if (!spots.Free(p, 2, kClearRadius)) continue;
        const TreeLook& look = PickTree(spots.rng.Value());
        const float scale = spots.rng.Range(0.8f, 1.3f), yaw = spots.rng.Range(0.f, 360.f);
        const auto& model =
            ArtBake::Model(scene, "tree " + std::to_string(int(look.kind)),
                           [&](eng::Transform& t) { ModelLibrary::Tree(t, look.kind); });
        // Height 0 needs no sampling here because Free has only let through flat land.
        GameObject& tree =
            ArtBake::Place(scene, trees->transform(), model, "Tree" + std::to_string(placed++),
                           {p.x, 0, p.y}, yaw, scale, cull::kTree);
        const float r = look.trunkRadius * scale, h = look.trunkHeight * scale;
        auto* trunk = tree.AddComponent<eng::CapsuleCollider>();
        // The collider sits on the scaled tree and takes sizes at scale 1, whereas the navigation
        // box below is in world space and needs the scaled r and h. A baobab at 1.3 blocks a
        // square 2.86 m wide.
        trunk->SetRadius(look.trunkRadius);
        trunk->SetHeight(look.trunkHeight);
        trunk->SetCenter({0, look.trunkHeight / 2, 0});
        if (kit.nav) kit.nav->AddBox({p.x, h / 2, p.y}, {r * 2, h, r * 2});
    }
}

// Bushes are soft: animals walk through them, so they are neither colliders nor obstacles.
void Bushes(eng::Scene& scene, eng::Transform& root, const JungleLayout& j,
            const std::vector<Vec3>& clear) {
    GameObject* bushes = scene.CreateObject("Bushes", &root);
    Spots spots{j, clear, eng::Random(j.seed + 2)};
    const int count = j.trees / 2;
    for (int i = 0, placed = 0; placed < count && i < count * 4; ++i) {
        Vec2 p = spots.Next();
        // Bushes may grow right up to the foot of the bank and within 4.5 m of a placed thing,
        // half the distance trees keep.
        if (!spots.Free(p, 0, kClearRadius * 0.5f)) continue;
        const int variant = spots.rng.Range(0, 4);
        const auto& model =
            ArtBake::Model(scene, "bush " + std::to_string(variant),
                           [&](eng::Transform& t) { ModelLibrary::Bush(t, variant); });
        ArtBake::Place(scene, bushes->transform(), model, "Bush" + std::to_string(placed++),
                       {p.x, 0, p.y}, spots.rng.Range(0.f, 360.f), spots.rng.Range(0.8f, 1.4f),
                       cull::kBush);
    }
}

void Rocks(eng::Scene& scene, eng::Transform& root, const Kit& kit, const JungleLayout& j,
           const std::vector<Vec3>& clear) {
    GameObject* rocks = scene.CreateObject("Rocks", &root);
    Spots spots{j, clear, eng::Random(j.seed + 1)};
    for (int i = 0, placed = 0; placed < j.rocks && i < j.rocks * 4; ++i) {
        Vec2 p = spots.Next();
        // Free is not used because rocks may also lie on the bank's slope, down to 1 m from the
        // water's edge.
        if (DistanceToRiver(j, p.x, p.y) < j.riverWidth / 2 + 1 ||
            NearAny(clear, p.x, p.y, kClearRadius))
            continue;
        const int variant = spots.rng.Range(0, 6);
        const auto& model =
            ArtBake::Model(scene, "rock " + std::to_string(variant),
                           [&](eng::Transform& t) { ModelLibrary::Rock(t, variant, 1.5f); });
        // The height is sampled since the spot may be sloping, and the rock is sunk 0.1 m so its
        // underside does not show. Its collision box is 85 percent of the model's width.
        SolidModel(scene, rocks->transform(), kit, model, "Rock" + std::to_string(placed++),
                   {p.x, JungleGroundHeight(j, p.x, p.y) - 0.1f, p.y}, spots.rng.Range(0.f, 360.f),
                   spots.rng.Range(0.7f, 2.2f), 0.85f, cull::kRock);
    }
}

// A few villages: huts in a ring, a fence along part of their edge.
void Villages(eng::Scene& scene, eng::Transform& root, const Kit& kit, const JungleLayout& j,
              const std::vector<Vec3>& clear) {
    constexpr int kVillages = 8;
    GameObject* villages = scene.CreateObject("Villages", &root);
    Spots spots{j, clear, eng::Random(j.seed + 3)};
    const auto& hut = ArtBake::Model(
        scene, "hut", [](eng::Transform& t) { ModelLibrary::Prop(t, PropKind::Hut); });
    const auto& fence =
        ArtBake::Model(scene, "fence 6", [](eng::Transform& t) { ModelLibrary::Fence(t, 6); });
    // v advances only when a site is accepted, while tries caps the search, so a tight map may get
    // fewer than eight villages.
    for (int v = 0, tries = 0; v < kVillages && tries < 400; ++tries) {
        Vec2 c = spots.Next();
        // The centre stays 33 m from placed things. Fence panels reach about 19.2 m out, leaving
        // nearly 14 m between them and the nearest such point.
        if (!spots.Free(c, 8, kClearRadius + 24)) continue;
        const std::string id = std::to_string(v++);
        const int huts = spots.rng.Range(3, 6);
        for (int h = 0; h < huts; ++h) {
            const float a = 6.2832f * static_cast<float>(h) / static_cast<float>(huts) +
                            spots.rng.Range(-0.3f, 0.3f);
            const float d = spots.rng.Range(8.f, 12.f);
            Vec3 at{c.x + d * std::cos(a), 0, c.y + d * std::sin(a)};
            // The door faces the village's middle.
            const float yaw = std::atan2(c.x - at.x, c.y - at.z) * 57.29578f;
            // The arctangent takes X before Z because yaw is measured from +Z: a hut 10 m along +X
            // from the middle gets -90 degrees.
            SolidModel(scene, villages->transform(), kit, hut, "Hut" + id, at, yaw, 1.0f, 0.8f,
                       cull::kHut);
        }
        // Fence panels on a ring round the huts, leaving gaps to walk through.
        for (int k = 0; k < 12; ++k) {
            // Leaves out panels 2, 5, 8 and 11, so eight stand and four openings remain.
            if (k % 3 == 2) continue;
            const float a = 6.2832f * static_cast<float>(k) / 12;
            Vec3 at{c.x + 19 * std::cos(a), 0, c.y + 19 * std::sin(a)};
            // The panel runs along +X: turn it tangent to the ring, centred on its spot.
            const float yaw = -a * 57.29578f - 90;
            const eng::Quat turn = eng::Quat::Euler(0, yaw, 0);
            // The 6 m panel starts at its own origin, so it is moved back 3 m along its turned
            // length to centre it on the ring.
            SolidModel(scene, villages->transform(), kit, fence, "Fence" + id,
                       at - turn * Vec3{3, 0, 0}, yaw, 1, 1, cull::kFence);
        }
    }
}

}  // namespace

GameObject* BuildJungle(eng::Scene& scene, const LevelContent& content, eng::NavMeshSource* nav) {
    // One kit serves all the solids. With a null nav the world is still built and collides, but no
    // obstacles are recorded.
    Kit kit;
    kit.nav = nav;
    if (nav) JungleGroundNav(content.jungle, *nav);
    GameObject* env = scene.CreateObject("EnvJungle");
    env->AddComponent<WaterWaves>();
    std::vector<Vec3> clear = ContentPoints(content, false);
    JungleGround(scene, env->transform(), content.jungle);
    River(scene, env->transform(), content.jungle);
    Trees(scene, env->transform(), kit, content.jungle, clear);
    Bushes(scene, env->transform(), content.jungle, clear);
    Rocks(scene, env->transform(), kit, content.jungle, clear);
    Villages(scene, env->transform(), kit, content.jungle, clear);
    // The finished environment is handed over switched off; the caller has to activate it before
    // it shows.
    env->SetActive(false);
    return env;
}
