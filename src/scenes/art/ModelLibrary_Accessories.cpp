// The later glasses and neckbands: party stars, heart shades, ski goggles, a monocle and
// cinema glasses; a flower garland and a striped scarf. Same frame as the first ones: the
// glasses' lenses sit 0.17 m either side of the mount, 0.1 m in front of it; a neckband is a
// ring round the neck mount, about 0.86 x 0.52 m.
#include <cmath>
#include <string>

#include "platform/core/MathTypes.h"
#include "scenes/art/AccessoryModels.h"
#include "scenes/art/ArtKit.h"
#include "scenes/art/ArtMeshes.h"

using eng::Color;
using eng::Transform;
using eng::Vec3;

namespace accessorymodels {
namespace {

constexpr float kEyeX = 0.17f;  // lens centres either side of the mount, metres
constexpr float kFront = 0.1f;  // lenses in front of the mount
const Vec3 kRing{0.86f, 0.52f, 1.2f};

eng::MeshPtr Rim() {
    return ArtKit::Current().Mesh("glasses rim",
                                  [] { return ArtMeshes::Ring(0.5f, 0.08f, 14, 5); });
}

eng::MeshPtr Band() {
    return ArtKit::Current().Mesh("neckband ring",
                                  [] { return ArtMeshes::Ring(0.5f, 0.05f, 20, 6); });
}

void Temples(Transform& g, const eng::MaterialPtr& frame) {
    ArtKit& kit = ArtKit::Current();
    for (float side : {-1.0f, 1.0f})
        ArtKit::Part(g, side < 0 ? "TempleL" : "TempleR", kit.Box(), frame,
                     {side * 0.27f, 0.03f, -0.04f}, {0, side * -8, 0}, {0.02f, 0.025f, 0.28f});
}

// Five-pointed party stars: a disc with five cones round it per eye.
void StarGlasses(Transform& g) {
    ArtKit& kit = ArtKit::Current();
    auto pink = kit.Glow("glasses party pink", Color::Hex(0xff4fb0), Color::Hex(0x40102c));
    auto lens = kit.Clear("glasses party lens", Color(0.9f, 0.3f, 0.7f, 0.55f));
    for (float side : {-1.0f, 1.0f}) {
        Vec3 c{side * kEyeX, 0.03f, kFront};
        ArtKit::Part(g, "StarLens", kit.Disc(), lens, c, {90, 0, 0}, {0.17f, 0.02f, 0.17f});
        for (int k = 0; k < 5; ++k) {
            float a = 72.0f * static_cast<float>(k);
            float r = a * eng::kDeg2Rad;
            ArtKit::Part(g, "StarPoint", kit.Cone(), pink,
                         c + Vec3{0.1f * std::sin(r), 0.1f * std::cos(r), 0}, {0, 0, -a},
                         {0.07f, 0.09f, 0.03f});
        }
    }
    ArtKit::Part(g, "Bridge", kit.Box(), pink, {0, 0.05f, kFront}, {}, {0.14f, 0.025f, 0.025f});
    Temples(g, pink);
}

// Heart shades: two tilted discs and a cone below make each heart.
void HeartGlasses(Transform& g) {
    ArtKit& kit = ArtKit::Current();
    auto red = kit.Lit("glasses heart red", Color::Hex(0xe0203a), 0.8f);
    for (float side : {-1.0f, 1.0f}) {
        float x = side * kEyeX;
        for (float lobe : {-1.0f, 1.0f})
            ArtKit::Part(g, "HeartLobe", kit.Disc(), red, {x + lobe * 0.045f, 0.06f, kFront},
                         {90, 0, 0}, {0.11f, 0.02f, 0.11f});
        ArtKit::Part(g, "HeartTip", kit.Cone(), red, {x, -0.02f, kFront}, {180, 0, 0},
                     {0.16f, 0.1f, 0.02f});
    }
    ArtKit::Part(g, "Bridge", kit.Box(), red, {0, 0.06f, kFront}, {}, {0.12f, 0.02f, 0.02f});
    Temples(g, kit.Lit("glasses black frame", Color::Hex(0x202020), 0.5f));
}

// Ski goggles: one wide mirrored lens in a padded frame, an elastic strap round the head.
void SkiGoggles(Transform& g) {
    ArtKit& kit = ArtKit::Current();
    auto frame = kit.Lit("glasses goggle frame", Color::Hex(0xf2f2f2), 0.3f);
    ArtKit::Part(g, "GoggleFrame", kit.Box(), frame, {0, 0.04f, kFront - 0.01f}, {-6, 0, 0},
                 {0.6f, 0.16f, 0.05f});
    ArtKit::Part(g, "GoggleLens", kit.Box(),
                 kit.Glow("glasses goggle lens", Color::Hex(0xff9a1a), Color::Hex(0x402000)),
                 {0, 0.04f, kFront + 0.02f}, {-6, 0, 0}, {0.54f, 0.12f, 0.02f});
    auto strap = kit.Lit("glasses goggle strap", Color::Hex(0x1a3fb0), 0.1f, "stripe");
    for (float side : {-1.0f, 1.0f})
        ArtKit::Part(g, "Strap", kit.Box(), strap, {side * 0.3f, 0.04f, -0.08f}, {0, side * -12, 0},
                     {0.03f, 0.07f, 0.36f});
    ArtKit::Part(g, "StrapBack", kit.Box(), strap, {0, 0.05f, -0.26f}, {}, {0.6f, 0.07f, 0.03f});
}

// A monocle over the right eye on a fine gold chain.
void Monocle(Transform& g) {
    ArtKit& kit = ArtKit::Current();
    auto gold = kit.Lit("glasses gold", Color::Hex(0xe0b040), 0.9f);
    ArtKit::Part(g, "MonocleRim", Rim(), gold, {kEyeX, 0.03f, kFront}, {}, {0.22f, 0.22f, 0.22f});
    ArtKit::Part(g, "MonocleLens", kit.Disc(),
                 kit.Clear("glasses monocle lens", Color(0.8f, 0.9f, 1.0f, 0.35f)),
                 {kEyeX, 0.03f, kFront}, {90, 0, 0}, {0.2f, 0.01f, 0.2f});
    for (int k = 0; k < 5; ++k) {
        float t = static_cast<float>(k + 1) / 6.0f;
        ArtKit::Part(g, "ChainLink", kit.Sphere(), gold,
                     {kEyeX + 0.1f * t, 0.03f - 0.22f * t + 0.1f * t * t, kFront - 0.12f * t}, {},
                     Vec3{0.025f, 0.025f, 0.025f});
    }
}

// Cinema glasses: a white card frame with one red and one cyan lens.
void CinemaGlasses(Transform& g) {
    ArtKit& kit = ArtKit::Current();
    auto card = kit.Lit("glasses card", Color::Hex(0xf7f4ea), 0.05f);
    ArtKit::Part(g, "CardFrame", kit.Box(), card, {0, 0.04f, kFront}, {}, {0.6f, 0.15f, 0.015f});
    const struct {
        float side;
        const char* name;
        uint32_t colour;
    } kLenses[] = {{-1, "glasses cinema red", 0xe02020}, {1, "glasses cinema cyan", 0x20d0e0}};
    for (const auto& l : kLenses)
        ArtKit::Part(g, "CinemaLens", kit.Box(), kit.Clear(l.name, Color::Hex(l.colour, 0.75f)),
                     {l.side * kEyeX, 0.04f, kFront + 0.01f}, {}, {0.19f, 0.1f, 0.01f});
    Temples(g, card);
}

// A garland of flowers round the neck, petals in turn pink, yellow and white.
void Garland(Transform& n) {
    ArtKit& kit = ArtKit::Current();
    const eng::MaterialPtr petals[] = {kit.Lit("neck flower pink", Color::Hex(0xff6fa8), 0.2f),
                                       kit.Lit("neck flower yellow", Color::Hex(0xffd23a), 0.2f),
                                       kit.Lit("neck flower white", Color::Hex(0xfaf6f0), 0.2f)};
    ArtKit::Part(n, "String", Band(), kit.Lit("neck leaf", Color::Hex(0x2f8a3a), 0.1f), {}, {},
                 kRing);
    constexpr int kFlowers = 14;
    for (int k = 0; k < kFlowers; ++k) {
        float a = 2 * eng::kPi * static_cast<float>(k) / kFlowers;
        Vec3 at{0.43f * std::sin(a), 0.26f * std::cos(a), 0};
        ArtKit::Part(n, "Flower", kit.Blob(k % 3), petals[k % 3], at * 1.03f, {},
                     Vec3{0.11f, 0.11f, 0.09f});
    }
}

// A striped scarf: a thick ring and two ends hanging down the chest.
void Scarf(Transform& n) {
    ArtKit& kit = ArtKit::Current();
    auto wool = kit.Lit("neck scarf", Color::Hex(0xc8342c), 0.05f, "stripe");
    ArtKit::Part(
        n, "Wrap",
        kit.Mesh("neckband thick ring", [] { return ArtMeshes::Ring(0.5f, 0.09f, 20, 6); }), wool,
        {}, {}, {0.88f, 0.55f, 2.2f});
    ArtKit::Part(n, "EndLeft", kit.Box(), wool, {-0.08f, -0.36f, 0.12f}, {12, 0, 8},
                 {0.13f, 0.28f, 0.04f});
    ArtKit::Part(n, "EndRight", kit.Box(), wool, {0.07f, -0.4f, 0.1f}, {18, 0, -6},
                 {0.13f, 0.34f, 0.04f});
}

}  // namespace

void BuildMoreGlasses(Transform& g, int number) {
    switch (number) {
        case 5:
            StarGlasses(g);
            break;
        case 6:
            HeartGlasses(g);
            break;
        case 7:
            SkiGoggles(g);
            break;
        case 8:
            Monocle(g);
            break;
        case 9:
            CinemaGlasses(g);
            break;
        default:
            break;
    }
}

void BuildMoreNeckbands(Transform& n, int number) {
    switch (number) {
        case 5:
            Garland(n);
            break;
        case 6:
            Scarf(n);
            break;
        default:
            break;
    }
}

}  // namespace accessorymodels
