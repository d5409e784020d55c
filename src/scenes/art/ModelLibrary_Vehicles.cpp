// Cars, jeeps, the police car and boats. Paint is a colour override on one shared material,
// so a street of cars in many colours is still one batch per part shape.
#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ModelLibrary.h"

using eng::Color;
using eng::GameObject;
using eng::MaterialPtr;
using eng::Transform;
using eng::Vec3;

namespace {

// Assembles cars, jeeps, police cars and boats from simple meshes, and gives the collision boxes
// of the boats. Vehicle and Boat each make a named joint, let the builder for the kind add parts
// under it, and return the joint's object. Models face +Z; wheeled ones stand on y 0, while boat
// hulls reach below it. Body panels go through Painted, and Wheels and Lights are shared by the
// car and the jeep. Hull and BoatSolids read the same size table, so a boat's shape and its boxes
// change together.
constexpr std::array<uint32_t, 6> kPaints = {0xc82a2a, 0x2a5ac8, 0xe8e8e8,
                                             0x2a2a30, 0xe8b020, 0x3a9a5a};

// Body colour belongs on the renderer, never in the material: a new material per colour would
// split the batches. The material is white, and its settings are written only here so that callers
// can't drift apart.
GameObject& Painted(Transform& parent, const char* name, eng::MeshPtr mesh, Color c, Vec3 pos,
                    Vec3 euler, Vec3 scale) {
    GameObject& go = ArtKit::Part(parent, name, std::move(mesh),
                                  ArtKit::Current().Lit("vehicle paint", Color::White(), 0.6f), pos,
                                  euler, scale);
    go.GetComponent<eng::MeshRenderer>()->SetColorOverride(c);
    return go;
}

// The values track and base are half distances from the car's centre: 0.8 and 1.3 put the wheels
// 1.6 apart across and 2.6 apart along the car.
void Wheels(Transform& car, float track, float base, float radius, float width) {
    ArtKit& kit = ArtKit::Current();
    auto tyre = kit.Lit("vehicle tyre", Color::Hex(0x1c1c1c), 0.1f);
    auto hub = kit.Lit("vehicle chrome", Color::Hex(0xc8c8d0), 0.9f);
    for (float x : {-track, track})
        for (float z : {-base, base}) {
            // The joint sits one radius up, so the tyre touches y 0. Its turn about Z lays the
            // axle along X, and tyre and hub below it need no turn of their own.
            Transform& w = ArtKit::Joint(car, "Wheel", {x, radius, z}, {0, 0, 90});
            ArtKit::Part(w, "Tyre", kit.Disc(), tyre, {}, {}, {radius * 2, width, radius * 2});
            // After that turn local +Y points to -X, so the outer side is -Y for wheels at
            // positive x and +Y for the others. The hub reaches 0.3 + 0.25 = 0.55 of the width
            // from the centre, just past the tyre's 0.5.
            ArtKit::Part(w, "Hub", kit.Disc(), hub, {0, x > 0 ? -width * 0.3f : width * 0.3f, 0},
                         {}, {radius * 1.1f, width * 0.5f, radius * 1.1f});
        }
}

// Lamps are 0.3 wide and centred 0.2 in from halfWidth, so their outer edge ends 0.05 inside the
// body. Pass front and back as z positions slightly beyond the hull, or the lamps sink into it.
void Lights(Transform& car, float halfWidth, float y, float front, float back) {
    ArtKit& kit = ArtKit::Current();
    auto head = kit.Glow("vehicle headlight", Color::Hex(0xfff8e0), Color::Hex(0x9a9070));
    auto tail = kit.Glow("vehicle taillight", Color::Hex(0xd01818), Color::Hex(0x600808));
    for (float s : {-1.0f, 1.0f}) {
        ArtKit::Part(car, "Headlight", kit.Box(), head, {s * (halfWidth - 0.2f), y, front}, {},
                     {0.3f, 0.12f, 0.05f});
        ArtKit::Part(car, "Taillight", kit.Box(), tail, {s * (halfWidth - 0.2f), y, back}, {},
                     {0.3f, 0.1f, 0.05f});
    }
}

// Lofts start at their position and grow forward: the hull runs from z -2.1 to 2.1, and the bonnet
// starts at 0.9, where the cabin ends. The police car is this same body with parts added after the
// early return.
void Car(Transform& car, Color paint, bool police) {
    ArtKit& kit = ArtKit::Current();
    auto glass = kit.Lit("vehicle glass", Color::Hex(0x28384a), 0.95f);
    Painted(car, "Hull", kit.Loft({1.0f, 0.85f}, 0.02f), paint, {0, 0.55f, -2.1f}, {},
            {1.8f, 0.6f, 4.2f});
    Painted(car, "Bonnet", kit.Loft({0.95f, 0.5f}, -0.06f), paint, {0, 0.75f, 0.9f}, {},
            {1.7f, 0.25f, 1.2f});
    ArtKit::Part(car, "Cabin", kit.Loft({0.85f, 0.75f}), glass, {0, 1.08f, -1.1f}, {},
                 {1.6f, 0.5f, 2.0f});
    Painted(car, "Roof", kit.Box(), police ? Color::White() : paint, {0, 1.34f, -0.3f}, {},
            {1.38f, 0.06f, 1.3f});
    auto bumper = kit.Lit("vehicle bumper", Color::Hex(0x2a2a2a), 0.3f);
    ArtKit::Part(car, "FrontBumper", kit.Box(), bumper, {0, 0.42f, 2.1f}, {},
                 {1.82f, 0.18f, 0.12f});
    ArtKit::Part(car, "RearBumper", kit.Box(), bumper, {0, 0.42f, -2.1f}, {},
                 {1.82f, 0.18f, 0.12f});
    Wheels(car, 0.8f, 1.3f, 0.33f, 0.24f);
    Lights(car, 0.9f, 0.68f, 2.12f, -2.12f);
    if (!police) return;
    // Black doors on white, and a light bar of one red and one blue lamp.
    for (float s : {-1.0f, 1.0f})
        Painted(car, "Door", kit.Box(), Color::Hex(0x141418), {s * 0.9f, 0.72f, -0.2f}, {},
                {0.03f, 0.42f, 1.7f});
    // Bar and lamps stack on the roof, whose top is at 1.37: the bar spans 1.37 to 1.45 and the
    // lamps begin at 1.44, slightly sunk into it.
    ArtKit::Part(car, "LightBar", kit.Box(), bumper, {0, 1.41f, -0.3f}, {}, {1.0f, 0.08f, 0.22f});
    ArtKit::Part(car, "SirenRed", kit.Box(),
                 kit.Glow("siren red", Color::Hex(0xff2020), Color::Hex(0xc01010)),
                 {-0.28f, 1.49f, -0.3f}, {}, {0.4f, 0.1f, 0.2f});
    ArtKit::Part(car, "SirenBlue", kit.Box(),
                 kit.Glow("siren blue", Color::Hex(0x2050ff), Color::Hex(0x1030c0)),
                 {0.28f, 1.49f, -0.3f}, {}, {0.4f, 0.1f, 0.2f});
}

void Jeep(Transform& car) {
    ArtKit& kit = ArtKit::Current();
    const Color olive = Color::Hex(0x5a6a3a);
    Painted(car, "Hull", kit.Box(), olive, {0, 0.95f, 0}, {}, {1.9f, 0.75f, 3.9f});
    Painted(car, "Bonnet", kit.Loft({1.0f, 0.6f}), olive, {0, 1.3f, 0.6f}, {}, {1.8f, 0.2f, 1.35f});
    auto glass = kit.Lit("vehicle glass", Color::Hex(0x28384a), 0.95f);
    // The negative pitch leans the top back towards the seats.
    ArtKit::Part(car, "Windscreen", kit.Box(), glass, {0, 1.6f, 0.5f}, {-15, 0, 0},
                 {1.7f, 0.6f, 0.05f});
    auto bar = kit.Lit("vehicle bumper", Color::Hex(0x2a2a2a), 0.3f);
    for (float s : {-1.0f, 1.0f})
        ArtKit::Part(car, "RollBar", kit.Box(), bar, {s * 0.85f, 1.75f, -0.9f}, {},
                     {0.08f, 0.9f, 0.08f});
    // The bar's 1.78 is the posts' spacing of 1.7 plus one post's 0.08, so its ends are flush with
    // their outer faces.
    ArtKit::Part(car, "RollTop", kit.Box(), bar, {0, 2.2f, -0.9f}, {}, {1.78f, 0.08f, 0.08f});
    auto seat = kit.Lit("vehicle seat", Color::Hex(0x3a2a1e), 0.2f);
    for (float s : {-1.0f, 1.0f})
        ArtKit::Part(car, "Seat", kit.Box(), seat, {s * 0.45f, 1.5f, -0.3f}, {},
                     {0.55f, 0.5f, 0.5f});
    ArtKit::Part(car, "FrontBumper", kit.Box(), bar, {0, 0.65f, 2.0f}, {}, {2.0f, 0.2f, 0.15f});
    // Turned about X so that the wheel faces backwards. It spans z -1.925 to -2.175 and so sinks
    // slightly into the hull, which ends at -1.95.
    Transform& spare = ArtKit::Joint(car, "Spare", {0, 1.1f, -2.05f}, {90, 0, 0});
    ArtKit::Part(spare, "Tyre", kit.Disc(), kit.Lit("vehicle tyre", Color::Hex(0x1c1c1c), 0.1f), {},
                 {}, {0.8f, 0.25f, 0.8f});
    Wheels(car, 0.9f, 1.3f, 0.42f, 0.32f);
    Lights(car, 0.95f, 1.05f, 1.97f, -1.97f);
}

// The hulls of the boat kinds (in BoatKind's order) and the fishing boat's cabin: the models
// and their colliders both read them.
struct HullSize {
    // Full extents along X, Z and Y in that order, not half sizes.
    float width, length, depth;
};
// Resizing a hull moves its model and boxes, but benches, stripe, motor and deck are placed by
// plain numbers that fit these values and must be adjusted by hand.
constexpr HullSize kHulls[] = {{1.3f, 3.6f, 0.55f}, {2.0f, 5.5f, 0.8f}, {2.8f, 7.5f, 1.1f}};
constexpr float kSternShare = 0.55f;  // of the length; the bow narrows over the rest
// Centre and full size. The cabin's top is 2.3 and its front is z 1.1; the roof and window in
// FishingBoat are placed by those figures.
const Vec3 kCabinAt{0, 1.6f, 0.2f}, kCabinSize{1.8f, 1.4f, 1.8f};

// The kind is used as an index without a check, so a new BoatKind needs its row in kHulls first.
const HullSize& HullOf(BoatKind kind) {
    return kHulls[static_cast<size_t>(kind)];
}

// A hull: a flat-sided stern section and a bow that narrows and rises to a point.
void Hull(Transform& boat, Color c, BoatKind kind) {
    ArtKit& kit = ArtKit::Current();
    const auto [width, length, depth] = HullOf(kind);
    const float stern = length * kSternShare;
    // Spans -0.25 to 0.75 of the depth in y, starting at the back end, z -length / 2.
    Painted(boat, "Stern", kit.Loft({1.0f, 1.0f}), c, {0, depth * 0.25f, -length * 0.5f}, {},
            {width, depth, stern});
    // Starts exactly where the stern section stops and takes the rest of the length. For the
    // speedboat the stern takes 3.025 of 5.5, so the bow runs from z 0.275 to 2.75.
    Painted(boat, "Bow", kit.Loft({0.08f, 0.7f}, 0.35f), c,
            {0, depth * 0.25f, -length * 0.5f + stern}, {}, {width, depth, length - stern});
    // Reaches down to 0.45 of the depth, a figure BoatSolids repeats; its top overlaps the hull's
    // underside so that no gap opens. The paint is darkened for contrast.
    Painted(boat, "Keel", kit.Loft({0.2f, 0.5f}, 0.3f), c * 0.8f,
            {0, -depth * 0.3f, -length * 0.5f}, {}, {width * 0.6f, depth * 0.3f, length * 0.95f});
}

void Rowboat(Transform& b) {
    ArtKit& kit = ArtKit::Current();
    Hull(b, Color::Hex(0x8a5a30), BoatKind::Rowboat);
    auto wood = kit.Lit("boat plank", Color::Hex(0xc09060), 0.1f, "plank");
    for (float z : {-0.8f, 0.3f})
        ArtKit::Part(b, "Bench", kit.Box(), wood, {0, 0.5f, z}, {}, {1.2f, 0.06f, 0.3f});
    // Multiplying the angle by s mirrors the oars. The outer end drops to about y 0.07 while the
    // inner end rises to 0.83, since half the length times cos 70 degrees is 0.38.
    for (float s : {-1.0f, 1.0f})
        ArtKit::Part(b, "Oar", kit.Cylinder(), wood, {s * 0.9f, 0.45f, -0.2f}, {0, 0, s * 70},
                     {0.05f, 2.2f, 0.05f});
}

void Speedboat(Transform& b) {
    ArtKit& kit = ArtKit::Current();
    Hull(b, Color::White(), BoatKind::Speedboat);
    // Slightly wider than the hull (2.02 against 2.0) so that the stripe isn't buried in its
    // sides.
    Painted(b, "Stripe", kit.Box(), Color::Hex(0x1a5ac8), {0, 0.45f, -0.6f}, {},
            {2.02f, 0.12f, 3.0f});
    ArtKit::Part(b, "Windshield", kit.Box(), kit.Lit("vehicle glass", Color::Hex(0x28384a), 0.95f),
                 {0, 0.95f, 0.6f}, {-35, 0, 0}, {1.7f, 0.5f, 0.05f});
    auto seat = kit.Lit("vehicle seat", Color::Hex(0x3a2a1e), 0.2f);
    ArtKit::Part(b, "Seat", kit.Box(), seat, {0, 0.75f, -0.4f}, {}, {1.6f, 0.35f, 0.6f});
    auto motor = kit.Lit("vehicle bumper", Color::Hex(0x2a2a2a), 0.3f);
    // Its front face meets the hull's back end at z -2.75; the shaft below hangs to y -0.4, a
    // little under the keel's -0.36.
    ArtKit::Part(b, "Motor", kit.Box(), motor, {0, 0.6f, -2.95f}, {}, {0.4f, 0.7f, 0.4f});
    ArtKit::Part(b, "Shaft", kit.Box(), motor, {0, 0.0f, -3.0f}, {}, {0.12f, 0.8f, 0.12f});
}

void FishingBoat(Transform& b) {
    ArtKit& kit = ArtKit::Current();
    Hull(b, Color::Hex(0x2a6a8a), BoatKind::FishingBoat);
    Painted(b, "Deck", kit.Box(), Color::Hex(0xb08a5a), {0, 0.86f, -1.0f}, {}, {2.6f, 0.06f, 3.8f});
    Painted(b, "Cabin", kit.Box(), Color::Hex(0xeeeee0), kCabinAt, {}, kCabinSize);
    Painted(b, "CabinRoof", kit.Box(), Color::Hex(0xc83a2a), {0, 2.35f, 0.2f}, {},
            {2.0f, 0.1f, 2.0f});
    auto glass = kit.Lit("vehicle glass", Color::Hex(0x28384a), 0.95f);
    ArtKit::Part(b, "Window", kit.Box(), glass, {0, 1.9f, 1.11f}, {}, {1.5f, 0.5f, 0.03f});
    auto wood = kit.Lit("boat plank", Color::Hex(0xc09060), 0.1f, "plank");
    ArtKit::Part(b, "Mast", kit.Cylinder(), wood, {0, 3.2f, -1.8f}, {}, {0.12f, 4.0f, 0.12f});
    // At 80 degrees the boom is nearly level. Its higher, forward end is at about z -1.71, which
    // carries it through the mast at -1.8.
    ArtKit::Part(b, "Boom", kit.Cylinder(), wood, {0, 2.2f, -2.6f}, {80, 0, 0},
                 {0.08f, 1.8f, 0.08f});
    ArtKit::Part(b, "Net", kit.Blob(3), kit.Lit("boat net", Color::Hex(0x6a7a5a), 0.05f, "grid"),
                 {0.5f, 1.05f, -2.4f}, {}, {1.2f, 0.4f, 1.0f});
}

}  // namespace

GameObject& ModelLibrary::Vehicle(Transform& parent, VehicleKind kind, int variant) {
    // Picked by the enum's value, so the names must stay in VehicleKind's order.
    static constexpr const char* kNames[] = {"Car", "Jeep", "PoliceCar"};
    Transform& root = ArtKit::Joint(parent, kNames[static_cast<size_t>(kind)]);
    switch (kind) {
        case VehicleKind::Car:
            // The variant wraps round the six paints: 8 gives index 2, and -8 the same, as the
            // sign is dropped before the cast to unsigned. The other kinds ignore it.
            Car(root, Color::Hex(kPaints[static_cast<size_t>(std::abs(variant)) % kPaints.size()]),
                false);
            break;
        case VehicleKind::Jeep:
            Jeep(root);
            break;
        case VehicleKind::PoliceCar:
            Car(root, Color::White(), true);
            break;
    }
    return root.gameObject();
}

// Boxes are centre and full size in the boat's own space, with the origin that Boat uses, so the
// caller has to apply the boat's transform.
std::vector<eng::Bounds> ModelLibrary::BoatSolids(BoatKind kind) {
    const auto [width, length, depth] = HullOf(kind);
    // The keel's bottom to the stern's gunwale (Hull: keel 0.45 depth down, sides 0.75 up).
    const float bottom = -0.45f * depth, top = 0.75f * depth;
    const float stern = length * kSternShare, bow = length - stern;
    // For the speedboat, y runs from -0.36 to 0.6; the stern box is 2.0 wide and centred at z
    // -1.2375, the bow box 1.1 wide and centred at 1.5125. They meet at z 0.275. The bow tapers to
    // 0.08 of its width, so its middle is 0.54, close to the 0.55 used.
    std::vector<eng::Bounds> solids = {
        {{0, (bottom + top) / 2, -length / 2 + stern / 2}, {width, top - bottom, stern}},
        // The bow narrows from the full width to a point: a box of its middle width.
        {{0, (bottom + top) / 2, length / 2 - bow / 2}, {width * 0.55f, top - bottom, bow}},
    };
    // The cabin is the one fitting with a box; masts, motors, oars and benches add none.
    if (kind == BoatKind::FishingBoat) solids.push_back({kCabinAt, kCabinSize});
    return solids;
}

GameObject& ModelLibrary::Boat(Transform& parent, BoatKind kind) {
    // Same order as kHulls, since both are indexed by BoatKind.
    static constexpr const char* kNames[] = {"Rowboat", "Speedboat", "FishingBoat"};
    Transform& root = ArtKit::Joint(parent, kNames[static_cast<size_t>(kind)]);
    switch (kind) {
        case BoatKind::Rowboat:
            Rowboat(root);
            break;
        case BoatKind::Speedboat:
            Speedboat(root);
            break;
        case BoatKind::FishingBoat:
            FishingBoat(root);
            break;
    }
    return root.gameObject();
}
