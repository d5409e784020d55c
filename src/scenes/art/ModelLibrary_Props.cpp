// Props that destruction mode breaks (small, medium and large), coins and checkpoint rings.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtMeshes.h"
#include "scenes/art/ModelLibrary.h"

using eng::Color;
using eng::GameObject;
using eng::MaterialPtr;
using eng::Transform;
using eng::Vec3;

namespace {

// Builds breakable props, coins and checkpoint rings from simple meshes. Prop makes a named joint
// under the caller's parent, chooses a builder by kind, and the builder hangs its parts on that
// joint; the joint's object is what the caller gets, so moving it moves the whole model. Parts
// stand on a floor at y 0 and are mostly placed by their centres, which is why a height is so
// often half a part's scale. SizeOf sorts the same kinds into size classes without building
// anything.
MaterialPtr Wood() {
    return ArtKit::Current().Lit("prop wood", Color::Hex(0xb08050), 0.05f, "plank");
}
MaterialPtr DarkWood() {
    return ArtKit::Current().Lit("prop dark wood", Color::Hex(0x6a4828), 0.05f, "wood");
}

// The battens follow size in position and length, but their 0.06 by 0.08 section is fixed. At size
// 1 the rows at 0.04 and 0.96 span 0 to 0.08 and 0.92 to 1.0, flush with floor and lid; another
// size shifts them off those edges.
void Crate(Transform& t, float size) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Box", kit.Box(), Wood(), {0, size * 0.5f, 0}, {}, Vec3::One() * size);
    // Edge battens: the frame that makes a box read as a crate.
    for (float y : {0.04f, 0.96f})
        for (float s : {-1.0f, 1.0f}) {
            // Centred on the face plane, so half of the 0.06 thickness stands out; the extra 0.02
            // of length lets battens overlap at the corners.
            ArtKit::Part(t, "Batten", kit.Box(), DarkWood(), {s * size * 0.5f, y * size, 0}, {},
                         {0.06f, 0.08f, size + 0.02f});
            ArtKit::Part(t, "Batten", kit.Box(), DarkWood(), {0, y * size, s * size * 0.5f}, {},
                         {size + 0.02f, 0.08f, 0.06f});
        }
}

// The point `at` is on the floor under the barrel, not its centre, so a stack can pass the height
// of the layer below.
void Barrel(Transform& t, Vec3 at) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Drum", kit.Cylinder(), kit.Lit("barrel paint", Color::Hex(0x2a5aa8), 0.4f),
                 at + Vec3{0, 0.45f, 0}, {}, {0.6f, 0.9f, 0.6f});
    // Hoops are 0.03 wider than the drum, which keeps their surface outside the paint.
    for (float y : {0.12f, 0.78f})
        ArtKit::Part(t, "Hoop", kit.Cylinder(), kit.Lit("barrel hoop", Color::Hex(0x3a3a3a), 0.6f),
                     at + Vec3{0, y, 0}, {}, {0.63f, 0.06f, 0.63f});
}

void Stall(Transform& t) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Counter", kit.Box(), Wood(), {0, 0.5f, 0}, {}, {2.4f, 1.0f, 1.0f});
    for (float x : {-1.1f, 1.1f})
        for (float z : {-0.45f, 0.45f})
            ArtKit::Part(t, "Pole", kit.Box(), DarkWood(), {x, 1.2f, z}, {}, {0.08f, 2.4f, 0.08f});
    // The loft grows forward from its position: it starts at z -0.6, behind the back poles, and
    // ends at z 1.0, past the counter's front edge at 0.5.
    GameObject& awning = ArtKit::Part(t, "Awning", kit.Loft({1.0f, 0.1f}, -0.4f),
                                      kit.Lit("awning cloth", Color::White(), 0.05f, "stripe"),
                                      {0, 2.45f, -0.6f}, {}, {2.7f, 0.35f, 1.6f});
    // The red goes on this renderer only; the striped material itself stays white.
    awning.GetComponent<eng::MeshRenderer>()->SetColorOverride(Color::Hex(0xd83a3a));
    static constexpr uint32_t kFruit[] = {0xf08020, 0xe8d030, 0x60b030};
    // Nine fruits run from x -0.9 to 0.86, inside the counter's half width of 1.2. i % 3 picks the
    // colour and i % 2 staggers the row in z, so neighbours don't touch. At y 1.08 with diameter
    // 0.2 they sink 0.02 into the counter top.
    for (int i = 0; i < 9; ++i)
        ArtKit::Part(
            t, "Fruit", kit.Sphere(),
            kit.Lit("fruit " + std::to_string(i % 3), Color::Hex(kFruit[i % 3]), 0.3f),
            {-0.9f + 0.22f * static_cast<float>(i), 1.08f, 0.15f * static_cast<float>(i % 2)}, {},
            Vec3::One() * 0.2f);
}

void Cart(Transform& t) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Bed", kit.Box(), Wood(), {0, 0.8f, 0}, {}, {1.3f, 0.5f, 2.0f});
    for (float s : {-1.0f, 1.0f}) {
        // A disc lies flat until turned; 90 degrees about Z points its axle along X. The centre is
        // one radius (0.5) up, so the wheel touches the floor.
        ArtKit::Part(t, "Wheel", kit.Disc(), DarkWood(), {s * 0.75f, 0.5f, -0.2f}, {0, 0, 90},
                     {1.0f, 0.1f, 1.0f});
        // The pitch lowers the front ends. The shafts start at about z 0.9, inside the bed that
        // ends at 1.0, so no gap shows.
        ArtKit::Part(t, "Handle", kit.Box(), DarkWood(), {s * 0.5f, 0.75f, 1.6f}, {10, 0, 0},
                     {0.08f, 0.08f, 1.4f});
    }
}

void Kiosk(Transform& t) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Booth", kit.Box(), kit.Lit("kiosk paint", Color::Hex(0x2a8a6a), 0.3f),
                 {0, 1.2f, 0}, {}, {2, 2.4f, 2});
    ArtKit::Part(t, "Window", kit.Box(), kit.Lit("window glass", Color::Hex(0x30506a), 0.9f),
                 {0, 1.4f, 1.01f}, {}, {1.5f, 0.9f, 0.05f});
    // Turned -90 degrees about X, the loft grows upwards, so its z scale of 0.6 is the roof's
    // height and the narrow end is on top.
    ArtKit::Part(t, "Roof", kit.Loft(0.4f), kit.Lit("kiosk roof", Color::Hex(0xd8d0c0), 0.2f),
                 {0, 2.4f, 0}, {-90, 0, 0}, {2.4f, 2.4f, 0.6f});
}

void Hut(Transform& t) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Walls", kit.Cylinder(),
                 kit.Lit("mud wall", Color::Hex(0xb08a60), 0.02f, "noise"), {0, 1.2f, 0}, {},
                 {4, 2.4f, 4});
    // The cone spans y 2.1 to 4.3. Its rim hangs 0.3 below the wall top and 0.6 outside the wall,
    // hiding the joint between them.
    ArtKit::Part(t, "Thatch", kit.Cone(), kit.Lit("thatch", Color::Hex(0xc8a858), 0.02f, "stripe"),
                 {0, 3.2f, 0}, {}, {5.2f, 2.2f, 5.2f});
    // The wall is round with radius 2, so the flat door sits at z 1.95 and its face reaches 2.01,
    // just clear of the curve at its middle.
    ArtKit::Part(t, "Door", kit.Box(), DarkWood(), {0, 0.9f, 1.95f}, {}, {0.9f, 1.8f, 0.12f});
}

void Shed(Transform& t) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Walls", kit.Box(), Wood(), {0, 1.4f, 0}, {}, {4, 2.8f, 3});
    // The tilt raises the door side: half the depth, 1.8, times sin 8 degrees lifts that edge by
    // about 0.25.
    ArtKit::Part(t, "Roof", kit.Box(), kit.Lit("corrugated", Color::White(), 0.3f, "stripe"),
                 {0, 3.0f, 0}, {-8, 0, 0}, {4.4f, 0.1f, 3.6f});
    ArtKit::Part(t, "Door", kit.Box(), DarkWood(), {0.8f, 1.0f, 1.52f}, {}, {1.0f, 2.0f, 0.06f});
}

void WaterTower(Transform& t) {
    ArtKit& kit = ArtKit::Current();
    auto steel = kit.Lit("steel", Color::Hex(0xb0b4b8), 0.8f);
    for (float x : {-1.2f, 1.2f})
        for (float z : {-1.2f, 1.2f})
            ArtKit::Part(t, "Leg", kit.Box(), DarkWood(), {x, 2.5f, z}, {}, {0.25f, 5, 0.25f});
    // Heights stack without gaps: legs end at 5.0, the tank spans 5.0 to 7.4 and the cap goes on
    // to 8.4. Change one and those above must move too.
    ArtKit::Part(t, "Tank", kit.Cylinder(), Wood(), {0, 6.2f, 0}, {}, {3.4f, 2.4f, 3.4f});
    ArtKit::Part(t, "Cap", kit.Cone(), steel, {0, 7.9f, 0}, {}, {3.6f, 1.0f, 3.6f});
}

void Container(Transform& t) {
    ArtKit& kit = ArtKit::Current();
    GameObject& box =
        ArtKit::Part(t, "Box", kit.Box(), kit.Lit("corrugated", Color::White(), 0.3f, "stripe"),
                     {0, 1.3f, 0}, {}, {2.4f, 2.6f, 6.0f});
    // The shed roof uses the same "corrugated" material, so the rust red is set on this renderer
    // and leaves the roof white.
    box.GetComponent<eng::MeshRenderer>()->SetColorOverride(Color::Hex(0xc84a2a));
}

}  // namespace

PropSize ModelLibrary::SizeOf(PropKind kind) {
    switch (kind) {
        case PropKind::Crate:
        case PropKind::Barrel:
        case PropKind::Pot:
        case PropKind::TrafficCone:
            return PropSize::Small;
        case PropKind::Stall:
        case PropKind::Cart:
        case PropKind::BarrelStack:
        case PropKind::Kiosk:
            return PropSize::Medium;
        case PropKind::Hut:
        case PropKind::Shed:
        case PropKind::WaterTower:
        case PropKind::Container:
            // Large kinds leave the switch for the final return, which also answers for a value
            // outside the enum's names. With no default label, a compiler can warn when a new kind
            // is missing here.
            break;
    }
    return PropSize::Large;
}

GameObject& ModelLibrary::Prop(Transform& parent, PropKind kind) {
    // Indexed by the enum's value, with no range check: keep the names in PropKind's order and add
    // one with each new kind.
    static constexpr const char* kNames[] = {"Crate", "Barrel", "Pot",         "TrafficCone",
                                             "Stall", "Cart",   "BarrelStack", "Kiosk",
                                             "Hut",   "Shed",   "WaterTower",  "Container"};
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, kNames[static_cast<size_t>(kind)]);
    switch (kind) {
        case PropKind::Crate:
            Crate(root, 1.0f);
            break;
        case PropKind::Barrel:
            Barrel(root, {});
            break;
        case PropKind::Pot:
            ArtKit::Part(root, "Belly", kit.Sphere(), kit.Lit("clay", Color::Hex(0xb86a3a), 0.1f),
                         {0, 0.35f, 0}, {}, {0.7f, 0.7f, 0.7f});
            ArtKit::Part(root, "Neck", kit.Cylinder(), kit.Lit("clay", Color::Hex(0xb86a3a)),
                         {0, 0.75f, 0}, {}, {0.35f, 0.2f, 0.35f});
            break;
        case PropKind::TrafficCone:
            ArtKit::Part(root, "Cone", kit.Cone(),
                         kit.Lit("cone orange", Color::Hex(0xf06a10), 0.3f), {0, 0.4f, 0}, {},
                         {0.4f, 0.75f, 0.4f});
            // At the band's lower edge, y 0.4, the cone is 0.2 wide; the band's 0.24 keeps it
            // outside the cone over its full height.
            ArtKit::Part(root, "Band", kit.Cylinder(),
                         kit.Glow("cone band", Color::White(), Color::Hex(0x404040)), {0, 0.45f, 0},
                         {}, {0.24f, 0.1f, 0.24f});
            ArtKit::Part(root, "Foot", kit.Box(), kit.Lit("cone orange", Color::Hex(0xf06a10)),
                         {0, 0.025f, 0}, {}, {0.5f, 0.05f, 0.5f});
            break;
        case PropKind::Stall:
            Stall(root);
            break;
        case PropKind::Cart:
            Cart(root);
            break;
        case PropKind::BarrelStack:
            // Three, two, then one barrel. Layers rise by 0.9, the height of a drum, and each
            // upper row sits over the gaps of the row below. The 0.65 spacing leaves 0.02 between
            // hoops 0.63 wide.
            for (float x : {-0.65f, 0.0f, 0.65f}) Barrel(root, {x, 0, 0});
            for (float x : {-0.33f, 0.33f}) Barrel(root, {x, 0.9f, 0});
            Barrel(root, {0, 1.8f, 0});
            break;
        case PropKind::Kiosk:
            Kiosk(root);
            break;
        case PropKind::Hut:
            Hut(root);
            break;
        case PropKind::Shed:
            Shed(root);
            break;
        case PropKind::WaterTower:
            WaterTower(root);
            break;
        case PropKind::Container:
            Container(root);
            break;
    }
    return root.gameObject();
}

GameObject& ModelLibrary::Coin(Transform& parent) {
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, "Coin");
    auto gold = kit.Glow("coin gold", Color::Hex(0xf8c830), Color::Hex(0x6a4a08));
    // Turned about X to stand on edge, facing along Z; with radius 0.4 at y 0.8 it floats 0.4
    // above the floor.
    ArtKit::Part(root, "Face", kit.Disc(), gold, {0, 0.8f, 0}, {90, 0, 0}, {0.8f, 0.1f, 0.8f});
    // Thicker than the face (0.14 against 0.1), so one disc shows 0.02 proud on both sides.
    ArtKit::Part(root, "Emboss", kit.Disc(),
                 kit.Glow("coin emboss", Color::Hex(0xe0a020), Color::Hex(0x503808)), {0, 0.8f, 0},
                 {90, 0, 0}, {0.5f, 0.14f, 0.5f});
    return root.gameObject();
}

GameObject& ModelLibrary::Checkpoint(Transform& parent, float radius) {
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, "Checkpoint");
    // The ring is built with radius 1 and sized by the part's scale, so one mesh name serves
    // checkpoints of different radii. Its tube thickens with the radius as well.
    auto ring = kit.Mesh("checkpoint ring", [] { return ArtMeshes::Ring(1.0f, 0.08f, 32, 8); });
    auto glow = kit.Glow("checkpoint glow", Color::Hex(0x40ffb0), Color::Hex(0x30d090));
    GameObject& r =
        ArtKit::Part(root, "Ring", ring, glow, {0, radius + 0.2f, 0}, {}, Vec3::One() * radius);
    r.GetComponent<eng::MeshRenderer>()->shadowCastingMode = eng::ShadowCastingMode::Off;
    // The veil fills the ring. Its diameter is 1.9 times the radius, so for radius 2 it is 3.8
    // wide and centred with the ring at y 2.2.
    GameObject& veil = ArtKit::Part(
        root, "Veil", kit.Disc(), kit.Clear("checkpoint veil", Color(0.3f, 1.0f, 0.7f, 0.18f)),
        {0, radius + 0.2f, 0}, {90, 0, 0}, {radius * 1.9f, 0.02f, radius * 1.9f});
    veil.GetComponent<eng::MeshRenderer>()->shadowCastingMode = eng::ShadowCastingMode::Off;
    // The same ring laid flat on the ground. Scale applies before the turn, so the smaller z value
    // flattens its height, not its outline.
    ArtKit::Part(root, "Marker", ring, glow, {0, 0.05f, 0}, {90, 0, 0},
                 Vec3{radius, radius, radius * 0.3f});
    return root.gameObject();
}
