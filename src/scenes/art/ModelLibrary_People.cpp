// People: one rigged body, dressed by kind. Clothes and skin share a few plain materials and
// take their colours as per-renderer colour overrides, so every person of every kind draws
// in the same handful of batches.
#include <algorithm>
#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/BipedRig.h"
#include "scenes/art/ModelLibrary.h"

using eng::Color;
using eng::GameObject;
using eng::MaterialPtr;
using eng::Transform;
using eng::Vec3;

namespace {

// Builds a jointed person by turning a kind and a variant into an Outfit, then into body parts.
// Person creates the root, its BipedRig and a pose joint, asks OutfitOf for colours and gear, and
// lets a short-lived Dresser assemble the body. Dresser works outwards from the hips and stores
// the joints in the rig as it creates them. Parts hang from the joint that should carry them, so
// moving a joint takes its clothes, hands and tools along.
enum class Hat : uint8_t { Hair, Bucket, Cap, Straw, Helmet, Bald };
enum class Tool : uint8_t { None, Rod, Rifle, Baton };

// Sleeves and shins have colours apart from shirt and trousers so that bare limbs need no other
// meshes: they are simply given the skin colour. The defaults describe a bareheaded person with
// empty hands.
struct Outfit {
    Color shirt, sleeve, trousers, shin, shoes, skin, hat;
    Hat headwear = Hat::Hair;
    Tool tool = Tool::None;
    bool patterned = false;  // camouflage shirt
    bool skirt = false;
};

constexpr std::array<uint32_t, 5> kSkins = {0xf1c9a5, 0xd9a066, 0xa8714a, 0x7a4a2e, 0x5a3522};
constexpr std::array<uint32_t, 6> kShirts = {0xd94a3a, 0x3a7bd9, 0xf2f2f2,
                                             0x48a860, 0xf0c030, 0x8a4ad9};
constexpr std::array<uint32_t, 3> kTrousers = {0x2f4a7a, 0x4a4036, 0x8a7a5a};
constexpr std::array<uint32_t, 4> kHair = {0x1a1410, 0x4a2a14, 0x8a6a3a, 0x2a2a2a};

// Wraps the variant by the table's length, so tables can grow without other edits: variant 7 takes
// shirt 1 of 6. The table must not be empty.
Color Pick(const auto& table, int variant) {
    return Color::Hex(table[static_cast<size_t>(variant) % table.size()]);
}

// Sets skin, hair and shoes first, then lets the kind override them. The order matters because
// several kinds copy o.skin into sleeves or shins. Civilians repeat after 60 variants, the least
// common multiple of table sizes 5, 4, 6 and 3.
Outfit OutfitOf(PersonKind kind, int v) {
    Outfit o;
    // Shifting by the kind keeps people of different kinds with the same variant from all sharing
    // one skin tone.
    o.skin = Pick(kSkins, v + static_cast<int>(kind));
    // The hat colour doubles as the hair colour, which Headwear uses when the head is bare.
    o.hat = Pick(kHair, v);
    o.shoes = Color::Hex(0x2a2420);
    switch (kind) {
        case PersonKind::Civilian:
            o.shirt = o.sleeve = Pick(kShirts, v);
            o.trousers = o.shin = Pick(kTrousers, v);
            break;
        case PersonKind::Fisherman:
            o.shirt = o.sleeve = o.hat = Color::Hex(0xf2c21a);
            o.trousers = o.shin = o.shoes = Color::Hex(0x2f5a3a);
            o.headwear = Hat::Bucket;
            o.tool = Tool::Rod;
            break;
        case PersonKind::Poacher:
            o.shirt = o.sleeve = Color::Hex(0x5a6a3a);
            o.trousers = o.shin = Color::Hex(0x3a3428);
            o.hat = Color::Hex(0x1a1a1a);
            o.headwear = Hat::Cap;
            o.tool = Tool::Rifle;
            o.patterned = true;
            break;
        case PersonKind::Police:
            o.shirt = o.sleeve = Color::Hex(0x24407a);
            o.trousers = o.shin = o.hat = Color::Hex(0x18223a);
            o.shoes = Color::Hex(0x101010);
            o.headwear = Hat::Cap;
            o.tool = Tool::Baton;
            break;
        case PersonKind::Villager:
            o.shirt = Pick(std::array<uint32_t, 3>{0xe0602a, 0xc02a5a, 0x2a9a8a}, v);
            o.sleeve = o.skin;
            // The skirt is drawn in the trousers colour, so matching it to the shirt makes the two
            // look like one dress.
            o.trousers = o.shirt;
            o.shin = o.shoes = o.skin;
            o.hat = Color::Hex(0xd8b868);
            o.headwear = Hat::Straw;
            o.skirt = true;
            break;
        case PersonKind::Hunter:
            o.shirt = o.sleeve = Color::Hex(0xb8a070);
            o.trousers = Color::Hex(0x8a7a50);
            o.shin = o.skin;
            o.shoes = Color::Hex(0x4a3020);
            o.hat = Color::Hex(0xe8dcb8);
            o.headwear = Hat::Helmet;
            o.tool = Tool::Rifle;
            break;
        case PersonKind::SwimmingMan:
            // Everything but the trousers takes the skin colour, which leaves a swimmer in trunks.
            o.shirt = o.sleeve = o.shin = o.shoes = o.skin;
            o.trousers = Pick(std::array<uint32_t, 3>{0xd02020, 0x2050d0, 0x20a0a0}, v);
            o.headwear = v % 2 ? Hat::Bald : Hat::Hair;
            break;
    }
    return o;
}

class Dresser {
  public:
    explicit Dresser(const Outfit& o) : o_(o) {}

    /// A part of plain cloth (or skin) in colour `c`.
    GameObject& Part(Transform& parent, const char* name, eng::MeshPtr mesh, Color c, Vec3 pos,
                     Vec3 euler, Vec3 scale, bool patterned = false) {
        // Both materials are white because the colour arrives through the renderer override below;
        // a tinted base would need a material for each colour.
        MaterialPtr m = patterned ? kit_.Lit("person camo", Color::White(), 0.05f, "check")
                                  : kit_.Lit("person cloth", Color::White(), 0.08f);
        GameObject& go = ArtKit::Part(parent, name, std::move(mesh), m, pos, euler, scale);
        go.GetComponent<eng::MeshRenderer>()->SetColorOverride(c);
        return go;
    }

    void Body(BipedRig& rig, Transform& pose);

  private:
    void Head(BipedRig& rig, Transform& spine);
    void Headwear(Transform& head);
    void Arm(BipedRig::Limb& limb, Transform& spine, float side);
    void Leg(BipedRig::Limb& limb, Transform& hips, float side);
    void ToolIn(Transform& hand);

    ArtKit& kit_ = ArtKit::Current();
    // Held by reference, so the outfit must outlive the Dresser.
    const Outfit& o_;
};

// Head and arms hang from the spine while legs and skirt hang from the hips, so bending the spine
// moves the upper body and leaves the legs standing.
void Dresser::Body(BipedRig& rig, Transform& pose) {
    // The hip height must match the leg lengths: 0.9 less 0.04, 0.42, 0.4 and half a shoe, 0.035,
    // puts the soles at 0.005, just above the ground.
    Transform& hips = ArtKit::Joint(pose, "Hips", {0, 0.9f, 0});
    rig.hips = RigJoint(hips);
    Part(hips, "Pelvis", kit_.Box(), o_.trousers, {0, 0.02f, 0}, {}, {0.34f, 0.18f, 0.2f});
    Transform& spine = ArtKit::Joint(hips, "Spine", {0, 0.06f, 0});
    rig.spine = RigJoint(spine);
    Part(spine, "Torso", kit_.Loft({1.15f, 0.95f}), o_.shirt, {0, 0, 0}, {-90, 0, 0},
         {0.34f, 0.21f, 0.5f}, o_.patterned);
    if (o_.tool == Tool::Rifle || o_.headwear == Hat::Cap)  // a belt for the armed and uniformed
        Part(spine, "Belt", kit_.Box(), Color::Hex(0x2a1e14), {0, 0.02f, 0}, {},
             {0.36f, 0.06f, 0.23f});
    if (o_.skirt)
        Part(hips, "Skirt", kit_.Cone(), o_.trousers, {0, -0.3f, 0}, {}, {0.5f, 0.7f, 0.4f});
    Head(rig, spine);
    for (size_t i = 0; i < 2; ++i) {
        // Index 0 is the left limb, at negative x, in both rig arrays.
        const float side = i == 0 ? -1.0f : 1.0f;
        Arm(rig.arms[i], spine, side);
        Leg(rig.legs[i], hips, side);
    }
}

void Dresser::Head(BipedRig& rig, Transform& spine) {
    // The neck belongs to the spine, so it stays put when the head turns.
    Part(spine, "Neck", kit_.Cylinder(), o_.skin, {0, 0.53f, 0}, {}, {0.1f, 0.1f, 0.1f});
    Transform& head = ArtKit::Joint(spine, "Head", {0, 0.56f, 0});
    rig.head = RigJoint(head);
    Part(head, "Face", kit_.Sphere(), o_.skin, {0, 0.12f, 0}, {}, {0.21f, 0.25f, 0.23f});
    Part(head, "Nose", kit_.Box(), o_.skin, {0, 0.11f, 0.11f}, {}, {0.04f, 0.06f, 0.05f});
    auto eye = kit_.Lit("person eye", Color::Hex(0x141414), 0.6f);
    // Eyes bypass Dresser's Part because they have a dark material of their own and need no colour
    // override.
    for (float side : {-1.0f, 1.0f})
        ArtKit::Part(head, side < 0 ? "EyeL" : "EyeR", kit_.Ball(), eye,
                     {side * 0.05f, 0.15f, 0.1f}, {}, {0.035f, 0.035f, 0.02f});
    Headwear(head);
}

void Dresser::Headwear(Transform& head) {
    switch (o_.headwear) {
        // Slightly wider than the face and set back by 0.02, so the hair wraps the skull and
        // leaves the face, on the +z side, clear.
        case Hat::Hair:
            Part(head, "Hair", kit_.Sphere(), o_.hat, {0, 0.17f, -0.02f}, {},
                 {0.23f, 0.17f, 0.24f});
            break;
        case Hat::Bucket:
            Part(head, "HatBrim", kit_.Disc(), o_.hat, {0, 0.2f, 0}, {-6, 0, 0},
                 {0.36f, 0.02f, 0.38f});
            Part(head, "HatTop", kit_.Cylinder(), o_.hat, {0, 0.26f, 0}, {}, {0.24f, 0.12f, 0.25f});
            break;
        case Hat::Cap:
            Part(head, "CapTop", kit_.Sphere(), o_.hat, {0, 0.2f, -0.01f}, {},
                 {0.24f, 0.14f, 0.25f});
            Part(head, "CapBill", kit_.Box(), o_.hat, {0, 0.2f, 0.14f}, {8, 0, 0},
                 {0.18f, 0.02f, 0.12f});
            break;
        case Hat::Straw:
            Part(head, "StrawHat", kit_.Cone(), o_.hat, {0, 0.28f, 0}, {}, {0.5f, 0.16f, 0.5f});
            break;
        case Hat::Helmet:
            Part(head, "Helmet", kit_.Sphere(), o_.hat, {0, 0.2f, 0}, {}, {0.27f, 0.2f, 0.3f});
            Part(head, "HelmetBrim", kit_.Disc(), o_.hat, {0, 0.17f, 0}, {}, {0.36f, 0.015f, 0.4f});
            break;
        case Hat::Bald:
            break;
    }
}

void Dresser::Arm(BipedRig::Limb& limb, Transform& spine, float side) {
    Transform& shoulder =
        ArtKit::Joint(spine, side < 0 ? "ShoulderL" : "ShoulderR", {side * 0.22f, 0.46f, 0});
    // The +90 pitch makes the loft hang down from the shoulder. It is 0.29 long with the elbow at
    // 0.28, so the pieces overlap at the joint.
    Part(shoulder, "UpperArm", kit_.Loft(0.85f), o_.sleeve, {}, {90, 0, 0}, {0.1f, 0.1f, 0.29f});
    Transform& elbow = ArtKit::Joint(shoulder, "Elbow", {0, -0.28f, 0});
    // Only the helmeted outfit has a sleeved upper arm above a bare forearm; fully bare arms come
    // from the sleeve colour instead.
    const bool shortSleeves = o_.headwear == Hat::Helmet;
    Part(elbow, "Forearm", kit_.Loft(0.8f), shortSleeves ? o_.skin : o_.sleeve, {}, {90, 0, 0},
         {0.085f, 0.085f, 0.25f});
    Part(elbow, "Hand", kit_.Sphere(), o_.skin, {0, -0.29f, 0}, {}, {0.08f, 0.1f, 0.06f});
    // Tools go in the right hand alone. The hand has no joint, so the tool is attached to the
    // elbow and swings with the forearm.
    if (side > 0) ToolIn(elbow);
    limb = {RigJoint(shoulder), RigJoint(elbow), side};
}

void Dresser::Leg(BipedRig::Limb& limb, Transform& hips, float side) {
    Transform& hip = ArtKit::Joint(hips, side < 0 ? "LegL" : "LegR", {side * 0.1f, -0.04f, 0});
    Part(hip, "Thigh", kit_.Loft(0.8f), o_.trousers, {}, {90, 0, 0}, {0.15f, 0.16f, 0.43f});
    // The thigh is 0.43 long and the knee sits at 0.42, the same small overlap as at the elbow.
    Transform& knee = ArtKit::Joint(hip, "Knee", {0, -0.42f, 0});
    Part(knee, "Shin", kit_.Loft(0.8f), o_.shin, {}, {90, 0, 0}, {0.12f, 0.12f, 0.38f});
    Part(knee, "Shoe", kit_.Box(), o_.shoes, {0, -0.4f, 0.04f}, {}, {0.11f, 0.07f, 0.24f});
    limb = {RigJoint(hip), RigJoint(knee), side};
}

void Dresser::ToolIn(Transform& elbow) {
    // Repeats the Hand part's -0.29 drop from the elbow; if one changes, the other must follow or
    // the tool leaves the hand.
    const Vec3 hand{0, -0.29f, 0.02f};
    switch (o_.tool) {
        case Tool::Rod:
            // Tipped 60 degrees forward, the 1.6 rod has its butt about 0.19 behind the hand and
            // its tip about 1.19 ahead, so the grip falls near the lower end.
            Part(elbow, "Rod", kit_.Cylinder(), Color::Hex(0x5a3a1a), hand + Vec3{0, 0.2f, 0.5f},
                 {60, 0, 0}, {0.025f, 1.6f, 0.025f});
            break;
        case Tool::Rifle:
            Part(elbow, "Stock", kit_.Box(), Color::Hex(0x6a4020), hand + Vec3{0, 0, -0.1f}, {},
                 {0.05f, 0.1f, 0.35f});
            // The barrel runs from 0.05 to 0.65 ahead of the hand, and the stock ends at 0.075, so
            // the two overlap and look joined.
            Part(elbow, "Barrel", kit_.Cylinder(), Color::Hex(0x2a2a2e),
                 hand + Vec3{0, 0.02f, 0.35f}, {90, 0, 0}, {0.03f, 0.6f, 0.03f});
            break;
        case Tool::Baton:
            Part(elbow, "Baton", kit_.Cylinder(), Color::Hex(0x101010), hand + Vec3{0, 0, 0.18f},
                 {90, 0, 0}, {0.035f, 0.4f, 0.035f});
            break;
        case Tool::None:
            break;
    }
}

}  // namespace

GameObject& ModelLibrary::Person(Transform& parent, PersonKind kind, int variant) {
    // Indexed by the enum value, so the order must match PersonKind.
    static constexpr const char* kNames[] = {"Civilian", "Fisherman", "Poacher",    "Police",
                                             "Villager", "Hunter",    "SwimmingMan"};
    Transform& root = ArtKit::Joint(parent, kNames[static_cast<size_t>(kind)]);
    auto* rig = root.gameObject().AddComponent<BipedRig>();
    // The extra joint between root and hips lets the rig shift or tilt the whole body while the
    // root keeps the position its owner gave it.
    Transform& pose = ArtKit::Joint(root, "Pose");
    rig->pose = RigJoint(pose);
    rig->deadLift = 0.15f;
    rig->swimSink = 0.95f;  // the body lies on the water line
    rig->stepsPerSecond = 1.8f;
    // Negative variants are treated as 0, so the remainder tests in OutfitOf see no negative
    // numbers.
    const Outfit outfit = OutfitOf(kind, std::max(0, variant));
    // The Dresser lasts for this statement only, while outfit lives to the end of the function, so
    // its reference stays valid.
    Dresser(outfit).Body(*rig, pose);
    if (kind == PersonKind::SwimmingMan) rig->swimming = true;
    return root.gameObject();
}
