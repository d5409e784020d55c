// Animals: one quadruped builder driven by a table of proportions, a few kind-specific
// extras (horns, antlers, wool, manes), two birds on the biped rig, and a fish. Coats share
// plain materials and take their colours as colour overrides; zebra stripes and hyena spots
// are vertex colours of their own hide meshes.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtMeshes.h"
#include "scenes/art/BipedRig.h"
#include "scenes/art/ModelLibrary.h"
#include "scenes/art/QuadrupedRig.h"

using eng::Color;
using eng::GameObject;
using eng::Mesh;
using eng::MeshPtr;
using eng::Quat;
using eng::Transform;
using eng::Vec3;

namespace {

// BeastBuilder also has a method named Ears. `Ears::Pointy` still finds this enum inside the
// class, because a name in front of `::` is looked up among types and namespaces, not functions.
enum class Ears : uint8_t { None, Pointy, Long, Floppy, Round, Small };
enum class Hide : uint8_t { Plain, Stripes, Spots, Wool };

// Proportions of one four-legged kind: lengths in metres, angles in degrees, colours as 0xRRGGBB.
// The rows of kBeasts are filled by position, so a new or moved field has to be matched in each
// row. The name is more than a label: Animal finds the row by it, and Tail and Extras compare it
// to choose their additions, so a renamed row must be renamed there too.
struct Beast {
    const char* name;
    Vec3 body;         // torso ellipsoid, metres
    // The front hips have no field of their own; Build works out their height from this, the torso
    // size and the pitch.
    float hipHeight;   // back hips above the ground
    float pitch;       // degrees the torso tips nose-up (knuckle walkers, hyenas)
    float leg;         // leg thickness
    float neck, tilt;  // neck length; degrees from vertical (90: straight ahead)
    // Size of the skull ellipsoid in metres. Eyes, ears, muzzle and jaw are placed at fractions of
    // it, so they follow when it changes.
    Vec3 head;
    // How far the snout reaches beyond the front of the skull, in metres; at 0 the muzzle part is
    // left out.
    float muzzle;
    // Whole tail length and thickness in metres, then the angle above level in degrees; a negative
    // lift makes the tail hang, as on the wolf and the hyena.
    float tail, tailThick, tailLift;
    // Number of joints the tail length is shared between. 0 means a tail without joints, and Tail
    // then returns before it divides by this.
    int tailSegments;
    uint32_t coat, face, feet;
    Ears ears;
    Hide hide;
    bool jaw;
    float steps;  // gait cycles per second at full speed
};

// Dog, goat, deer, sheep, zebra, wolf, gorilla, hyena, rabbit: the four-legged kinds.
const Beast kBeasts[] = {
    {"Dog",
     {0.3f, 0.3f, 0.7f},
     0.38f,
     0,
     0.09f,
     0.22f,
     50,
     {0.22f, 0.22f, 0.26f},
     0.16f,
     0.3f,
     0.06f,
     35,
     2,
     0x9a6a3a,
     0x9a6a3a,
     0x5a3a20,
     Ears::Floppy,
     Hide::Plain,
     true,
     2.2f},
    {"Goat",      {0.36f, 0.4f, 0.8f},
     0.5f,        0,
     0.08f,       0.3f,
     35,          {0.2f, 0.24f, 0.3f},
     0.14f,       0.14f,
     0.06f,       50,
     1,           0xe8e0d0,
     0xd8cfc0,    0x3a3028,
     Ears::Small, Hide::Plain,
     false,       1.8f},
    {"Deer",
     {0.38f, 0.42f, 0.95f},
     0.75f,
     0,
     0.07f,
     0.45f,
     30,
     {0.2f, 0.24f, 0.32f},
     0.18f,
     0.12f,
     0.07f,
     40,
     1,
     0xb07a48,
     0xd8b890,
     0x2a2018,
     Ears::Pointy,
     Hide::Plain,
     false,
     1.8f},
    {"Sheep",     {0.55f, 0.5f, 0.85f},
     0.42f,       0,
     0.07f,       0.2f,
     55,          {0.2f, 0.24f, 0.3f},
     0.1f,        0.1f,
     0.08f,       10,
     1,           0xf4f0e4,
     0x2a2622,    0x2a2622,
     Ears::Small, Hide::Wool,
     false,       1.6f},
    {"Zebra",
     {0.5f, 0.6f, 1.3f},
     0.85f,
     0,
     0.1f,
     0.6f,
     35,
     {0.22f, 0.3f, 0.5f},
     0.22f,
     0.35f,
     0.05f,
     5,
     2,
     0xffffff,
     0x202020,
     0x202020,
     Ears::Pointy,
     Hide::Stripes,
     false,
     1.6f},
    {"Wolf",
     {0.32f, 0.36f, 0.85f},
     0.48f,
     0,
     0.09f,
     0.25f,
     55,
     {0.24f, 0.24f, 0.28f},
     0.2f,
     0.45f,
     0.12f,
     -10,
     2,
     0x7a7a80,
     0xd8d8d8,
     0x4a4a4e,
     Ears::Pointy,
     Hide::Plain,
     true,
     2.2f},
    {"Gorilla",   {0.8f, 0.75f, 0.8f},
     0.55f,       22,
     0.2f,        0.1f,
     60,          {0.36f, 0.36f, 0.34f},
     0.08f,       0,
     0,           0,
     0,           0x2a2a2e,
     0x3a3436,    0x2a2a2e,
     Ears::Round, Hide::Plain,
     true,        1.2f},
    {"Hyena",     {0.4f, 0.46f, 0.85f},
     0.5f,        9,
     0.11f,       0.22f,
     60,          {0.26f, 0.26f, 0.3f},
     0.16f,       0.25f,
     0.06f,       -20,
     1,           0xb89a68,
     0x3a3024,    0x3a3024,
     Ears::Round, Hide::Spots,
     true,        2.0f},
    {"Rabbit",   {0.2f, 0.2f, 0.32f},
     0.12f,      0,
     0.05f,      0.05f,
     45,         {0.13f, 0.13f, 0.15f},
     0.05f,      0,
     0,          0,
     0,          0xa89078,
     0xe8e0d8,   0xa89078,
     Ears::Long, Hide::Plain,
     false,      2.8f},
};

// Gives each face the colour `paint` returns for its centre.
MeshPtr PaintFaces(const Mesh& src, Color (*paint)(Vec3)) {
    // Colours are stored per vertex, so a face can keep its own colour only when it shares no
    // vertex with its neighbours; otherwise the face painted last would win. The mesh is copied
    // here, which leaves the source unpainted.
    Mesh m = *ArtMeshes::Faceted(src);
    // Testing `i + 2 < size` rather than `i < size - 2` keeps an empty index list from wrapping
    // round below zero, and skips an incomplete last triangle.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vec3 c = (m.vertices[m.indices[i]] + m.vertices[m.indices[i + 1]] +
                  m.vertices[m.indices[i + 2]]) /
                 3.0f;
        Color k = paint(c);
        for (size_t j = 0; j < 3; ++j) m.colors[m.indices[i + j]] = k;
    }
    // The painted mesh is moved into a const one, as it is meant to be shared between models and
    // must not change afterwards.
    return std::make_shared<const Mesh>(std::move(m));
}

// A sphere whose latitude bands run across the body (its poles at the nose and the rump).
MeshPtr StripedHide() {
    // The copy is turned a quarter turn about X: the pole (0, 0.5, 0) goes to (0, 0, 0.5). Being a
    // rotation and not a mirroring, it keeps the triangles' winding, and the normals must get the
    // same turn or the lighting would not fit the shape.
    Mesh s = *eng::MeshFactory::Sphere(0.5f, 12, 18);
    for (Vec3& v : s.vertices) v = {v.x, -v.z, v.y};
    for (Vec3& n : s.normals) n = {n.x, -n.z, n.y};
    return PaintFaces(s, [](Vec3 c) {
        // Cuts the length, z from -0.5 to 0.5, into 17 bands numbered 0 to 16, odd ones dark. A
        // face centred at z = 0 gives 8.5, band 8, white; one at z = 0.07 gives 9.69, band 9,
        // dark. With an odd number of bands both ends come out white.
        int band = static_cast<int>(std::floor((c.z + 0.5f) * 17));
        return band % 2 ? Color::Hex(0x1a1a1a) : Color::White();
    });
}

// The spots come from a hash of the face centre, not from a random generator, so the pattern is
// the same whenever the mesh is built. The fractional part of the hash lies in 0..1, and values
// above 0.68 are dark: roughly a third of the faces if the hash spreads evenly.
MeshPtr SpottedHide() {
    return PaintFaces(*eng::MeshFactory::Sphere(0.5f, 12, 9), [](Vec3 c) {
        float h = std::fabs(std::sin(c.x * 91.7f + c.y * 47.3f + c.z * 63.1f) * 43758.5f);
        return h - std::floor(h) > 0.68f ? Color(0.35f, 0.3f, 0.24f) : Color::White();
    });
}

// Builds one beast under a pose joint and enters its joints in the rig. It keeps references to the
// row and the rig, so both must outlive it; Animal uses it as a temporary for a single Build call.
// A second Build on the same rig would append its legs and tail joints to the first ones.
class BeastBuilder {
  public:
    BeastBuilder(const Beast& b, QuadrupedRig& rig) : b_(b), rig_(rig) {}
    void Build(Transform& pose);

  private:
    GameObject& Coat(Transform& parent, const char* name, MeshPtr mesh, uint32_t colour, Vec3 pos,
                     Vec3 euler, Vec3 scale) {
        // The material requested is the same white one for each colour; the colour itself goes on
        // the renderer. GetComponent's result is used unchecked, so the part made here must carry
        // a MeshRenderer.
        GameObject& go =
            ArtKit::Part(parent, name, std::move(mesh),
                         kit_.Lit("animal coat", Color::White(), 0.05f), pos, euler, scale);
        go.GetComponent<eng::MeshRenderer>()->SetColorOverride(Color::Hex(colour));
        return go;
    }
    MeshPtr TorsoMesh();
    void Leg(Transform& body, Vec3 hip, float length, float phase, const char* name);
    void Head(Transform& neck);
    void Ears(Transform& head);
    void Tail(Transform& body);
    void Extras(Transform& body, Transform& neck, Transform& head);

    const Beast& b_;
    QuadrupedRig& rig_;
    ArtKit& kit_ = ArtKit::Current();
    // Height of the body joint above the ground, set at the start of Build.
    float bodyY_ = 0;
};

// Picks the mesh by hide; Build then stretches it to the torso size. Plain leaves the switch and
// takes the shared sphere.
MeshPtr BeastBuilder::TorsoMesh() {
    switch (b_.hide) {
        case Hide::Stripes:
            return kit_.Mesh("hide stripes", StripedHide);
        case Hide::Spots:
            return kit_.Mesh("hide spots", SpottedHide);
        case Hide::Wool:
            return kit_.Blob(7);
        case Hide::Plain:
            break;
    }
    return kit_.Sphere();
}

// Works from the ground up: first the body height that puts the feet on the floor, then the torso,
// legs, neck and head, tail and extras. Body is the one joint tipped by the pitch; legs, neck and
// tail hang from it and turn back by the same angle.
void BeastBuilder::Build(Transform& pose) {
    const Quat tip = Quat::Euler(-b_.pitch, 0, 0);
    const Vec3 backHip{0, -b_.body.y * 0.25f, -b_.body.z * 0.36f};
    const Vec3 frontHip{0, -b_.body.y * 0.25f, b_.body.z * 0.36f};
    // The body is raised until the tipped back hips are exactly hipHeight above the ground, and
    // the front legs get whatever length their hips then need. The dog has no pitch: body at 0.38
    // + 0.075 = 0.455 m, both pairs of legs 0.38 m. The gorilla, tipped 22 degrees with hips at
    // 0.55 m, gets its body at about 0.83 m and front legs of about 0.77 m.
    bodyY_ = b_.hipHeight - (tip * backHip).y;
    const float frontLeg = bodyY_ + (tip * frontHip).y;
    Transform& body = ArtKit::Joint(pose, "Body", {0, bodyY_, 0}, {-b_.pitch, 0, 0});
    rig_.body = RigJoint(body);
    Coat(body, "Torso", TorsoMesh(), b_.coat, {}, {}, b_.body);
    // The belly is 0.88 of the torso's size and lowered by 0.12 of its height, so it reaches 0.56
    // of the height below the centre where the torso reaches 0.5. It therefore shows on the
    // underside and stays hidden inside elsewhere. Patterned and woolly hides go without it.
    if (b_.hide == Hide::Plain)
        Coat(body, "Belly", kit_.Sphere(), b_.face, {0, -b_.body.y * 0.12f, 0}, {},
             b_.body * 0.88f);
    const float x = b_.body.x * 0.32f;
    // Phases are in radians. Diagonal legs share one, front left with back right and front right
    // with back left, and the two pairs are half a cycle apart, which is a trot.
    Leg(body, frontHip + Vec3{-x, 0, 0}, frontLeg, 0, "LegFL");
    Leg(body, frontHip + Vec3{x, 0, 0}, frontLeg, eng::kPi, "LegFR");
    Leg(body, backHip + Vec3{-x, 0, 0}, b_.hipHeight, eng::kPi, "LegBL");
    Leg(body, backHip + Vec3{x, 0, 0}, b_.hipHeight, 0, "LegBR");

    // Turning back by the pitch makes the neck's frame upright again, so the tilt is measured from
    // the true vertical even on a tipped torso.
    Transform& neck =
        ArtKit::Joint(body, "Neck", {0, b_.body.y * 0.22f, b_.body.z * 0.4f}, {b_.pitch, 0, 0});
    rig_.neck = RigJoint(neck);
    // The loft runs along +Z, so a tilt of 90 needs no turn and a smaller one raises it: the dog's
    // 50 gives -40, 40 degrees above level. The extra 0.3 of the head's length carries the neck
    // into the skull and hides the seam.
    Coat(neck, "NeckPart", kit_.Loft(0.8f), b_.coat, {}, {b_.tilt - 90, 0, 0},
         {b_.head.x * 0.75f, b_.head.y * 0.75f, b_.neck + b_.head.z * 0.3f});
    Head(neck);
    Tail(body);
    // Must come after Head, which sets the rig's head joint that is dereferenced here.
    Extras(body, neck, *rig_.head.t);
    // Derived from the proportions, so a new row in the table brings its own values; the dog sinks
    // 0.8 * 0.455 = 0.364 m when swimming.
    rig_.deadLift = b_.body.x * 0.5f;
    rig_.swimSink = bodyY_ * 0.8f;
    rig_.stepsPerSecond = b_.steps;
}

// `length` is the height of the hip above the ground, and thigh and shin take half each. The hip
// undoes the body's pitch so that the leg hangs straight down.
void BeastBuilder::Leg(Transform& body, Vec3 hipAt, float length, float phase, const char* name) {
    Transform& hip = ArtKit::Joint(body, name, hipAt, {b_.pitch, 0, 0});
    const float t = b_.leg;
    // Starts 0.3 of the thickness above the hip and is longer by the same amount, so it fills the
    // hip and still ends at the knee.
    Coat(hip, "Upper", kit_.Loft(0.75f), b_.coat, {0, t * 0.3f, 0}, {90, 0, 0},
         {t, t * 1.15f, length * 0.5f + t * 0.3f});
    Transform& knee = ArtKit::Joint(hip, "Knee", {0, -length * 0.5f, 0});
    // Stops 0.03 m above the ground, inside the foot, which is 0.05 m high. The foot's centre is
    // 0.025 m up, so its sole is exactly at ground level.
    Coat(knee, "Lower", kit_.Loft(0.8f), b_.coat, {}, {90, 0, 0},
         {t * 0.72f, t * 0.72f, length * 0.5f - 0.03f});
    Coat(knee, "Foot", kit_.Box(), b_.feet, {0, -length * 0.5f + 0.025f, 0.01f}, {},
         {t * 0.8f, 0.05f, t * 1.1f});
    rig_.legs.push_back({RigJoint(hip), RigJoint(knee), phase});
}

// The tilt decides where the head sits, not how it is turned, so the face looks level along +Z
// however steep the neck is. For the dog, 0.22 m at 50 degrees puts it 0.14 m up and 0.17 m
// forward.
void BeastBuilder::Head(Transform& neck) {
    const float a = b_.tilt * eng::kDeg2Rad;
    Transform& head =
        ArtKit::Joint(neck, "Head", {0, b_.neck * std::cos(a), b_.neck * std::sin(a)});
    rig_.head = RigJoint(head);
    const Vec3 h = b_.head;
    Coat(head, "Skull", kit_.Sphere(), b_.coat, {}, {}, h);
    // The muzzle begins inside the skull and ends just past the nose's centre: on the dog it runs
    // from z = 0.065 to 0.251 m, with the nose at 0.246 m. Changing one of these offsets means
    // changing the other.
    if (b_.muzzle > 0)
        Coat(head, "Muzzle", kit_.Loft(0.7f), b_.face, {0, -h.y * 0.12f, h.z * 0.25f}, {},
             {h.x * 0.55f, h.y * 0.5f, b_.muzzle + h.z * 0.1f});
    auto black = kit_.Lit("animal eye", Color::Hex(0x101010), 0.7f);
    for (float side : {-1.0f, 1.0f})
        ArtKit::Part(head, side < 0 ? "EyeL" : "EyeR", kit_.Ball(), black,
                     {side * h.x * 0.36f, h.y * 0.16f, h.z * 0.33f}, {}, Vec3{1, 1, 1} * 0.045f);
    ArtKit::Part(head, "Nose", kit_.Sphere(), black, {0, -h.y * 0.02f, h.z * 0.33f + b_.muzzle}, {},
                 {0.06f, 0.045f, 0.04f});
    // Lower jaw and tongue both hang from one hinge under the skull, so they open together. For
    // the other kinds the rig's jaw joint is left unset.
    if (b_.jaw) {
        Transform& jaw = ArtKit::Joint(head, "Jaw", {0, -h.y * 0.3f, h.z * 0.1f});
        rig_.jaw = RigJoint(jaw);
        Coat(jaw, "LowerJaw", kit_.Loft(0.7f), b_.face, {}, {},
             {h.x * 0.45f, h.y * 0.2f, b_.muzzle + h.z * 0.2f});
        ArtKit::Part(jaw, "Tongue", kit_.Box(), kit_.Lit("animal mouth", Color::Hex(0xc85060)),
                     {0, h.y * 0.1f, b_.muzzle * 0.5f}, {}, {h.x * 0.3f, 0.01f, b_.muzzle});
    }
    Ears(head);
}

// `s` is -1 for the left ear and 1 for the right, and mirrors both the position and the roll.
// Pointy and long ears lean outwards at the top; floppy ones swing outwards at the bottom; small
// ones stick out sideways and droop.
void BeastBuilder::Ears(Transform& head) {
    const Vec3 h = b_.head;
    for (float s : {-1.0f, 1.0f}) {
        const char* name = s < 0 ? "EarL" : "EarR";
        switch (b_.ears) {
            case Ears::Pointy:
                Coat(head, name, kit_.Cone(), b_.coat, {s * h.x * 0.3f, h.y * 0.5f, -h.z * 0.1f},
                     {0, 0, -s * 12}, {h.x * 0.3f, h.y * 0.55f, h.x * 0.14f});
                break;
            case Ears::Long:
                Coat(head, name, kit_.Sphere(), b_.coat, {s * h.x * 0.22f, h.y * 1.1f, -h.z * 0.2f},
                     {-12, 0, -s * 8}, {h.x * 0.28f, h.y * 1.5f, h.x * 0.12f});
                break;
            case Ears::Floppy:
                Coat(head, name, kit_.Sphere(), b_.face, {s * h.x * 0.5f, 0, -h.z * 0.05f},
                     {0, 0, s * 15}, {h.x * 0.14f, h.y * 0.7f, h.z * 0.35f});
                break;
            case Ears::Round:
                Coat(head, name, kit_.Sphere(), b_.coat,
                     {s * h.x * 0.38f, h.y * 0.42f, -h.z * 0.1f}, {},
                     {h.x * 0.28f, h.y * 0.3f, h.x * 0.1f});
                break;
            case Ears::Small:
                Coat(head, name, kit_.Sphere(), b_.face, {s * h.x * 0.55f, h.y * 0.2f, -h.z * 0.1f},
                     {0, 0, s * 60}, {h.x * 0.14f, h.y * 0.4f, h.x * 0.2f});
                break;
            case Ears::None:
                break;
        }
    }
}

void BeastBuilder::Tail(Transform& body) {
    if (b_.tailSegments == 0) {
        // The rabbit and the gorilla both have a tail length of 0, so the name has to decide that
        // only the rabbit gets a puff.
        if (b_.tail == 0 && std::string(b_.name) == "Rabbit")
            Coat(body, "PuffTail", kit_.Sphere(), 0xf4f0ea,
                 {0, b_.body.y * 0.15f, -b_.body.z * 0.5f}, {}, Vec3{1, 1, 1} * 0.09f);
        return;
    }
    // Adding the pitch cancels the body's tip, leaving tailLift as the angle from level: the
    // hyena's body is at -9 and its tail joint at 9 - 20 = -11, together -20.
    Transform* joint = &ArtKit::Joint(body, "Tail0", {0, b_.body.y * 0.2f, -b_.body.z * 0.46f},
                                      {b_.pitch + b_.tailLift, 0, 0});
    const float len = b_.tail / static_cast<float>(b_.tailSegments);
    for (int i = 0; i < b_.tailSegments; ++i) {
        // Each further joint is a child of the one before, placed at its end, so a bend near the
        // root carries the rest along. The rig receives them in order from root to tip.
        if (i > 0) joint = &ArtKit::Joint(*joint, "Tail" + std::to_string(i), {0, 0, -len});
        rig_.tail.push_back(RigJoint(*joint));
        const bool bushy = std::string(b_.name) == "Wolf";
        // The loft starts at its joint and is turned round to run backwards. The sphere is
        // centred, so it is moved back by half a segment, and its extra 20 percent makes
        // neighbouring pieces overlap at the joints.
        Coat(*joint, "TailPart", bushy ? kit_.Sphere() : kit_.Loft(0.6f), b_.coat,
             {0, 0, bushy ? -len * 0.5f : 0.0f}, {0, 180, 0},
             {b_.tailThick, b_.tailThick, len * (bushy ? 1.2f : 1.0f)});
    }
    // After the loop `joint` is the last segment, so the tuft sits at the very end of the tail and
    // moves with it.
    if (std::string(b_.name) == "Zebra")
        Coat(*joint, "Tuft", kit_.Cone(), b_.face, {0, 0, -len - 0.08f}, {-90, 0, 0},
             {0.08f, 0.2f, 0.08f});
}

// Kinds are told apart by the row's name; one that matches no branch gets nothing added.
void BeastBuilder::Extras(Transform& body, Transform& neck, Transform& head) {
    const std::string name = b_.name;
    const Vec3 h = b_.head;
    auto horn = kit_.Lit("animal horn", Color::Hex(0x9a8a70), 0.3f);
    if (name == "Goat") {
        for (float s : {-1.0f, 1.0f})
            ArtKit::Part(head, "Horn", kit_.Cone(), horn,
                         {s * h.x * 0.22f, h.y * 0.55f, -h.z * 0.1f}, {-40, 0, -s * 10},
                         {0.05f, 0.22f, 0.05f});
        Coat(head, "Beard", kit_.Cone(), 0xd8d0c0, {0, -h.y * 0.5f, h.z * 0.3f}, {180, 0, 0},
             {0.06f, 0.14f, 0.06f});
    } else if (name == "Deer") {
        for (float s : {-1.0f, 1.0f}) {
            // Beam and tines share a tilted joint, so they can be placed as if the antler stood
            // upright.
            Transform& a =
                ArtKit::Joint(head, "Antler", {s * h.x * 0.2f, h.y * 0.45f, 0}, {-15, 0, -s * 25});
            ArtKit::Part(a, "Beam", kit_.Cylinder(), horn, {0, 0.2f, 0}, {}, {0.03f, 0.4f, 0.03f});
            for (float y : {0.15f, 0.3f})
                ArtKit::Part(a, "Tine", kit_.Cylinder(), horn, {0, y, 0.06f}, {50, 0, 0},
                             {0.025f, 0.16f, 0.025f});
        }
    } else if (name == "Zebra" || name == "Hyena") {
        // Takes the same turn as the neck part, so the mane lies along the neck at whatever tilt
        // the row gives.
        Coat(neck, "Mane", kit_.Box(), b_.face, {0, b_.neck * 0.55f, b_.neck * 0.2f},
             {b_.tilt - 90, 0, 0}, {0.05f, 0.12f, b_.neck + 0.1f});
    } else if (name == "Gorilla") {
        // These two sizes are fixed in metres and do not follow the row, so a change to the
        // gorilla's torso needs a matching change here.
        Coat(body, "Chest", kit_.Sphere(), 0x3a3436, {0, 0.05f, b_.body.z * 0.25f}, {},
             {0.7f, 0.6f, 0.5f});
        Coat(body, "SilverBack", kit_.Sphere(), 0x9a9aa0, {0, b_.body.y * 0.3f, -b_.body.z * 0.15f},
             {}, {0.55f, 0.25f, 0.5f});
        Coat(head, "Brow", kit_.Box(), b_.coat, {0, h.y * 0.22f, h.z * 0.38f}, {},
             {h.x * 0.8f, h.y * 0.15f, h.z * 0.2f});
    }
}

// --- Birds (biped rig, wings for arms) and the fish ---

struct Bird {
    const char* name;
    float size;  // body length, metres
    uint32_t body, head, bill, legs;
    bool comb;  // a chicken's red comb and wattle
    bool flatBill;
};

// Every offset and size is a fraction of the bird's size, multiplied by `k`, so one set of
// proportions serves both birds.
GameObject& BuildBird(Transform& parent, const Bird& b) {
    ArtKit& kit = ArtKit::Current();
    auto plain = kit.Lit("animal coat", Color::White(), 0.05f);
    auto coat = [&](Transform& p, const char* n, eng::MeshPtr mesh, uint32_t c, Vec3 pos, Vec3 e,
                    Vec3 s) -> GameObject& {
        GameObject& go = ArtKit::Part(p, n, std::move(mesh), plain, pos, e, s);
        go.GetComponent<eng::MeshRenderer>()->SetColorOverride(Color::Hex(c));
        return go;
    };
    const float k = b.size;
    Transform& root = ArtKit::Joint(parent, b.name);
    auto* rig = root.gameObject().AddComponent<BipedRig>();
    rig->wings = true;
    rig->swimPitch = 0;
    rig->deadLift = 0.12f * k;
    rig->swimSink = 0.45f * k;
    rig->stepsPerSecond = 3;
    Transform& pose = ArtKit::Joint(root, "Pose");
    rig->pose = RigJoint(pose);
    // The hip height is the leg added up: 0.2 down to the hip, 0.21 to the knee and 0.2 to the
    // foot leave 0.01, about half the foot's thickness of 0.025. Change one of these and the bird
    // floats or sinks into the ground.
    Transform& hips = ArtKit::Joint(pose, "Hips", {0, 0.62f * k, 0});
    rig->hips = RigJoint(hips);
    coat(hips, "Body", kit.Sphere(), b.body, {}, {-10, 0, 0}, Vec3{0.6f, 0.58f, 0.9f} * k);
    coat(hips, "TailFeathers", kit.Cone(), b.body, {0, 0.15f * k, -0.45f * k}, {-60, 0, 0},
         Vec3{0.3f, 0.35f, 0.1f} * k);
    Transform& spine = ArtKit::Joint(hips, "Spine", {0, 0.15f * k, 0.3f * k});
    rig->spine = RigJoint(spine);
    coat(spine, "Neck", kit.Cylinder(), b.head, {0, 0.12f * k, 0}, {}, Vec3{0.2f, 0.3f, 0.2f} * k);
    Transform& head = ArtKit::Joint(spine, "Head", {0, 0.3f * k, 0.02f * k});
    rig->head = RigJoint(head);
    coat(head, "HeadPart", kit.Sphere(), b.head, {}, {}, Vec3{0.3f, 0.3f, 0.34f} * k);
    auto bill = kit.Lit("bird bill", Color::Hex(b.bill), 0.3f);
    // The loft already runs forward along +Z; the cone points up and needs the 90 degree turn to
    // become a beak.
    if (b.flatBill)
        ArtKit::Part(head, "Bill", kit.Loft({0.8f, 0.6f}), bill, {0, -0.03f * k, 0.12f * k}, {},
                     Vec3{0.14f, 0.06f, 0.2f} * k);
    else
        ArtKit::Part(head, "Beak", kit.Cone(), bill, {0, 0, 0.2f * k}, {90, 0, 0},
                     Vec3{0.08f, 0.14f, 0.08f} * k);
    auto eye = kit.Lit("animal eye", Color::Hex(0x101010), 0.7f);
    for (float s : {-1.0f, 1.0f})
        ArtKit::Part(head, "Eye", kit.Ball(), eye, Vec3{s * 0.12f, 0.05f, 0.08f} * k, {},
                     Vec3{1, 1, 1} * 0.05f * k);
    if (b.comb) {
        auto red = kit.Lit("bird comb", Color::Hex(0xd82020), 0.2f);
        ArtKit::Part(head, "Comb", kit.Box(), red, {0, 0.17f * k, 0.02f * k}, {},
                     Vec3{0.04f, 0.12f, 0.2f} * k);
        ArtKit::Part(head, "Wattle", kit.Sphere(), red, {0, -0.1f * k, 0.12f * k}, {},
                     Vec3{0.06f, 0.1f, 0.05f} * k);
    }
    auto legs = kit.Lit("bird legs", Color::Hex(b.legs), 0.2f);
    // Index 0 is the left side, 1 the right, and the arms and legs are written into slots the rig
    // already has. The last value of each entry is the side, -1 or 1, where the quadruped's legs
    // hold a phase.
    for (size_t i = 0; i < 2; ++i) {
        const float s = i == 0 ? -1.0f : 1.0f;
        Transform& wing =
            ArtKit::Joint(hips, s < 0 ? "WingL" : "WingR", Vec3{s * 0.27f, 0.08f, 0.02f} * k);
        coat(wing, "Wing", kit.Sphere(), b.body, Vec3{s * 0.05f, -0.02f, -0.06f} * k, {-10, 0, 0},
             Vec3{0.1f, 0.36f, 0.66f} * k);
        // A wing has a single joint, so the second one is left empty.
        rig->arms[i] = {RigJoint(wing), RigJoint(), s};
        Transform& hip =
            ArtKit::Joint(hips, s < 0 ? "LegL" : "LegR", Vec3{s * 0.12f, -0.2f, 0} * k);
        ArtKit::Part(hip, "Thigh", kit.Cylinder(), legs, Vec3{0, -0.1f, 0} * k, {},
                     Vec3{0.05f, 0.22f, 0.05f} * k);
        Transform& knee = ArtKit::Joint(hip, "Knee", Vec3{0, -0.21f, 0} * k);
        ArtKit::Part(knee, "Shank", kit.Cylinder(), legs, Vec3{0, -0.1f, 0} * k, {},
                     Vec3{0.04f, 0.2f, 0.04f} * k);
        ArtKit::Part(knee, "Foot", kit.Box(), legs, Vec3{0, -0.2f, 0.05f} * k, {},
                     Vec3{0.16f, 0.025f, 0.2f} * k);
        rig->legs[i] = {RigJoint(hip), RigJoint(knee), s};
    }
    return root.gameObject();
}

// Uses the quadruped rig with just a pose, a body and one tail joint; legs, neck, head and jaw are
// not filled in. The body is centred on the root's origin instead of standing on it, and swimSink
// is 0 to match.
GameObject& BuildFish(Transform& parent) {
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, "Fish");
    auto* rig = root.gameObject().AddComponent<QuadrupedRig>();
    rig->fish = true;
    rig->swimming = true;
    rig->swimSink = 0;
    rig->deadLift = 0.07f;
    rig->tailWag = 20;
    Transform& pose = ArtKit::Joint(root, "Pose");
    rig->pose = RigJoint(pose);
    Transform& body = ArtKit::Joint(pose, "Body");
    rig->body = RigJoint(body);
    auto scales = kit.Lit("fish scales", Color::Hex(0x5a8ab0), 0.7f, "noise");
    auto fin = kit.Lit("fish fin", Color::Hex(0xe07a3a), 0.3f);
    ArtKit::Part(body, "BodyPart", kit.Sphere(), scales, {}, {}, {0.14f, 0.24f, 0.6f});
    ArtKit::Part(body, "Belly", kit.Sphere(), kit.Lit("fish belly", Color::Hex(0xe8ecef), 0.6f),
                 {0, -0.04f, 0.02f}, {}, {0.12f, 0.16f, 0.5f});
    ArtKit::Part(body, "Dorsal", kit.Cone(), fin, {0, 0.13f, -0.02f}, {-30, 0, 0},
                 {0.02f, 0.14f, 0.16f});
    auto eye = kit.Lit("animal eye", Color::Hex(0x101010), 0.7f);
    for (float s : {-1.0f, 1.0f})
        ArtKit::Part(body, "Eye", kit.Ball(), eye, {s * 0.06f, 0.04f, 0.2f}, {},
                     Vec3{1, 1, 1} * 0.04f);
    // The body ends at z = -0.3, so a joint at -0.26 lies inside it and the fin can swing without
    // opening a gap.
    Transform& tail = ArtKit::Joint(body, "Tail0", {0, 0, -0.26f});
    rig->tail.push_back(RigJoint(tail));
    // The turn points the cone's tip forward into the body, leaving its wide end as the back edge
    // of the fin.
    ArtKit::Part(tail, "TailFin", kit.Cone(), fin, {0, 0, -0.1f}, {90, 0, 0},
                 {0.02f, 0.22f, 0.26f});
    return root.gameObject();
}

}  // namespace

// Birds and fish have builders of their own and return at once; the remaining kinds are looked up
// in kBeasts. The result is the root, which carries the rig.
GameObject& ModelLibrary::Animal(Transform& parent, AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Chicken:
            return BuildBird(
                parent, {"Chicken", 0.5f, 0xf4f0e8, 0xf4f0e8, 0xf0a020, 0xf0a020, true, false});
        case AnimalKind::Duck:
            return BuildBird(parent,
                             {"Duck", 0.55f, 0x8a6a48, 0x1a6a3a, 0xf0b020, 0xf08020, false, true});
        case AnimalKind::Fish:
            return BuildFish(parent);
        default:
            break;
    }
    // The dog has no case below: it is the fallback for a kind without one. A new four-legged kind
    // needs a case here and a row of the same name.
    const char* name = "Dog";
    switch (kind) {
        case AnimalKind::Rabbit:
            name = "Rabbit";
            break;
        case AnimalKind::Goat:
            name = "Goat";
            break;
        case AnimalKind::Deer:
            name = "Deer";
            break;
        case AnimalKind::Sheep:
            name = "Sheep";
            break;
        case AnimalKind::Zebra:
            name = "Zebra";
            break;
        case AnimalKind::Wolf:
            name = "Wolf";
            break;
        case AnimalKind::Gorilla:
            name = "Gorilla";
            break;
        case AnimalKind::Hyena:
            name = "Hyena";
            break;
        default:
            break;
    }
    // Relies on the dog being the first row, since that row is used when no name matches.
    const Beast* beast = &kBeasts[0];
    for (const Beast& b : kBeasts)
        if (std::string(b.name) == name) beast = &b;
    Transform& root = ArtKit::Joint(parent, beast->name);
    auto* rig = root.gameObject().AddComponent<QuadrupedRig>();
    Transform& pose = ArtKit::Joint(root, "Pose");
    rig->pose = RigJoint(pose);
    // The pose joint is entered in the rig above; Build adds the others as it makes them.
    BeastBuilder(*beast, *rig).Build(pose);
    return root.gameObject();
}
