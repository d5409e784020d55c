// The city: buildings of a few kinds, roads and sidewalks built from 10 m tiles, lamp posts,
// whole blocks, a walled canal, bridges and a harbour. Facades take their windows from the
// renderer's grid and brick patterns; colours vary by override.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Random.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ModelLibrary.h"

using eng::Color;
using eng::GameObject;
using eng::MaterialPtr;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr float kFloor = 3.0f;  // metres per storey
constexpr float kTile = 10.0f;  // road and sidewalk tile length

// The colour goes on the new part's own renderer and leaves the material as it is, so parts using
// one material can differ in colour. The renderer pointer is used without a check, so ArtKit::Part
// has to return an object that carries a MeshRenderer.
GameObject& Tinted(Transform& parent, const char* name, eng::MeshPtr mesh, MaterialPtr m, Color c,
                   Vec3 pos, Vec3 euler, Vec3 scale) {
    GameObject& go = ArtKit::Part(parent, name, std::move(mesh), std::move(m), pos, euler, scale);
    go.GetComponent<eng::MeshRenderer>()->SetColorOverride(c);
    return go;
}

MaterialPtr Facade() {
    return ArtKit::Current().Lit("facade windows", Color::White(), 0.2f, "grid");
}
MaterialPtr Bricks() {
    return ArtKit::Current().Lit("facade bricks", Color::White(), 0.05f, "brick");
}
MaterialPtr Concrete() {
    return ArtKit::Current().Lit("concrete", Color::Hex(0xa8a8a0), 0.05f, "noise");
}
MaterialPtr Glass() {
    return ArtKit::Current().Lit("window glass", Color::Hex(0x30506a), 0.9f);
}

// The origin is at ground level in the middle of the plan and the front faces +z, which CityBlock
// relies on when it turns lots outward. With 4 floors h is 12, so the walls are centred at y 6 and
// the roof slab spans 12.0 to 12.4.
void Apartment(Transform& b, int floors, eng::Random& r) {
    static constexpr std::array<uint32_t, 4> kWalls = {0xd8c8a8, 0xc8a890, 0xb8c0c8, 0xe0d0b0};
    const float h = kFloor * static_cast<float>(floors);
    // The index fits the four colours only as long as Range leaves out its upper bound. This is
    // the one random draw here; the rest follows from the floor count.
    const Color wall = Color::Hex(kWalls[static_cast<size_t>(r.Range(0, 4))]);
    ArtKit& kit = ArtKit::Current();
    Tinted(b, "Walls", kit.Box(), Facade(), wall, {0, h * 0.5f, 0}, {}, {12, h, 10});
    Tinted(b, "Base", kit.Box(), Bricks(), Color::Hex(0x8a6a5a), {0, 1.5f, 0}, {},
           {12.2f, 3, 10.2f});
    ArtKit::Part(b, "Roof", kit.Box(), Concrete(), {0, h + 0.2f, 0}, {}, {12.4f, 0.4f, 10.4f});
    // Balconies sit on every second storey from the first upper one: 4 floors give f = 1 and 3, at
    // heights 3.1 and 9.1. A single storey gets none. Their back edge, at z 4.95, reaches just
    // inside the wall face at 5.0, so no gap shows.
    for (int f = 1; f < floors; f += 2)
        Tinted(b, "Balcony", kit.Box(), Concrete(), Color::White(),
               {0, kFloor * static_cast<float>(f) + 0.1f, 5.4f}, {}, {8, 0.2f, 0.9f});
    // The brick base comes out to z 5.1, so the door is centred at 5.12 to show in front of it. At
    // the wall face it would be buried.
    ArtKit::Part(b, "Door", kit.Box(), kit.Lit("door wood", Color::Hex(0x5a3a22), 0.1f, "wood"),
                 {0, 1.1f, 5.12f}, {}, {1.4f, 2.2f, 0.1f});
    ArtKit::Part(b, "Tank", kit.Cylinder(), Concrete(), {3, h + 1.2f, -2}, {}, {1.6f, 1.8f, 1.6f});
}

// Nothing is drawn from the generator, so offices of equal height look alike. The plan is square
// and has no door, which makes all four sides equal.
void Office(Transform& b, int floors, eng::Random&) {
    ArtKit& kit = ArtKit::Current();
    const float h = kFloor * static_cast<float>(floors);
    auto glassWall = kit.Lit("office glass", Color::Hex(0x5a7a98), 0.8f, "grid");
    ArtKit::Part(b, "Tower", kit.Box(), glassWall, {0, h * 0.5f, 0}, {}, {14, h, 14});
    // Standing 0.2 m proud of the tower on each side, the lobby hides the lowest 4 m of glass and
    // avoids faces in the same plane.
    ArtKit::Part(b, "Lobby", kit.Box(), Concrete(), {0, 2, 0}, {}, {14.4f, 4, 14.4f});
    ArtKit::Part(b, "Crown", kit.Box(), Concrete(), {0, h + 1, 0}, {}, {10, 2, 10});
    ArtKit::Part(b, "Antenna", kit.Cylinder(), kit.Lit("steel", Color::Hex(0xb0b4b8), 0.8f),
                 {0, h + 4, 0}, {}, {0.2f, 4, 0.2f});
}

// Height is floors times 3 m, and the sign hangs from the top edge while window and awning stay at
// street level. The front faces +z at z 4.
void Shop(Transform& b, int floors, eng::Random& r) {
    ArtKit& kit = ArtKit::Current();
    static constexpr std::array<uint32_t, 4> kAwnings = {0xd83a3a, 0x3a8ad8, 0x3aa860, 0xe8a020};
    const float h = kFloor * static_cast<float>(std::max(1, floors));
    Tinted(b, "Walls", kit.Box(), Bricks(), Color::Hex(0xc89070), {0, h * 0.5f, 0}, {}, {9, h, 8});
    // Centred 0.02 m beyond the wall, the 0.1 m thick pane is partly sunk in and still shows in
    // front.
    ArtKit::Part(b, "Window", kit.Box(), Glass(), {0, 1.5f, 4.02f}, {}, {6.5f, 2.2f, 0.1f});
    Tinted(b, "Awning", kit.Loft({1.0f, 0.2f}, -0.6f),
           kit.Lit("awning cloth", Color::White(), 0.05f, "stripe"),
           Color::Hex(kAwnings[static_cast<size_t>(r.Range(0, 4))]), {0, 3.0f, 4.0f}, {},
           {8, 0.5f, 1.6f});
    ArtKit::Part(b, "Sign", kit.Box(),
                 kit.Glow("shop sign", Color::Hex(0xf8f0c0), Color::Hex(0x706840)),
                 {0, h - 0.4f, 4.05f}, {}, {5, 0.6f, 0.1f});
}

// The size is fixed, with walls 3.2 m high. A loft grows along its z axis, so turning the roof by
// -90 about x makes that axis point up: the scale then reads width 7.6, depth 6.6, height 2.2. The
// pinched axis is the depth, so the ridge runs along x at y 5.4, and the eaves overhang by 0.3 m.
void House(Transform& b, eng::Random& r) {
    ArtKit& kit = ArtKit::Current();
    static constexpr std::array<uint32_t, 4> kWalls = {0xf0e8d8, 0xe8d0a0, 0xc8d8c0, 0xe0b8a8};
    Tinted(b, "Walls", kit.Box(), kit.Lit("plaster", Color::White(), 0.05f),
           Color::Hex(kWalls[static_cast<size_t>(r.Range(0, 4))]), {0, 1.6f, 0}, {}, {7, 3.2f, 6});
    // A gable roof: a loft pinched to a ridge, stood on its end.
    ArtKit::Part(b, "Roof", kit.Loft({1.0f, 0.02f}),
                 kit.Lit("roof tiles", Color::Hex(0xa84a32), 0.1f, "brick"), {0, 3.2f, 0},
                 {-90, 0, 0}, {7.6f, 6.6f, 2.2f});
    ArtKit::Part(b, "Door", kit.Box(), kit.Lit("door wood", Color::Hex(0x5a3a22), 0.1f, "wood"),
                 {0, 1.0f, 3.02f}, {}, {1.0f, 2.0f, 0.08f});
    for (float x : {-2.2f, 2.2f})
        ArtKit::Part(b, "Window", kit.Box(), Glass(), {x, 1.7f, 3.02f}, {}, {1.2f, 1.0f, 0.08f});
    // It spans y 3.8 to 5.4. The roof surface at z -1 is at about 4.7, so the foot is hidden
    // inside the roof and the top is level with the ridge.
    ArtKit::Part(b, "Chimney", kit.Box(), Bricks(), {2, 4.6f, -1}, {}, {0.6f, 1.6f, 0.6f});
}

// A fixed size that takes neither floors nor random colours. One sheet material serves walls, roof
// and door, told apart by their overrides. The roof uses the same upended loft as House, here
// rising from 7 to 8.6 m.
void Warehouse(Transform& b) {
    ArtKit& kit = ArtKit::Current();
    auto sheet = kit.Lit("corrugated", Color::White(), 0.3f, "stripe");
    Tinted(b, "Walls", kit.Box(), sheet, Color::Hex(0x8a9aa0), {0, 3.5f, 0}, {}, {20, 7, 14});
    Tinted(b, "Roof", kit.Loft({1.0f, 0.02f}), sheet, Color::Hex(0x6a7478), {0, 7, 0}, {-90, 0, 0},
           {20.6f, 14.6f, 1.6f});
    Tinted(b, "Door", kit.Box(), sheet, Color::Hex(0xc8a020), {0, 2.5f, 7.02f}, {}, {6, 5, 0.1f});
}

// Lays tiles from the root along +z and calls back with each tile's centre joint and its length,
// which is 10 m or whatever remains. The callback runs before this returns, so callers may capture
// their locals by reference.
void Tiles(Transform& root, float length, const std::function<void(Transform&, float)>& tile) {
    // The 0.01 forgives up to 0.1 m of excess, so rounding doesn't add a sliver: 30.05 m gives
    // ceil(2.995) = 3 tiles, centred at 5, 15 and 25. Even a length of zero yields one tile.
    const int n = std::max(1, static_cast<int>(std::ceil(length / kTile - 0.01f)));
    for (int i = 0; i < n; ++i) {
        Transform& t = ArtKit::Joint(root, "Tile", {0, 0, kTile * (static_cast<float>(i) + 0.5f)});
        tile(t, std::min(kTile, length - kTile * static_cast<float>(i)));
    }
}

// The position is the middle of the railing, not its start, so callers pass half their length. It
// runs along z until yaw turns it.
GameObject& Railing(Transform& parent, float length, Vec3 at, float yaw) {
    ArtKit& kit = ArtKit::Current();
    auto metal = kit.Lit("railing", Color::Hex(0x3a4a4a), 0.6f);
    Transform& r = ArtKit::Joint(parent, "Railing", at, {0, yaw, 0});
    ArtKit::Part(r, "Bar", kit.Box(), metal, {0, 1.0f, 0}, {}, {0.08f, 0.08f, length});
    // The 0.01 keeps the last post when the float steps drift slightly past the end. A 9 m railing
    // gets posts from -4.5 to 4.5, seven in all; on lengths that 1.5 doesn't divide, the bar runs
    // on beyond the last post.
    for (float z = -length * 0.5f; z <= length * 0.5f + 0.01f; z += 1.5f)
        ArtKit::Part(r, "Post", kit.Box(), metal, {0, 0.5f, z}, {}, {0.06f, 1.0f, 0.06f});
    return r.gameObject();
}

}  // namespace

// The root joint stands at the parent's origin and takes its name from kNames. That table is
// indexed by the enum's number, so a new kind needs its name at the matching place as well as a
// case below.
GameObject& ModelLibrary::Building(Transform& parent, BuildingKind kind, int floors) {
    static constexpr const char* kNames[] = {"Apartment", "Office", "Shop", "House", "Warehouse"};
    Transform& root = ArtKit::Joint(parent, kNames[static_cast<size_t>(kind)]);
    // The seed depends on kind and floors alone, so equal arguments repeat the same building. It
    // is taken before the clamp: 0 and 1 floors both build one storey but may differ in colour.
    // House ignores the floor count for its size, yet gets its colour through this seed.
    eng::Random r(static_cast<uint64_t>(kind) * 101 + static_cast<uint64_t>(std::max(0, floors)));
    floors = std::clamp(floors, 1, 40);
    switch (kind) {
        case BuildingKind::Apartment:
            Apartment(root, floors, r);
            break;
        case BuildingKind::Office:
            Office(root, floors, r);
            break;
        case BuildingKind::Shop:
            Shop(root, floors, r);
            break;
        case BuildingKind::House:
            House(root, r);
            break;
        case BuildingKind::Warehouse:
            Warehouse(root);
            break;
    }
    return root.gameObject();
}

// Runs from the parent along +z, centred on x, with 3.5 m per lane. Fewer than one lane counts as
// one.
GameObject& ModelLibrary::Road(Transform& parent, float length, int lanes) {
    ArtKit& kit = ArtKit::Current();
    const float width = 3.5f * static_cast<float>(std::max(1, lanes));
    auto asphalt = kit.Lit("asphalt", Color::Hex(0x3a3a3e), 0.05f, "noise");
    auto paint = kit.Lit("road paint", Color::Hex(0xf0f0e8), 0.1f);
    Transform& root = ArtKit::Joint(parent, "Road");
    Tiles(root, length, [&](Transform& t, float len) {
        ArtKit::Part(t, "Asphalt", kit.Box(), asphalt, {0, 0.05f, 0}, {}, {width, 0.1f, len});
        // Lines go between lanes only, so one lane has none, two lanes have one at x 0, and three
        // have them at -1.75 and 1.75.
        for (int lane = 1; lane < std::max(1, lanes); ++lane) {
            const float x = -width * 0.5f + 3.5f * static_cast<float>(lane);
            // On a full tile the two dashes cover z -4 to -1 and 1 to 4. That leaves 2 m between
            // them and 2 m across the joint to the next tile, so the rhythm carries on along the
            // road.
            ArtKit::Part(t, "Dash", kit.Box(), paint, {x, 0.105f, -len * 0.25f}, {},
                         {0.15f, 0.01f, 3});
            ArtKit::Part(t, "Dash", kit.Box(), paint, {x, 0.105f, len * 0.25f}, {},
                         {0.15f, 0.01f, 3});
        }
    });
    return root.gameObject();
}

// Runs along +z like Road. The paving top is at 0.18 m, the height at which CityBlock stands its
// lamps, and the kerbs rise 0.02 m above it. Kerbs are centred on the edges, so they add 0.1 m
// outside the given width on each side.
GameObject& ModelLibrary::Sidewalk(Transform& parent, float length, float width) {
    ArtKit& kit = ArtKit::Current();
    auto paving = kit.Lit("paving", Color::Hex(0xb8b4ac), 0.05f, "tile");
    Transform& root = ArtKit::Joint(parent, "Sidewalk");
    Tiles(root, length, [&](Transform& t, float len) {
        ArtKit::Part(t, "Paving", kit.Box(), paving, {0, 0.09f, 0}, {}, {width, 0.18f, len});
        for (float x : {-width * 0.5f, width * 0.5f})
            ArtKit::Part(t, "Kerb", kit.Box(), Concrete(), {x, 0.1f, 0}, {}, {0.2f, 0.2f, len});
    });
    return root.gameObject();
}

// The arm and lamp reach out along +z, so the caller's yaw decides what the light hangs over.
GameObject& ModelLibrary::LampPost(Transform& parent) {
    ArtKit& kit = ArtKit::Current();
    auto metal = kit.Lit("lamp metal", Color::Hex(0x2a3038), 0.6f);
    Transform& root = ArtKit::Joint(parent, "LampPost");
    ArtKit::Part(root, "Base", kit.Cylinder(), metal, {0, 0.3f, 0}, {}, {0.35f, 0.6f, 0.35f});
    ArtKit::Part(root, "Pole", kit.Cylinder(), metal, {0, 2.8f, 0}, {}, {0.14f, 5.2f, 0.14f});
    ArtKit::Part(root, "Arm", kit.Box(), metal, {0, 5.3f, 0.6f}, {}, {0.1f, 0.1f, 1.3f});
    ArtKit::Part(root, "Lamp", kit.Box(),
                 kit.Glow("lamp glow", Color::Hex(0xfff0c0), Color::Hex(0xd0b060)),
                 {0, 5.15f, 1.15f}, {}, {0.4f, 0.15f, 0.6f});
    return root.gameObject();
}

// The same size and seed give the same block, centred on the parent. Each half of the inner lot
// has to hold the widest building in the draw, the 14.4 m office lobby, which needs a size of
// about 34.8 m or more.
GameObject& ModelLibrary::CityBlock(Transform& parent, float size, uint32_t seed) {
    Transform& root = ArtKit::Joint(parent, "CityBlock");
    eng::Random r(seed * 7u + 11u);
    const float walk = 3;
    // Sidewalks on the four sides, laid along each edge.
    for (int side = 0; side < 4; ++side) {
        // Turning an empty joint at the centre lets one layout, written for the +x side, serve all
        // four.
        Transform& edge = ArtKit::Joint(root, "Edge", {}, {0, 90.0f * static_cast<float>(side), 0});
        // Each walk stops 3 m short and leaves that corner to a neighbouring edge, so corners are
        // paved once. With size 43 it is centred at x 20 and runs from z -21.5 to 18.5.
        Transform& at = ArtKit::Joint(edge, "At", {size * 0.5f - walk * 0.5f, 0, -size * 0.5f});
        Sidewalk(at, size - walk, walk);
        // The yaw of -90 points the arm inward. From 0.6 m inside the edge it ends about 2 m in,
        // still over the 3 m walk.
        Transform& lamp =
            ArtKit::Joint(edge, "LampAt", {size * 0.5f - 0.6f, 0.18f, 0}, {0, -90, 0});
        LampPost(lamp);
    }
    ArtKit::Part(root, "Lot", ArtKit::Current().Box(), Concrete(), {0, 0.08f, 0}, {},
                 {size - walk * 2, 0.16f, size - walk * 2});
    // Four lots, one building each, fronts facing out.
    const float q = (size - walk * 2) * 0.25f;
    // Warehouse is left out of the draw; at 20 m it would be wider than a lot of a 43 m block,
    // which is 18.5 m.
    static constexpr BuildingKind kKinds[] = {BuildingKind::Apartment, BuildingKind::Office,
                                              BuildingKind::Shop, BuildingKind::House};
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 ? q : -q), z = (i < 2 ? q : -q);
        // Buildings face +z by default, so the two on the -z side are turned round to face their
        // own street.
        const float yaw = z > 0 ? 0.0f : 180.0f;
        Transform& lot = ArtKit::Joint(root, "Lot", {x, 0.16f, z}, {0, yaw, 0});
        const BuildingKind kind = kKinds[static_cast<size_t>(r.Range(0, 4))];
        // Kind is drawn before floors, and both come from the one sequence. An added or reordered
        // draw changes the lots after it for existing seeds.
        const int floors = kind == BuildingKind::Office ? r.Range(6, 10) : r.Range(2, 6);
        Building(lot, kind, floors);
    }
    return root.gameObject();
}

// Runs along +z from the parent, with width measured between the inner wall faces. The walls go
// from the bed at -2.5 up to 0.2, where the railings stand, and the water joint is 1.2 m below
// ground level.
GameObject& ModelLibrary::Canal(Transform& parent, float length, float width) {
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, "Canal");
    auto stone = Bricks();
    const float depth = 2.5f;
    for (float s : {-1.0f, 1.0f}) {
        Tinted(root, "Wall", kit.Box(), stone, Color::Hex(0x9a8a78),
               {s * (width * 0.5f + 0.5f), -depth * 0.5f + 0.1f, length * 0.5f}, {},
               {1, depth + 0.2f, length});
        // The railing is placed by its middle, hence half the length; without that it would start
        // half its length too early.
        Railing(root, length, {s * (width * 0.5f + 0.8f), 0.2f, length * 0.5f}, 0);
    }
    ArtKit::Part(root, "Bed", kit.Box(), Concrete(), {0, -depth, length * 0.5f}, {},
                 {width, 0.2f, length});
    Transform& w = ArtKit::Joint(root, "WaterAt", {0, -1.2f, length * 0.5f});
    Water(w, {width, length});
    return root.gameObject();
}

// Starts at the parent and spans along +x. Height is the middle of the 0.6 m deck, so road and
// railings are set 0.3 m higher, on its top.
GameObject& ModelLibrary::Bridge(Transform& parent, float span, float height) {
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, "Bridge");
    const float width = 9;
    ArtKit::Part(root, "Deck", kit.Box(), Concrete(), {span * 0.5f, height, 0}, {},
                 {span, 0.6f, width});
    // Road lays its tiles along +z, so the joint is turned 90 degrees to send them along the span.
    Transform& road = ArtKit::Joint(root, "RoadAt", {0, height + 0.3f, 0}, {0, 90, 0});
    Road(road, span, 2);
    for (float s : {-1.0f, 1.0f})
        Railing(root, span, {span * 0.5f, height + 0.3f, s * (width * 0.5f - 0.2f)}, 90);
    // Piers every 12 m, standing on the ground below the deck.
    const int piers = std::max(1, static_cast<int>(span / 12));
    for (int i = 1; i <= piers; ++i) {
        const float x = span * static_cast<float>(i) / static_cast<float>(piers + 1);
        // Each pier reaches from 3 m below the bridge's origin up into the deck. At height 6 it is
        // 9 m tall and centred at 1.5, so it spans -3 to 6.
        ArtKit::Part(root, "Pier", kit.Box(), Concrete(), {x, height * 0.5f - 1.5f, 0}, {},
                     {1.4f, height + 3, width * 0.7f});
    }
    return root.gameObject();
}

// A fixed layout with land towards -z and water towards +z. The quay's top is at y 1 and its face
// at z 0; bollards, cargo and crane are placed against those two values, so moving the quay means
// moving them too.
GameObject& ModelLibrary::Harbour(Transform& parent) {
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, "Harbour");
    ArtKit::Part(root, "Quay", kit.Box(), Concrete(), {0, -0.75f, -6}, {}, {40, 3.5f, 12});
    Tinted(root, "Edge", kit.Box(), kit.Lit("quay edge", Color::White(), 0.1f, "stripe"),
           Color::Hex(0xe0c020), {0, 1.02f, -0.1f}, {}, {40, 0.06f, 0.3f});
    auto iron = kit.Lit("bollard", Color::Hex(0x2a2a2e), 0.5f);
    for (float x = -18; x <= 18; x += 6)
        ArtKit::Part(root, "Bollard", kit.Cylinder(), iron, {x, 1.3f, -0.7f}, {},
                     {0.4f, 0.6f, 0.4f});
    for (float x : {-12.0f, 6.0f}) {
        Transform& pier = ArtKit::Joint(root, "PierAt", {x, 0.4f, 0});
        Dock(pier, 14);
    }
    // Centred at z 12 and 26 m long, the water starts at z -1, under the quay, so no gap opens
    // along the face.
    Transform& water = ArtKit::Joint(root, "WaterAt", {0, -0.4f, 12});
    Water(water, {60, 26});
    // Cargo on the quay and a crane over it.
    static constexpr PropKind kCargo[] = {PropKind::Container, PropKind::Container, PropKind::Crate,
                                          PropKind::BarrelStack};
    for (int i = 0; i < 4; ++i) {
        // Cargo stands 8.5 m apart at x -15, -6.5, 2 and 10.5, with the second piece turned
        // sideways. That keeps it clear of the crane legs, which begin near x 12.3.
        Transform& at =
            ArtKit::Joint(root, "CargoAt", {-15.0f + 8.5f * static_cast<float>(i), 1.0f, -7},
                          {0, i == 1 ? 90.0f : 0.0f, 0});
        Prop(at, kCargo[i]);
    }
    auto yellow = kit.Lit("crane paint", Color::Hex(0xe8b020), 0.4f);
    Transform& crane = ArtKit::Joint(root, "Crane", {14, 1.0f, -5});
    for (float x : {-1.5f, 1.5f})
        for (float z : {-1.5f, 1.5f})
            ArtKit::Part(crane, "Leg", kit.Box(), yellow, {x, 5, z}, {}, {0.4f, 10, 0.4f});
    ArtKit::Part(crane, "Cab", kit.Box(), yellow, {0, 10.8f, 0}, {}, {3.6f, 1.6f, 3.6f});
    // The jib starts over the cab and reaches 9 m beyond the quay face. The cable's top meets its
    // underside at 11.4 m, near the outer end.
    ArtKit::Part(crane, "Jib", kit.Box(), yellow, {0, 11.8f, 6}, {}, {0.8f, 0.8f, 16});
    ArtKit::Part(crane, "Cable", kit.Cylinder(), iron, {0, 8.4f, 12}, {}, {0.06f, 6, 0.06f});
    return root.gameObject();
}
