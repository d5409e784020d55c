// Jungle dressing: the coloured ground, water, trees, rocks, bushes, grass, docks and fences.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Random.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtMeshes.h"
#include "scenes/art/ModelLibrary.h"

using eng::Color;
using eng::GameObject;
using eng::MaterialPtr;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

namespace {

// Builds jungle scenery from simple meshes: trees, rocks, bushes, grass, shaped and coloured
// terrain, water, docks and fences. A builder hangs a named root joint under the caller's parent,
// attaches parts and nested joints through ArtKit, and returns the root's GameObject. Tree scales
// the root and passes it, with a seeded generator, to one helper per kind. Random draws come from
// a single generator per model, so adding or reordering draws reshapes that model. JungleGround
// takes its heights from GroundHeight, which depends on nothing but the settings and the point
// asked for.
MaterialPtr Bark() {
    return ArtKit::Current().Lit("bark", Color::Hex(0x6a4a2e), 0.05f, "wood");
}
// Shades wrap at four, so callers may add to a shade freely: Baobab's 3 plus the 1 that Canopy
// adds comes back to shade 0.
MaterialPtr Leaves(int shade) {
    static constexpr uint32_t kShades[] = {0x2f7a2a, 0x3f9a32, 0x1f5a26, 0x6ab03a};
    return ArtKit::Current().Lit("leaves " + std::to_string(shade % 4),
                                 Color::Hex(kShades[shade % 4]), 0.08f, "noise");
}

void Palm(Transform& t, eng::Random& r) {
    ArtKit& kit = ArtKit::Current();
    // A leaning trunk of rings, each a little narrower and tilted further.
    Transform* seg = &t;
    // One lean is shared by the whole trunk. Each joint is a child of the one before, so the tilt
    // adds up: at 8 degrees the sixth ring stands at 48, which bends the palm in a curve.
    float lean = r.Range(4.f, 10.f);
    for (int i = 0; i < 6; ++i) {
        seg = &ArtKit::Joint(*seg, "Trunk", {0, i == 0 ? 0.0f : 1.05f, 0}, {lean, 0, 0});
        float w = 0.42f - 0.035f * static_cast<float>(i);
        // The loft runs along its local z, and the -90 pitch stands it upright. Rings are 1.12
        // long on joints 1.05 apart, so the 0.07 overlap closes the gaps where the trunk bends.
        ArtKit::Part(*seg, "Ring", kit.Loft(0.85f), Bark(), {0, 0, 0}, {-90, 0, 0}, {w, w, 1.12f});
    }
    // Undoes five of the six accumulated leans, so the crown tilts by just one: 48 - 40 = 8
    // degrees. Changing the ring count means changing this 5 as well.
    Transform& crown = ArtKit::Joint(*seg, "Crown", {0, 1.1f, 0}, {-lean * 5, 0, 0});
    for (int i = 0; i < 8; ++i) {
        Transform& f = ArtKit::Joint(crown, "Frond", {}, {0, 45.0f * static_cast<float>(i), 0});
        Transform& droop = ArtKit::Joint(f, "Droop", {}, {-20 + r.Range(-8.f, 8.f), 0, 0});
        // A frond widens from the stalk, then bends down and narrows to its tip.
        ArtKit::Part(droop, "Leaf", kit.Loft({4.0f, 0.6f}), Leaves(i % 2), {0, 0, 0.1f}, {},
                     {0.15f, 0.07f, 1.6f});
        // The tip starts at 1.65, just inside the leaf's end at 0.1 + 1.6 = 1.7. Its 0.6 width
        // meets the leaf's far width of 0.15 * 4.0 = 0.6, so the two pieces read as one blade.
        Transform& tip = ArtKit::Joint(droop, "Tip", {0, 0, 1.65f}, {40, 0, 0});
        ArtKit::Part(tip, "Leaf", kit.Loft({0.08f, 0.6f}), Leaves(i % 2), {}, {},
                     {0.6f, 0.045f, 1.5f});
    }
    auto coconut = kit.Lit("coconut", Color::Hex(0x5a3a1a), 0.2f);
    for (int i = 0; i < 3; ++i) {
        float a = 2.1f * static_cast<float>(i);
        ArtKit::Part(crown, "Coconut", kit.Sphere(), coconut,
                     {0.22f * std::cos(a), -0.2f, 0.22f * std::sin(a)}, {}, Vec3{1, 1, 1} * 0.28f);
    }
}

// Scatters squashed blobs around a point to make foliage. The distance is drawn evenly along the
// radius, not over the area, so clumps crowd towards the middle and hide the branch ends.
void Canopy(Transform& at, eng::Random& r, int clumps, float spread, float size, int shade) {
    ArtKit& kit = ArtKit::Current();
    for (int i = 0; i < clumps; ++i) {
        float a = r.Range(0.f, 6.28f), d = r.Range(0.f, spread);
        float s = size * r.Range(0.7f, 1.15f);
        // Every third clump, starting with the first, takes the next shade to break up the mass.
        // Of Broadleaf's seven clumps, numbers 0, 3 and 6 differ.
        ArtKit::Part(at, "Clump", kit.Blob(i % 4), Leaves(shade + (i % 3 == 0 ? 1 : 0)),
                     {d * std::cos(a), r.Range(-0.3f, 0.5f) * size, d * std::sin(a)},
                     {0, r.Range(0.f, 360.f), 0}, {s, s * 0.75f, s});
    }
}

void Broadleaf(Transform& t, eng::Random& r) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Trunk", kit.Loft(0.6f), Bark(), {}, {-90, 0, 0}, {0.7f, 0.7f, 5.0f});
    // Limbs leave the trunk at 3.5, 4.1 and 4.7, below its top at 5.0, and a third of a turn
    // apart. A 2.0 limb pitched up by 50 degrees rises about 1.5, so the highest one ends inside
    // the crown placed at 6.0.
    for (int i = 0; i < 3; ++i) {
        Transform& b = ArtKit::Joint(t, "Branch", {0, 3.5f + 0.6f * static_cast<float>(i), 0},
                                     {-50, 120.0f * static_cast<float>(i), 0});
        ArtKit::Part(b, "Limb", kit.Loft(0.5f), Bark(), {}, {}, {0.3f, 0.3f, 2.0f});
    }
    Transform& crown = ArtKit::Joint(t, "Crown", {0, 6.0f, 0});
    Canopy(crown, r, 7, 2.2f, 3.2f, 0);
}

// Draws no random numbers; the parameter just keeps the signature in line with the other tree
// helpers.
void Conifer(Transform& t, eng::Random&) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Trunk", kit.Cylinder(), Bark(), {0, 1.5f, 0}, {}, {0.4f, 3.0f, 0.4f});
    for (int i = 0; i < 4; ++i) {
        float k = static_cast<float>(i);
        // Tiers shrink 3.4, 2.7, 2.0, 1.3 going up. They sit 1.3 apart but are 2.2 high, so
        // neighbours overlap and cover the trunk between them.
        float w = 3.4f - 0.7f * k;
        ArtKit::Part(t, "Tier", kit.Cone(), Leaves(2), {0, 2.4f + 1.3f * k, 0}, {0, 20 * k, 0},
                     {w, 2.2f, w});
    }
}

void Baobab(Transform& t, eng::Random& r) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Trunk", kit.Loft(0.7f), Bark(), {}, {-90, 0, 0}, {2.2f, 2.2f, 5.5f});
    for (int i = 0; i < 5; ++i) {
        Transform& b =
            ArtKit::Joint(t, "Branch", {0, 5.2f, 0}, {-60, 72.0f * static_cast<float>(i), 0});
        ArtKit::Part(b, "Limb", kit.Loft(0.4f), Bark(), {}, {}, {0.4f, 0.4f, 2.4f});
        // The +60 pitch cancels the branch's -60, so the foliage spreads level although the limb
        // slopes. Without it the clumps' height offsets would follow the limb.
        Transform& tip = ArtKit::Joint(b, "Tip", {0, 0, 2.3f}, {60, 0, 0});
        Canopy(tip, r, 2, 0.6f, 1.8f, 3);
    }
}

void Banana(Transform& t, eng::Random& r) {
    ArtKit& kit = ArtKit::Current();
    ArtKit::Part(t, "Stem", kit.Loft(0.7f), kit.Lit("banana stem", Color::Hex(0x6a8a3a), 0.1f), {},
                 {-90, 0, 0}, {0.35f, 0.35f, 1.8f});
    for (int i = 0; i < 6; ++i) {
        // Six leaves fan out 60 degrees apart from 1.7, just under the top of the 1.8 stem, each
        // raised by 45 to 65 degrees.
        Transform& f =
            ArtKit::Joint(t, "Leaf", {0, 1.7f, 0},
                          {-55 + r.Range(-10.f, 10.f), 60.0f * static_cast<float>(i), 0});
        ArtKit::Part(f, "Blade", kit.Loft({0.3f, 0.5f}, -0.6f), Leaves(3), {0, 0, 0.1f}, {},
                     {0.7f, 0.05f, 2.2f});
    }
}

}  // namespace

// Builds a tree of the given kind with its foot at the parent's origin. Helpers work in unscaled
// units, and the root's scale resizes the finished tree as a whole.
GameObject& ModelLibrary::Tree(Transform& parent, TreeKind kind, float scale) {
    // Indexed by the enum value, so the order must match TreeKind; a new kind needs a name here as
    // well as a case below.
    static constexpr const char* kNames[] = {"Palm", "Broadleaf", "Conifer", "Baobab", "Banana"};
    Transform& root = ArtKit::Joint(parent, kNames[static_cast<size_t>(kind)]);
    root.SetLocalScale(Vec3::One() * scale);
    // The seed depends on the kind alone, so trees of one kind share their shape and differ just
    // by scale and placement. Kind value 2 seeds with 2 * 31 + 7 = 69.
    eng::Random r(static_cast<uint64_t>(kind) * 31 + 7);
    switch (kind) {
        case TreeKind::Palm:
            Palm(root, r);
            break;
        case TreeKind::Broadleaf:
            Broadleaf(root, r);
            break;
        case TreeKind::Conifer:
            Conifer(root, r);
            break;
        case TreeKind::Baobab:
            Baobab(root, r);
            break;
        case TreeKind::Banana:
            Banana(root, r);
            break;
    }
    return root.gameObject();
}

GameObject& ModelLibrary::Rock(Transform& parent, int variant, float size) {
    ArtKit& kit = ArtKit::Current();
    static constexpr uint32_t kStone[] = {0x8a8a84, 0x7a746a, 0x9a968a};
    // The remainders below index tables, so a negative variant is folded to positive first.
    // Variant -5 acts as 5: stone colour 2, blob 11, yaw 185 degrees and, being odd, no pebble.
    const int v = std::abs(variant);
    auto stone = kit.Lit("rock " + std::to_string(v % 3), Color::Hex(kStone[v % 3]), 0.1f, "noise");
    Transform& root = ArtKit::Joint(parent, "Rock");
    ArtKit::Part(root, "Stone", kit.Blob(10 + v % 4), stone, {0, size * 0.25f, 0},
                 {0, 37.0f * static_cast<float>(v), 0}, {size, size * 0.7f, size * 1.2f});
    if (v % 2 == 0)  // a smaller stone leaning on the big one
        ArtKit::Part(root, "Pebble", kit.Blob(11 + v % 3), stone,
                     {size * 0.55f, size * 0.1f, size * 0.2f}, {0, 80, 0},
                     Vec3{0.45f, 0.35f, 0.5f} * size);
    return root.gameObject();
}

GameObject& ModelLibrary::Bush(Transform& parent, int variant) {
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, "Bush");
    eng::Random r(static_cast<uint64_t>(std::abs(variant)) * 17 + 3);
    for (int i = 0; i < 4; ++i) {
        // The four lumps start a quarter turn apart, and the jitter of up to 0.8 radians stays
        // below that 1.57 spacing, so they keep their order around the bush.
        float a = 1.57f * static_cast<float>(i) + r.Range(0.f, 0.8f);
        float s = r.Range(0.9f, 1.4f);
        // Lumps 0 and 1 take the variant's shade and lumps 2 and 3 the next: variant 3 gives 3, 3,
        // 0, 0 after Leaves wraps it.
        ArtKit::Part(root, "Leaves", kit.Blob(i), Leaves(variant + i / 2),
                     {0.5f * std::cos(a), s * 0.4f, 0.5f * std::sin(a)}, {}, {s, s * 0.8f, s});
    }
    if (variant % 2 == 1) {  // flowering
        // Variant 1 flowers pink, since 1 % 3 is 1, while 3 and 5 flower yellow. Blooms sit 0.75
        // out, beyond the lump centres at 0.5, so they show among the leaves.
        auto petals =
            kit.Glow("flower " + std::to_string(variant % 3),
                     Color::Hex(variant % 3 == 1 ? 0xf04a8a : 0xf0d040), Color::Hex(0x201008));
        for (int i = 0; i < 6; ++i) {
            float a = r.Range(0.f, 6.28f);
            ArtKit::Part(root, "Flower", kit.Sphere(), petals,
                         {0.75f * std::cos(a), r.Range(0.5f, 1.0f), 0.75f * std::sin(a)}, {},
                         Vec3{1, 1, 1} * 0.16f);
        }
    }
    return root.gameObject();
}

GameObject& ModelLibrary::GrassPatch(Transform& parent, float radius, uint32_t seed) {
    ArtKit& kit = ArtKit::Current();
    Transform& root = ArtKit::Joint(parent, "Grass");
    auto grass = kit.Lit("grass blades", Color::Hex(0x5aa03a), 0.05f);
    eng::Random r(seed * 13u + 5u);
    // About one tuft per square metre, from 3 up to 80. Radius 2 gives 12, radius 0.5 is raised
    // from 0 to 3, and radius 6 is cut from 108 to 80, so large patches grow thinner.
    const int tufts = std::clamp(static_cast<int>(radius * radius * 3), 3, 80);
    for (int i = 0; i < tufts; ++i) {
        int v = i % 3;
        // Three tuft meshes serve the whole patch; yaw and scale hide the repetition.
        auto mesh = kit.Mesh("grass tuft " + std::to_string(v), [v] {
            return ArtMeshes::Tuft(static_cast<uint32_t>(v) + 1, 9, 0.5f);
        });
        // The square root spreads tufts evenly over the disc. A plain random radius would pile
        // them up in the centre.
        float a = r.Range(0.f, 6.28f), d = radius * std::sqrt(r.Value());
        ArtKit::Part(root, "Tuft", mesh, grass, {d * std::cos(a), 0, d * std::sin(a)},
                     {0, r.Range(0.f, 360.f), 0}, Vec3{1, 1, 1} * r.Range(0.7f, 1.3f));
    }
    return root.gameObject();
}

float ModelLibrary::GroundHeight(const GroundSettings& s, float x, float z) {
    // The seed only shifts the phase of the waves, and seeds 97 apart give the same land.
    const float k = static_cast<float>(s.seed % 97) * 0.37f;
    // The weights add up to 1, so this sum stays within plus or minus hills.
    float h = s.hills * (0.5f * std::sin(x * 0.07f + k) * std::cos(z * 0.05f - k) +
                         0.3f * std::sin(x * 0.17f + z * 0.11f + 2 * k) +
                         0.2f * std::cos(z * 0.23f - x * 0.05f + k));
    // Lifts the land so that most of it can stay dry. With hills at 2 the height lies between 0.2
    // below and 3.8 above the water, so hollows may still flood.
    h = s.waterLevel + 0.8f + 0.5f * s.hills + h;
    // A negative riverX means there is no river.
    if (s.riverX >= 0) {
        // The bed follows a gentle meander and rises to the banks in a smooth trough.
        const float centre = s.riverX + 4 * std::sin(z * 0.06f + k);
        // Distance from the centre line in half widths. The bed is flat up to about 0.44, the land
        // is untouched beyond about 1.56, and at the nominal bank, 1.0, the height is midway
        // between bed and land.
        const float d = std::fabs(x - centre) / (s.riverWidth * 0.5f);
        const float trough = std::clamp(1.4f - d * 0.9f, 0.0f, 1.0f);
        const float bed = s.waterLevel - 1.5f;
        h = h + (bed - h) * trough * trough * (3 - 2 * trough);
    }
    return h;
}

GameObject& ModelLibrary::JungleGround(Transform& parent, const GroundSettings& s) {
    eng::MeshPtr raw =
        eng::MeshFactory::Terrain(s.width, s.depth, s.cells, s.cells,
                                  [&s](float x, float z) { return GroundHeight(s, x, z); });
    // Works on a copy, leaving the mesh that MeshFactory returned as it was. The loop below
    // indexes normals and colours by vertex, so both must be as long as the vertex list.
    eng::Mesh m = *raw;
    m.name = "JungleGround";
    const Color sand = Color::Hex(0xc8b27a), mud = Color::Hex(0x6a5236),
                grass = Color::Hex(0x4f8a2e), moss = Color::Hex(0x2f6a26);
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        const Vec3 v = m.vertices[i];
        const float above = v.y - s.waterLevel;
        const float shade = 0.5f + 0.5f * std::sin(v.x * 0.31f) * std::cos(v.z * 0.27f);
        Color c = Lerp(grass, moss, shade);
        // Fades from mud at 0.4 above the water to full greenery at 1.2; at 0.8 the mix is half
        // and half.
        if (above < 1.2f) c = Lerp(mud, c, std::clamp(above - 0.4f, 0.0f, 1.0f) / 0.8f);
        // Must follow the mud step, whose result it replaces near and under the water: pure sand
        // from 0.6 below, mostly mud at 0.3 above.
        if (above < 0.3f) c = Lerp(sand, mud, std::clamp(above + 0.6f, 0.0f, 0.9f));
        // Steep ground shows earth.
        const float steep = 1 - std::clamp(m.normals[i].y, 0.0f, 1.0f);
        // Applied last, so steep sand and grass both turn earthy. A 45 degree slope gives 0.29 *
        // 2.5, about 0.73 mud, and the cap of 0.8 keeps some of the surface colour.
        m.colors[i] = Lerp(c, mud, std::clamp(steep * 2.5f, 0.0f, 0.8f));
    }
    Transform& root = ArtKit::Joint(parent, "JungleGround");
    ArtKit::Part(root, "Ground", ArtMeshes::Faceted(m),
                 ArtKit::Current().Lit("ground", Color::White(), 0.02f, "noise"), {});
    return root.gameObject();
}

GameObject& ModelLibrary::Water(Transform& parent, Vec2 size) {
    ArtKit& kit = ArtKit::Current();
    auto water = kit.Material("water", [] {
        auto m = std::make_shared<eng::Material>("Water");
        m->color = Color(0.18f, 0.42f, 0.42f, 0.78f);
        m->mainTexture = "water";
        return m;
    });
    // Texture coordinates in metres (one wave tile per 6 m), so every pool and river shows
    // waves of the same size and they scroll at the same speed.
    char key[48];
    // The key carries the size because the mesh depends on it; sizes that agree to two decimals
    // produce the same key.
    std::snprintf(key, sizeof key, "water %.2f %.2f", size.x, size.y);
    auto mesh = kit.Mesh(key, [size] {
        // One cell per 4 m, at least 1 and at most 64: a 10 m side gets 2 cells and a 300 m side
        // is held at 64.
        const int cx = std::clamp(static_cast<int>(size.x / 4), 1, 64);
        const int cz = std::clamp(static_cast<int>(size.y / 4), 1, 64);
        eng::Mesh m = *eng::MeshFactory::Plane(size.x, size.y, cx, cz);
        for (size_t i = 0; i < m.vertices.size(); ++i)
            m.uv[i] = {m.vertices[i].x / 6, m.vertices[i].z / 6};
        return std::make_shared<const eng::Mesh>(std::move(m));
    });
    Transform& root = ArtKit::Joint(parent, "Water");
    GameObject& surface = ArtKit::Part(root, "Surface", mesh, water, {});
    // The water is translucent, so a shadow cast by it would darken the bed seen through it.
    surface.GetComponent<eng::MeshRenderer>()->shadowCastingMode = eng::ShadowCastingMode::Off;
    return root.gameObject();
}

GameObject& ModelLibrary::Dock(Transform& parent, float length) {
    ArtKit& kit = ArtKit::Current();
    auto plank = kit.Lit("dock plank", Color::Hex(0x9a7048), 0.05f, "plank");
    auto post = kit.Lit("dock post", Color::Hex(0x5a3e26), 0.05f, "wood");
    Transform& root = ArtKit::Joint(parent, "Dock");
    // Boards lie every 0.5 along +z and are 0.46 deep, leaving narrow gaps. Only whole boards are
    // laid: length 3.2 gets 6, ending at 3.0. Even a tiny length gets one.
    const int boards = std::max(1, static_cast<int>(length / 0.5f));
    for (int i = 0; i < boards; ++i)
        ArtKit::Part(root, "Board", kit.Box(), plank,
                     {0, 0.6f, 0.25f + 0.5f * static_cast<float>(i)},
                     {0, i % 3 == 0 ? 1.5f : -1.0f, 0}, {2.4f, 0.08f, 0.46f});
    // Pairs of posts stand at 0.3, 2.8, 5.3 and so on while short of the end, so a length of 6 has
    // three pairs.
    for (float z = 0.3f; z < length; z += 2.5f)
        for (float x : {-1.1f, 1.1f})
            ArtKit::Part(root, "Post", kit.Cylinder(), post, {x, 0, z}, {}, {0.2f, 2.4f, 0.2f});
    return root.gameObject();
}

GameObject& ModelLibrary::Fence(Transform& parent, float length) {
    ArtKit& kit = ArtKit::Current();
    auto wood = kit.Lit("fence wood", Color::Hex(0xa07a50), 0.05f, "wood");
    Transform& root = ArtKit::Joint(parent, "Fence");
    const int spans = std::max(1, static_cast<int>(std::round(length / 2)));
    // Stretches or shrinks the nominal 2 m span so the last post lands exactly on the end. Length
    // 5 rounds to 3 spans of about 1.67, with 4 posts because the loop includes both ends.
    const float step = length / static_cast<float>(spans);
    for (int i = 0; i <= spans; ++i)
        ArtKit::Part(root, "Post", kit.Box(), wood, {step * static_cast<float>(i), 0.6f, 0}, {},
                     {0.12f, 1.2f, 0.12f});
    for (float y : {0.45f, 0.95f})
        ArtKit::Part(root, "Rail", kit.Box(), wood, {length * 0.5f, y, 0}, {},
                     {length, 0.1f, 0.05f});
    return root.gameObject();
}
