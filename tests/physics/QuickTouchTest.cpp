// The quick touch tests must never claim a touch that Bullet's own test would not find (trigger
// and overlap answers must not change), and they must answer for the common cases, or they
// save nothing. Spheres, capsules along each axis and boxes are thrown at hilly fields, turned
// and moved, at heights around the surface, and at each other at all distances and turns.
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/QuickTouch.h"

namespace {

// Holds a maker function instead of a shape: gtest copies its parameters, and a unique_ptr could
// not be copied. Each test run builds its own shape from it.
struct ShapeCase {
    const char* name;
    std::function<std::unique_ptr<btCollisionShape>()> make;
    // Only scales how far apart the samples are thrown; no expected answer is computed from it, so
    // a rough value will do.
    float reach;  // about how far the shape reaches from its centre
};

struct FieldPose {
    const char* name;
    btTransform pose;
};

// A deterministic stream of numbers in [0, 1).
struct Numbers {
    // Every test starts its own stream from this same seed, so a failing case number comes back on
    // the next run.
    uint32_t s = 12345;
    float Next() {
        // Unsigned arithmetic wraps at 32 bits by definition, which this step relies on.
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the largest result is
        // 16777215 / 16777216 and stays below 1.
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float In(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Takes sample indices, not metres. At (0, 0) it gives 0 + 1 + 1.5 = 2.5, since 0 % 11 is 0 and
// adds a spike; (1, 5) gets one too, as 7 + 15 = 22.
float Ground(int x, int z) {
    return std::sin(static_cast<float>(x) * 0.5f) * 2.5f + std::cos(static_cast<float>(z) * 0.3f) +
           ((x * 7 + z * 3) % 11 == 0 ? 1.5f : 0.0f);  // a few spikes
}

struct TerrainTouch : ::testing::TestWithParam<ShapeCase> {};

// The 0.01 on z keeps three zero draws from giving an axis without length, which could not be
// normalised.
btQuaternion AnyTurn(Numbers& n) {
    return btQuaternion(btVector3(n.In(-1, 1), n.In(-1, 1), n.In(-1, 1) + 0.01f).normalized(),
                        n.In(0, 6.28f));
}

TEST_P(TerrainTouch, NeverDisagreesWithBulletAndDecidesForShapesInTheGround) {
    const ShapeCase& c = GetParam();
    constexpr int kSamplesX = 41, kSamplesZ = 33;
    std::vector<float> heights;
    for (int z = 0; z < kSamplesZ; ++z)
        for (int x = 0; x < kSamplesX; ++x) heights.push_back(Ground(x, z));
    auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    // Bullet keeps the pointer to the heights without copying them, so the vector must outlive the
    // field and not grow from here on. The 1 makes y the up axis.
    btHeightfieldTerrainShape field(kSamplesX, kSamplesZ, heights.data(), *lo, *hi, 1, false);
    // Unequal spacing along x and z shows up any mix-up of the two axes. The field spans 40 * 1.5
    // = 60 m by 32 * 0.75 = 24 m, centred on its origin.
    const btVector3 cell(1.5f, 1.0f, 0.75f);
    field.setLocalScaling(cell);
    btCollisionObject fieldObject;
    fieldObject.setCollisionShape(&field);

    std::unique_ptr<btCollisionShape> shape = c.make();
    btCollisionObject shapeObject;
    shapeObject.setCollisionShape(shape.get());
    eng::BulletWorld bullet;

    const FieldPose poses[] = {
        {"level", btTransform(btQuaternion::getIdentity(), btVector3(30, -4, 12))},
        {"turned", btTransform(btQuaternion(btVector3(0, 1, 0), 0.6f), btVector3(-80, 2, 5))},
        {"tilted",
         btTransform(btQuaternion(btVector3(1, 0, 0.3f).normalized(), 0.4f), btVector3(0, 0, 0))},
    };
    // Declared outside the loop over poses, so each pose gets fresh samples instead of repeating
    // those of the one before.
    Numbers n;
    for (const FieldPose& fp : poses) {
        int quick = 0, touching = 0;
        for (int i = 0; i < 600; ++i) {
            // A point of the field in its own space, its height read off the surface nearby,
            // then the shape's centre somewhere around it.
            const float lx = n.In(-0.45f, 0.45f) * (kSamplesX - 1) * cell.x();
            const float lz = n.In(-0.45f, 0.45f) * (kSamplesZ - 1) * cell.z();
            // Turns a local position into the nearest sample index: lx = 3 gives 3 / 1.5 + 20 =
            // 22. With lx within 27 m of the middle, gx stays between 2 and 38, clear of the
            // field's edge.
            const int gx = static_cast<int>(std::lround(lx / cell.x() + (kSamplesX - 1) * 0.5f));
            const int gz = static_cast<int>(std::lround(lz / cell.z() + (kSamplesZ - 1) * 0.5f));
            // Bullet puts the middle of the height range at the field's local y = 0, so that
            // middle is taken off. The y scale is 1, so the height needs no further scaling.
            const float ly = Ground(gx, gz) - (*lo + *hi) * 0.5f;
            // Going to 1.5 times the reach gives centres deep in the ground, near the surface and
            // clear above it.
            const float dy = n.In(-1.5f, 1.5f) * c.reach;
            const btVector3 local(lx, ly + dy, lz);
            const btTransform shapePose(AnyTurn(n), fp.pose(local));

            // A true answer claims a touch; a false one only means undecided. So the check below
            // runs one way: sure requires full, but full without sure is fine.
            const bool sure = eng::SurfaceUnderCentreInside(field, fp.pose, *shape, shapePose);
            const bool full = bullet.TouchingAt(&shapeObject, shape.get(), shapePose, &fieldObject,
                                                &field, fp.pose, nullptr);
            ASSERT_TRUE(!sure || full) << fp.name << " case " << i << ": quick touch, Bullet none";
            // The world's test, quick path included, answers as Bullet does, either way round.
            EXPECT_EQ(bullet.Touching(&shapeObject, shape.get(), shapePose, &fieldObject, &field,
                                      fp.pose),
                      full)
                << fp.name << " case " << i;
            EXPECT_EQ(bullet.Touching(&fieldObject, &field, fp.pose, &shapeObject, shape.get(),
                                      shapePose),
                      full)
                << fp.name << " case " << i;
            quick += sure;
            touching += full;
        }
        // A good share of the touches is decided by the quick test.
        EXPECT_GT(quick, touching / 3) << fp.name;
        // Together with the check above this bounds the share from both sides: with 300 touches,
        // quick must lie between 101 and 299. A pose without any touch fails as well.
        EXPECT_GT(touching, quick) << fp.name << ": some touches must be left to Bullet";
    }
}

TEST(TerrainTouch, LeavesTheEdgeOfTheFieldAndThinSkinsToBullet) {
    std::vector<float> flat(9, 0.0f);
    // Heights run from -1 to 1 around 0, so the flat surface lies at y = 0 and covers -1 to 1 in x
    // and z. A centre at x = 1.2 is therefore off the field.
    btHeightfieldTerrainShape field(3, 3, flat.data(), -1.0f, 1.0f, 1, false);
    btSphereShape ball(1.0f);
    // The height is the distance between the cap centres, so the tip is 1 + 0.5 = 1.5 below the
    // centre: at y = 1.4 it is 10 cm deep, at 1.495 only 5 mm.
    btCapsuleShape pill(0.5f, 2.0f);
    btBoxShape box(btVector3(1, 1, 1));
    const btTransform here = btTransform::getIdentity();
    auto at = [](float x, float y, float z) {
        return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
    };
    struct Case {
        const char* what;
        const btCollisionShape& shape;
        btTransform pose;
        // The exact answer expected, in both directions. False does not mean apart: the ball 2 mm
        // deep does reach the ground, but is left to Bullet.
        bool sure;
    };
    const Case cases[] = {
        {"ball centred on the ground", ball, at(0, 0, 0), true},
        {"ball resting 2 mm deep", ball, at(0.2f, 0.998f, 0), false},
        {"ball 5 cm deep", ball, at(0.2f, 0.95f, 0.3f), true},
        {"ball centre beside the field", ball, at(1.2f, 0, 0), false},
        {"ball above the field", ball, at(0, 1.5f, 0), false},
        {"ball below the field", ball, at(0, -0.95f, 0), true},
        {"capsule standing, foot in the ground", pill, at(0.5f, 1.4f, 0.5f), true},
        {"capsule standing on its tip", pill, at(0.5f, 1.495f, 0.5f), false},
        {"box half sunk", box, at(-0.5f, 0.5f, 0), true},
        {"box in its rounded margin only", box, at(-0.5f, 0.995f, 0), false},
        {"a field is no shape it answers for", field, at(0, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::SurfaceUnderCentreInside(field, here, c.shape, c.pose), c.sure) << c.what;
}

struct PairCase {
    const char* name;
    ShapeCase a, b;
    // Ball and box go to their own exact test first, which counts the box's corners sharp
    // where Bullet rounds them by its margin: there only the quick test is compared.
    bool worldAsBullet = true;
};

struct PairTouch : ::testing::TestWithParam<PairCase> {};

TEST_P(PairTouch, NeverDisagreesWithBulletAndDecidesForOneInsideTheOther) {
    const PairCase& c = GetParam();
    std::unique_ptr<btCollisionShape> a = c.a.make(), b = c.b.make();
    btCollisionObject oa, ob;
    oa.setCollisionShape(a.get());
    ob.setCollisionShape(b.get());
    eng::BulletWorld bullet;
    Numbers n;
    int quick = 0, touching = 0;
    for (int i = 0; i < 1500; ++i) {
        // Centres from on top of each other to well apart, any turn of either.
        const btTransform pa(AnyTurn(n), btVector3(n.In(-50, 50), n.In(-5, 5), n.In(-50, 50)));
        const btVector3 dir = btVector3(n.In(-1, 1), n.In(-1, 1), n.In(-1, 1) + 0.01f).normalized();
        // Distances go up to 1.2 times both reaches together, so about one pair in six is beyond
        // touching range. For ZoneAndAnimal that is 1.2 * (7.48 + 1.0), about 10.2 m.
        const btTransform pb(AnyTurn(n),
                             pa.getOrigin() + dir * n.In(0, 1.2f) * (c.a.reach + c.b.reach));
        // Asked both ways round, because a small body can have its centre inside a large one while
        // the large one's centre is far outside the small one.
        const bool sure = eng::CentreInside(*a, pa, *b, pb) || eng::CentreInside(*b, pb, *a, pa);
        const bool full = bullet.TouchingAt(&oa, a.get(), pa, &ob, b.get(), pb, nullptr);
        ASSERT_TRUE(!sure || full) << "case " << i << ": quick touch, Bullet none";
        // Pairs that skip this are still held to the check above, that a quick touch is one Bullet
        // finds.
        if (c.worldAsBullet) {
            EXPECT_EQ(bullet.Touching(&oa, a.get(), pa, &ob, b.get(), pb), full) << "case " << i;
        }
        quick += sure;
        touching += full;
    }
    EXPECT_GT(quick, touching / 4);
    EXPECT_GT(touching, quick) << "some touches must be left to Bullet";
}

// The lambdas in these three helpers capture by value because they run long after the helper has
// returned.
ShapeCase Ball(float r) {
    return {"ball", [r] { return std::make_unique<btSphereShape>(r); }, r};
}
// Half the height plus one cap: Pill(0.4, 1.2) reaches 0.6 + 0.4 = 1.0.
ShapeCase Pill(float r, float h) {
    return {"pill", [r, h] { return std::make_unique<btCapsuleShape>(r, h); }, r + h / 2};
}
// Takes half extents; the reach is the distance to a corner, so no turn of the box reaches
// further.
ShapeCase Crate(btVector3 half) {
    return {"crate", [half] { return std::make_unique<btBoxShape>(half); }, half.length()};
}

// The first two cases are the same shapes swapped, so an answer that depends on argument order
// shows up. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairTouch,
    ::testing::Values(PairCase{"ZoneAndAnimal", Crate({6, 2, 4}), Pill(0.4f, 1.2f)},
                      PairCase{"AnimalAndZone", Pill(0.4f, 1.2f), Crate({6, 2, 4})},
                      PairCase{"BallAndAnimal", Ball(1.5f), Pill(0.4f, 1.2f)},
                      PairCase{"BodyVolumeAndBall", Pill(0.9f, 4.2f), Ball(0.3f)},
                      PairCase{"BodyVolumeAndProp", Pill(0.9f, 4.2f), Crate({0.6f, 0.5f, 0.4f})},
                      PairCase{"TwoAnimals", Pill(0.4f, 1.2f), Pill(0.5f, 0.8f)},
                      PairCase{"TwoCrates", Crate({1, 0.5f, 2}), Crate({0.7f, 0.7f, 0.7f})},
                      PairCase{"BallAndCrate", Ball(0.8f), Crate({1, 0.5f, 2}), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Capsule reaches are radius plus half height, as in 0.45 + 1.15 = 1.6 for CapsuleY. The box uses
// its longest half side, 0.8, though its corners lie about 0.99 out.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TerrainTouch,
    ::testing::Values(
        ShapeCase{"Sphere", [] { return std::make_unique<btSphereShape>(0.6f); }, 0.6f},
        ShapeCase{"LargeSphere", [] { return std::make_unique<btSphereShape>(3.1f); }, 3.1f},
        ShapeCase{"CapsuleY", [] { return std::make_unique<btCapsuleShape>(0.45f, 2.3f); }, 1.6f},
        ShapeCase{"CapsuleZ", [] { return std::make_unique<btCapsuleShapeZ>(0.9f, 2.4f); }, 2.1f},
        ShapeCase{"CapsuleX", [] { return std::make_unique<btCapsuleShapeX>(0.3f, 1.0f); }, 0.8f},
        ShapeCase{"Box", [] { return std::make_unique<btBoxShape>(btVector3(0.5f, 0.3f, 0.8f)); },
                  0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
