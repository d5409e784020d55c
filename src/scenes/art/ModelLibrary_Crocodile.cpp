// Crocodiles: the rigged body with its skins, and the glasses and neckbands they wear.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/AccessoryModels.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtMeshes.h"
#include "scenes/art/CrocodileRig.h"
#include "scenes/art/CrocodileSkins.h"
#include "scenes/art/ModelLibrary.h"

using eng::Color;
using eng::GameObject;
using eng::Mat4;
using eng::MeshPtr;
using eng::Quat;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

namespace {

// Snout and jaw: lofts that narrow to the tip. Their half width at a depth z along them.
constexpr float kSnoutWidth = 0.48f, kSnoutLength = 0.62f, kSnoutTip = 0.55f;
// These values both scale the lofts and place the teeth, so a change here moves the teeth along
// with the jaw.
constexpr float kJawWidth = 0.54f, kJawLength = 0.98f, kJawTip = 0.5f;

// The width shrinks evenly from full at the root to `tip` at the end, and depths outside the jaw
// take the nearest end's value. Halfway along the snout this gives 0.24 * (1 - 0.45 * 0.5) =
// 0.186.
float HalfWidth(float width, float tip, float length, float z) {
    return 0.5f * width * (1 - (1 - tip) * std::clamp(z / length, 0.0f, 1.0f));
}

// A row of cone teeth along both edges of a jaw; tips point along `dir` (+1 up, -1 down).
MeshPtr Teeth(float width, float tip, float length, float from, float y, float dir) {
    MeshPtr cone = eng::MeshFactory::Cone(0.5f, 1.0f, 5);
    std::vector<eng::MeshPart> parts;
    for (int i = 0; i < 7; ++i) {
        // Seven pairs are spread evenly from `from` to 0.05 short of the tip; for the upper jaw
        // that is 0.05 to 0.57.
        float z = from + (length - from - 0.05f) * static_cast<float>(i) / 6.0f;
        // The second and fifth pairs are longer, which breaks up the row.
        float h = (i % 3 == 1 ? 0.085f : 0.06f);
        for (float side : {-1.0f, 1.0f}) {
            // The inset of 0.025 is slightly more than half a tooth's 0.04 width, so the teeth
            // stay inside the jaw's edge as it narrows.
            float x = side * (HalfWidth(width, tip, length, z) - 0.025f);
            Quat r = dir > 0 ? Quat::Identity() : Quat::Euler(180, 0, 0);
            // Moving the centre by half the tooth's height along `dir` puts the base on y,
            // whatever the height and direction.
            parts.push_back(
                {cone, Mat4::TRS({x, y + dir * h * 0.5f, z}, r, {0.04f, h, 0.04f}), std::nullopt});
        }
    }
    return eng::MeshFactory::Combine(parts);
}

// The bony ridge down the back: two rows of low plates, a little darker than the hide.
MeshPtr Scutes() {
    MeshPtr plate = ArtMeshes::Loft({0.5f, 0.2f});
    std::vector<eng::MeshPart> parts;
    for (int i = 0; i < 8; ++i) {
        // Eight steps from -0.78 to 0.78, with three plates across at each.
        float z = -0.78f + 1.56f * static_cast<float>(i) / 7.0f;
        for (float x : {-0.16f, 0.0f, 0.16f}) {
            // The plates follow the rounded back by dropping towards the sides and both ends: 0.26
            // at the very middle, about 0.19 at the outermost corners.
            float y = 0.26f - std::fabs(x) * 0.25f - z * z * 0.05f;
            parts.push_back({plate,
                             Mat4::TRS({x, y, z - 0.06f}, Quat::Identity(), {0.1f, 0.08f, 0.14f}),
                             Color(0.72f, 0.72f, 0.7f)});
        }
    }
    return eng::MeshFactory::Combine(parts);
}

// A tail segment: a loft narrowing backwards with a crest of two plates on top.
MeshPtr TailSegment() {
    // Built at unit size; Tail scales it for each segment, so the crest shrinks along with the
    // body.
    std::vector<eng::MeshPart> parts;
    parts.push_back({ArtMeshes::Loft({0.74f, 0.76f}), Mat4::Identity(), Color::White()});
    MeshPtr plate = ArtMeshes::Loft({0.3f, 0.1f});
    for (float z : {0.2f, 0.65f})
        for (float x : {-0.12f, 0.12f})
            parts.push_back({plate, Mat4::TRS({x, 0.5f, z}, Quat::Identity(), {0.12f, 0.3f, 0.25f}),
                             Color(0.7f, 0.7f, 0.68f)});
    // Faceting comes after combining, so body and crest get it in one pass.
    return ArtMeshes::Faceted(*eng::MeshFactory::Combine(parts));
}

// Four cones are tipped forward onto +z, and the yaw of x * 200 fans them out: -15, -5, 5 and 15
// degrees from one side to the other.
MeshPtr Claws() {
    MeshPtr cone = eng::MeshFactory::Cone(0.5f, 1.0f, 4);
    std::vector<eng::MeshPart> parts;
    for (int i = 0; i < 4; ++i) {
        float x = -0.075f + 0.05f * static_cast<float>(i);
        parts.push_back(
            {cone, Mat4::TRS({x, 0, 0.04f}, Quat::Euler(90, x * 200, 0), {0.03f, 0.09f, 0.03f}),
             std::nullopt});
    }
    return eng::MeshFactory::Combine(parts);
}

// Builds the body onto one rig and records the joints in it as they are made. Body is the entry
// point and calls Head, Tail and Legs, and Head calls Jaw, each hanging its parts on the joint it
// is given. It holds references only, so rig and skin have to outlive it.
struct Builder {
    ArtKit& kit = ArtKit::Current();
    CrocodileRig& rig;
    const CrocodileSkin& skin;

    // Besides making the part, this lists its renderer and role in the rig. Parts made directly
    // with ArtKit::Part, such as pupils, teeth and claws, aren't listed and keep their own
    // materials whatever the skin.
    GameObject& Skinned(Transform& parent, const char* name, MeshPtr mesh, SkinRole role, Vec3 pos,
                        Vec3 euler, Vec3 scale) {
        GameObject& go =
            ArtKit::Part(parent, name, std::move(mesh), skin.Material(role), pos, euler, scale);
        rig.skinParts.push_back({go.GetComponent<eng::MeshRenderer>(), role});
        return go;
    }
    // The key stands for the mesh, so two different shapes need two keys. A plain function pointer
    // can't carry arguments, which is why the teeth go to the kit with a lambda.
    MeshPtr Cached(const char* key, MeshPtr (*make)()) { return kit.Mesh(key, make); }

    void Body(Transform& pose);
    void Head(Transform& neck);
    void Jaw(Transform& head);
    void Tail(Transform& body);
    void Legs(Transform& body);
};

// Expects a fresh rig, since skin parts and tail joints are appended and not replaced.
void Builder::Body(Transform& pose) {
    Transform& body = ArtKit::Joint(pose, "Body", {0, 0.45f, 0});
    rig.body = RigJoint(body);
    Skinned(body, "Torso", kit.Sphere(), SkinRole::Body, {}, {}, {1.0f, 0.56f, 1.85f});
    // The belly is a smaller sphere set lower, so it shows only underneath: its lowest point is at
    // -0.31, against -0.28 for the torso.
    Skinned(body, "Belly", kit.Sphere(), SkinRole::Belly, {0, -0.13f, 0.02f}, {},
            {0.86f, 0.36f, 1.7f});
    Skinned(body, "Scutes", Cached("croc scutes", Scutes), SkinRole::Body, {}, {}, Vec3::One());

    Transform& neck = ArtKit::Joint(body, "Neck", {0, 0.03f, 0.82f});
    rig.neck = RigJoint(neck);
    Skinned(neck, "NeckPart", kit.Sphere(), SkinRole::Body, {0, 0, 0.08f}, {},
            {0.8f, 0.46f, 0.72f});
    Skinned(neck, "Throat", kit.Sphere(), SkinRole::Belly, {0, -0.1f, 0.08f}, {},
            {0.62f, 0.3f, 0.62f});
    // The neckbands are sized for the neck sphere around this point. Moving the mount or resizing
    // the neck means checking the scales in BuildNeckband.
    rig.neckMount = &ArtKit::Joint(neck, "NeckMount", {0, 0, 0.06f});
    Head(neck);
    Tail(body);
    Legs(body);
}

// Skull and snout overlap by 0.02, from z 0.36 to 0.38, so no seam opens between them. Eyes, teeth
// and the glasses mount use this joint's space and move with the head.
void Builder::Head(Transform& neck) {
    Transform& head = ArtKit::Joint(neck, "Head", {0, 0.04f, 0.3f});
    rig.head = RigJoint(head);
    Skinned(head, "Skull", kit.Loft({0.82f, 0.7f}, -0.08f), SkinRole::Body, {0, 0.03f, -0.12f}, {},
            {0.64f, 0.32f, 0.5f});
    Skinned(head, "Snout", kit.Loft({kSnoutTip, 0.7f}, -0.1f), SkinRole::Body, {0, -0.01f, 0.36f},
            {}, {kSnoutWidth, 0.2f, kSnoutLength});
    for (float side : {-1.0f, 1.0f}) {
        const char* s = side < 0 ? "L" : "R";
        Skinned(head, side < 0 ? "BrowL" : "BrowR", kit.Sphere(), SkinRole::Body,
                {side * 0.17f, 0.13f, 0.02f}, {}, {0.2f, 0.15f, 0.24f});
        // The name is a temporary string that lives until the call ends, so the pointer is good
        // only during it.
        Skinned(head, (std::string("Eye") + s).c_str(), kit.Ball(), SkinRole::Eye,
                {side * 0.17f, 0.17f, 0.05f}, {}, Vec3{0.13f, 0.12f, 0.13f});
        // The eye's front surface is at z 0.05 + 0.065 = 0.115. Centring the thin box there leaves
        // half of it showing; further back it would vanish inside the eye.
        ArtKit::Part(head, std::string("Pupil") + s, kit.Box(),
                     kit.Lit("croc pupil", Color::Hex(0x101010), 0.8f),
                     {side * 0.17f, 0.175f, 0.115f}, {}, {0.02f, 0.075f, 0.012f});
        ArtKit::Part(head, std::string("Nostril") + s, kit.Sphere(),
                     kit.Lit("croc nostril", Color::Hex(0x2a2a22)),
                     {side * 0.06f, 0.07f, 0.36f + kSnoutLength - 0.05f}, {},
                     {0.07f, 0.05f, 0.07f});
    }
    // Placed at the snout's own start, z 0.36, because Teeth measures depth from there. The y of
    // -0.11 is the snout's underside.
    ArtKit::Part(
        head, "UpperTeeth",
        kit.Mesh("croc upper teeth",
                 [] { return Teeth(kSnoutWidth, kSnoutTip, kSnoutLength, 0.05f, -0.11f, -1); }),
        kit.Lit("croc teeth", Color::Hex(0xf4efd8), 0.4f), {0, 0, 0.36f});
    // It has the height and depth of the eye centres, so glasses need only the sideways offset of
    // 0.17 to sit on the eyes.
    rig.glassesMount = &ArtKit::Joint(head, "GlassesMount", {0, 0.17f, 0.05f});
    Jaw(head);
}

// The joint is the hinge, set back behind the skull's start so the whole jaw swings from there.
// Lower teeth, mouth and bite point hang from it and open with it.
void Builder::Jaw(Transform& head) {
    Transform& jaw = ArtKit::Joint(head, "Jaw", {0, -0.1f, -0.14f});
    rig.jaw = RigJoint(jaw);
    Skinned(jaw, "LowerJaw", kit.Loft({kJawTip, 0.6f}), SkinRole::Body, {0, -0.03f, 0}, {},
            {kJawWidth, 0.12f, kJawLength});
    Skinned(jaw, "Chin", kit.Loft({kJawTip, 0.5f}), SkinRole::Belly, {0, -0.085f, 0.04f}, {},
            {kJawWidth * 0.88f, 0.04f, kJawLength * 0.94f});
    ArtKit::Part(jaw, "Mouth", kit.Loft({kJawTip, 1.0f}),
                 kit.Lit("croc mouth", Color::Hex(0xc8606a), 0.3f), {0, 0.03f, 0.04f}, {},
                 {kJawWidth * 0.84f, 0.012f, kJawLength * 0.92f});
    ArtKit::Part(jaw, "LowerTeeth",
                 kit.Mesh("croc lower teeth",
                          [] { return Teeth(kJawWidth, kJawTip, kJawLength, 0.12f, 0.03f, 1); }),
                 kit.Lit("croc teeth", Color::Hex(0xf4efd8), 0.4f), {});
    // Just over halfway along the jaw, and a little above the longest tooth tips, which reach 0.03
    // + 0.085 = 0.115.
    rig.bitePoint = &ArtKit::Joint(jaw, "BitePoint", {0, 0.12f, 0.55f});
}

// Each joint is a child of the one before, so bending one carries everything behind it. The rig
// receives them in order from root to tip.
void Builder::Tail(Transform& body) {
    Transform* parent = &ArtKit::Joint(body, "Tail0", {0, -0.02f, -0.8f});
    float width = 0.78f, height = 0.42f;
    MeshPtr segment = Cached("croc tail segment", TailSegment);
    for (int i = 0; i < 5; ++i) {
        // Joints are 0.3 apart while segments are 0.34 long, so neighbours overlap by 0.04 and
        // cover the joints when the tail bends.
        if (i > 0) parent = &ArtKit::Joint(*parent, "Tail" + std::to_string(i), {0, 0, -0.3f});
        rig.tail.push_back(RigJoint(*parent));
        // The loft grows along +z, so it is turned round to point backwards.
        Skinned(*parent, "TailPart", segment, SkinRole::Body, {0, 0, 0.02f}, {0, 180, 0},
                {width, height, 0.34f});
        // These factors equal the taper in TailSegment, so each segment ends at the size the next
        // begins: 0.78 * 0.74 = 0.577 wide. Change both places together or the tail shows steps.
        width *= 0.74f;
        height *= 0.76f;
    }
}

// Hip and knee are nested joints, mirrored left and right through `side`. Added up from the body's
// 0.45, the sole ends about 0.025 above the root's level, so changing an offset lifts or sinks the
// feet.
void Builder::Legs(Transform& body) {
    // Diagonal pairs step together, as a crocodile's high walk does.
    const struct {
        const char* name;
        float side, z, phase;
        bool front;
    } kLegs[] = {{"LegFL", -1, 0.58f, 0, true},
                 {"LegFR", 1, 0.58f, eng::kPi, true},
                 {"LegBL", -1, -0.58f, eng::kPi, false},
                 {"LegBR", 1, -0.58f, 0, false}};
    MeshPtr claws = Cached("croc claws", Claws);
    for (size_t i = 0; i < 4; ++i) {
        const auto& l = kLegs[i];
        Transform& hip = ArtKit::Joint(body, l.name, {l.side * 0.4f, -0.12f, l.z});
        // The roll takes its sign from `side`, so the thighs splay outwards in mirror image.
        Skinned(hip, "Thigh", kit.Sphere(), SkinRole::Body, {l.side * 0.1f, -0.06f, 0},
                {0, 0, l.side * 55}, {0.2f, 0.38f, 0.24f});
        Transform& knee = ArtKit::Joint(hip, "Knee", {l.side * 0.22f, -0.14f, 0});
        Skinned(knee, "Shin", kit.Sphere(), SkinRole::Body, {0, -0.06f, 0}, {},
                {0.15f, 0.2f, 0.16f});
        Skinned(knee, "Foot", kit.Sphere(), SkinRole::Body, {l.side * 0.02f, -0.13f, 0.07f}, {},
                {0.22f, 0.07f, 0.3f});
        ArtKit::Part(knee, "Claws", claws, kit.Lit("croc claws", Color::Hex(0x3b3426), 0.3f),
                     {l.side * 0.02f, -0.14f, 0.2f});
        // Filled by position, so the order here has to match the rig's leg fields. The slot
        // follows kLegs: front left, front right, back left, back right.
        rig.legs[i] = {RigJoint(hip), RigJoint(knee), l.side, l.phase, l.front};
    }
}

}  // namespace

// Builds the rig component first, since Builder fills it in while making the body. A skin number
// out of range takes the nearest valid one: -1 becomes the first skin. The skin list has to hold
// at least one entry, or the upper bound would fall below zero.
GameObject& ModelLibrary::Crocodile(Transform& parent, int skin) {
    const auto& skins = CrocodileSkins();
    skin = std::clamp(skin, 0, static_cast<int>(skins.size()) - 1);
    Transform& root = ArtKit::Joint(parent, "Crocodile");
    auto* rig = root.gameObject().AddComponent<CrocodileRig>();
    // A joint between root and body gives the rig something to move while the root keeps its
    // place.
    Transform& pose = ArtKit::Joint(root, "Pose");
    rig->pose = RigJoint(pose);
    rig->deadLift = 0.5f;
    rig->swimSink = 0.4f;  // only the back, eyes and nostrils stay above the water
    rig->jawOpenDegrees = 38;
    rig->stepsPerSecond = 1.4f;
    Builder b{ArtKit::Current(), *rig, skins[static_cast<size_t>(skin)]};
    b.Body(pose);
    // This has to follow Body, because only then does the rig hold the list of skinned renderers.
    rig->SetSkin(skin);
    return root.gameObject();
}

// --- Accessories: built round the mounts, so they fit every crocodile ---

namespace {

using accessorymodels::kGlasses;
using accessorymodels::kNeckbands;

void Lenses(Transform& g, eng::MaterialPtr lens, eng::MaterialPtr frame, Vec3 lensScale) {
    ArtKit& kit = ArtKit::Current();
    for (float side : {-1.0f, 1.0f}) {
        ArtKit::Part(g, side < 0 ? "LensL" : "LensR", kit.Disc(), lens, {side * 0.17f, 0.02f, 0.1f},
                     {90, 0, 0}, lensScale);
        ArtKit::Part(g, side < 0 ? "TempleL" : "TempleR", kit.Box(), frame,
                     {side * 0.27f, 0.03f, -0.04f}, {0, side * -8, 0}, {0.02f, 0.025f, 0.28f});
    }
    ArtKit::Part(g, "Bridge", kit.Box(), frame, {0, 0.04f, 0.1f}, {}, {0.16f, 0.025f, 0.025f});
}

// Numbers start at 1. The first four are built here and all others go to BuildMoreGlasses, so a
// new pair needs its own number and a kGlasses that covers it.
void BuildGlasses(Transform& g, int number) {
    ArtKit& kit = ArtKit::Current();
    switch (number) {
        case 1:  // sunglasses
            Lenses(g, kit.Lit("glasses dark lens", Color::Hex(0x111418), 0.95f),
                   kit.Lit("glasses black frame", Color::Hex(0x202020), 0.5f),
                   {0.2f, 0.02f, 0.15f});
            break;
        case 2:  // aviators: gold wire, mirrored lenses
            Lenses(g, kit.Glow("glasses mirror lens", Color::Hex(0x6a8fb8), Color::Hex(0x10202e)),
                   kit.Lit("glasses gold", Color::Hex(0xe0b040), 0.9f), {0.19f, 0.02f, 0.2f});
            break;
        case 3:  // a neon visor across both eyes
            // The eyes reach 0.235 to each side and the visor 0.28, so it covers both.
            ArtKit::Part(g, "Visor", kit.Box(),
                         kit.Glow("glasses neon", Color::Hex(0x30f0ff), Color::Hex(0x1090b0)),
                         {0, 0.03f, 0.1f}, {-8, 0, 0}, {0.56f, 0.09f, 0.03f});
            ArtKit::Part(g, "Band", kit.Box(), kit.Lit("glasses black frame", Color::Hex(0x202020)),
                         {0, 0.03f, -0.05f}, {}, {0.6f, 0.03f, 0.28f});
            break;
        case 4:  // round spectacles
            // The rings already face forward, so unlike the discs in Lenses they need no turn.
            for (float side : {-1.0f, 1.0f})
                ArtKit::Part(
                    g, side < 0 ? "RimL" : "RimR",
                    kit.Mesh("glasses rim", [] { return ArtMeshes::Ring(0.5f, 0.08f, 14, 5); }),
                    kit.Lit("glasses red frame", Color::Hex(0xc02828), 0.6f),
                    {side * 0.17f, 0.03f, 0.1f}, {}, {0.2f, 0.2f, 0.2f});
            ArtKit::Part(g, "Bridge", kit.Box(), kit.Lit("glasses red frame", Color::Hex(0xc02828)),
                         {0, 0.05f, 0.1f}, {}, {0.14f, 0.02f, 0.02f});
            break;
        default:
            accessorymodels::BuildMoreGlasses(g, number);
            break;
    }
}

// The first four numbers are built here, the others in BuildMoreNeckbands. All four share one ring
// mesh, and its z scale sets how wide the band is along the neck: 1.2 for the chain, 2.5 for the
// collar.
void BuildNeckband(Transform& n, int number) {
    ArtKit& kit = ArtKit::Current();
    MeshPtr band = kit.Mesh("neckband ring", [] { return ArtMeshes::Ring(0.5f, 0.05f, 20, 6); });
    // The neck sphere is 0.8 by 0.46, so this ring stands about 0.03 off it all round. Smaller
    // values would sink the band into the neck.
    const Vec3 ring{0.86f, 0.52f, 1.2f};
    switch (number) {
        case 1: {  // gold chain with a medallion
            auto gold = kit.Glow("neck gold", Color::Hex(0xe8b838), Color::Hex(0x3a2800));
            ArtKit::Part(n, "Chain", band, gold, {0, -0.02f, 0}, {}, ring);
            ArtKit::Part(n, "Medallion", kit.Disc(), gold, {0, -0.29f, 0.2f}, {70, 0, 0},
                         {0.16f, 0.03f, 0.16f});
            break;
        }
        case 2: {  // spiked leather collar
            ArtKit::Part(n, "Collar", band, kit.Lit("neck leather", Color::Hex(0x2b1d14), 0.3f), {},
                         {}, {0.88f, 0.54f, 2.5f});
            auto steel = kit.Lit("neck steel", Color::Hex(0xc8ccd0), 0.9f);
            for (int i = 0; i < 7; ++i) {
                // Angles run from -60 to 60 in steps of 20, counted from straight up, so the seven
                // spikes cover the top and sides and none sits under the throat.
                float a = (-60 + 20.0f * static_cast<float>(i)) * eng::kDeg2Rad;
                // The radii are half the collar's scale of 0.88 by 0.54 and have to follow it. At
                // 60 degrees the spike sits at about (0.38, 0.135).
                Vec3 at{0.44f * std::sin(a), 0.27f * std::cos(a), 0};
                // The roll is negative because a positive one would lean a spike on the right
                // towards the left. Euler angles are in degrees, so the radians are turned back.
                ArtKit::Part(n, "Spike", kit.Cone(), steel, at * 1.02f, {0, 0, -a * eng::kRad2Deg},
                             {0.05f, 0.1f, 0.05f});
            }
            break;
        }
        case 3: {  // bow tie
            auto red = kit.Lit("neck bow", Color::Hex(0xd42a3a), 0.4f);
            ArtKit::Part(n, "Band", band, red, {}, {}, ring);
            // Each cone is rolled so its tip points to the middle, where the knot covers the
            // meeting point, and its wide end faces outwards.
            for (float side : {-1.0f, 1.0f})
                ArtKit::Part(n, "Bow", kit.Cone(), red, {side * 0.07f, -0.27f, 0.16f},
                             {0, 0, side * 90}, {0.12f, 0.14f, 0.06f});
            ArtKit::Part(n, "Knot", kit.Sphere(), red, {0, -0.27f, 0.17f}, {},
                         Vec3{0.06f, 0.06f, 0.05f});
            break;
        }
        case 4: {  // bandana
            auto cloth = kit.Lit("neck bandana", Color::Hex(0x2a5fd0), 0.1f, "check");
            ArtKit::Part(n, "Knot", band, cloth, {}, {}, {0.88f, 0.54f, 2.0f});
            // A turn of 160 degrees hangs the cone tip down and slants it 20 degrees forward; the
            // small z scale flattens it to cloth.
            ArtKit::Part(n, "Flap", kit.Cone(), cloth, {0, -0.3f, 0.1f}, {160, 0, 0},
                         {0.4f, 0.22f, 0.05f});
            break;
        }
        default:
            accessorymodels::BuildMoreNeckbands(n, number);
            break;
    }
}

}  // namespace

int ModelLibrary::glassesCount() {
    return kGlasses;
}

int ModelLibrary::neckbandCount() {
    return kNeckbands;
}

// The new object is a child of the mount, so it follows the head. Each call adds another pair and
// removes none.
GameObject& ModelLibrary::Glasses(Transform& mount, int number) {
    Transform& g = ArtKit::Joint(mount, "Glasses" + std::to_string(number));
    BuildGlasses(g, number);
    return g.gameObject();
}

GameObject& ModelLibrary::Neckband(Transform& mount, int number) {
    Transform& n = ArtKit::Joint(mount, "Neckband" + std::to_string(number));
    BuildNeckband(n, number);
    return n.gameObject();
}

// Builds every pair of glasses and every neckband once, hidden, so that changing one later is only
// a matter of SetActive. Entry 0 of each list is number 1. A second call on the same crocodile
// would build a second full set.
CrocodileAccessories ModelLibrary::AddAccessories(GameObject& crocodile) {
    CrocodileAccessories out;
    auto* rig = crocodile.GetComponent<CrocodileRig>();
    // An object without a rig, or with either mount unset, gives back empty lists and gains no
    // children, so callers should expect no entries.
    if (!rig || !rig->glassesMount || !rig->neckMount) return out;
    for (int k = 1; k <= kGlasses; ++k) {
        GameObject& g = Glasses(*rig->glassesMount, k);
        // Switched off at once, so the pairs don't all show on the same mount.
        g.SetActive(false);
        out.glasses.push_back(&g);
    }
    for (int k = 1; k <= kNeckbands; ++k) {
        GameObject& n = Neckband(*rig->neckMount, k);
        n.SetActive(false);
        out.neckBands.push_back(&n);
    }
    return out;
}
