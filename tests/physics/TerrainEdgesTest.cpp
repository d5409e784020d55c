// The height field's internal-edge data from the grid's neighbours must be exactly what Bullet's
// own generator writes (the contact callback reads it by triangle): same triangles, flags and
// angles to the bit, on fields with flat stretches (planar edges), ridges and valleys (convex
// and concave), cliffs, folds on either side of the planar limit, uneven cell sizes and a
// non-square grid.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/physics/TerrainEdges.h"

namespace {

struct FieldCase {
    const char* name;
    int samplesX, samplesZ;
    btVector3 scale;
    std::function<float(int, int)> height;
    bool everyKind = true;  // ridges and valleys both
    bool anyKind = true;    // planar and folded edges
};

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Edges : ::testing::TestWithParam<FieldCase> {};

TEST_P(Edges, AreBulletsOwnForEveryTriangle) {
    const FieldCase& c = GetParam();
    std::vector<float> h;
    for (int z = 0; z < c.samplesZ; ++z)
        for (int x = 0; x < c.samplesX; ++x) h.push_back(c.height(x, z));
    auto [lo, hi] = std::minmax_element(h.begin(), h.end());
    btHeightfieldTerrainShape bullets(c.samplesX, c.samplesZ, h.data(), *lo, *hi, 1, false);
    btHeightfieldTerrainShape ours(c.samplesX, c.samplesZ, h.data(), *lo, *hi, 1, false);
    bullets.setLocalScaling(c.scale);
    ours.setLocalScaling(c.scale);
    btTriangleInfoMap want, got;
    btGenerateInternalEdgeInfo(&bullets, &want);
    eng::BuildTerrainEdges(ours, c.samplesX, c.samplesZ, got);

    EXPECT_EQ(ours.getTriangleInfoMap(), &got);
    ASSERT_EQ(got.size(), want.size());
    int convex = 0, concave = 0, flat = 0;
    for (int i = 0; i < want.size(); ++i) {
        const btTriangleInfo* w = want.getAtIndex(i);
        const btTriangleInfo* g = got.find(want.getKeyAtIndex(i));
        ASSERT_NE(g, nullptr) << "triangle key " << want.getKeyAtIndex(i).getUid1();
        EXPECT_EQ(g->m_flags, w->m_flags) << i;
        EXPECT_TRUE(SameBits(g->m_edgeV0V1Angle, w->m_edgeV0V1Angle)) << i;
        EXPECT_TRUE(SameBits(g->m_edgeV1V2Angle, w->m_edgeV1V2Angle)) << i;
        EXPECT_TRUE(SameBits(g->m_edgeV2V0Angle, w->m_edgeV2V0Angle)) << i;
        const std::pair<float, int> slots[] = {{w->m_edgeV0V1Angle, TRI_INFO_V0V1_CONVEX},
                                               {w->m_edgeV1V2Angle, TRI_INFO_V1V2_CONVEX},
                                               {w->m_edgeV2V0Angle, TRI_INFO_V2V0_CONVEX}};
        for (auto [angle, convexFlag] : slots) {
            if (angle == 0)
                ++flat;
            else if (w->m_flags & convexFlag)
                ++convex;
            else if (angle < SIMD_2_PI)  // the field's border keeps "no neighbour"
                ++concave;
        }
    }
    // The field must exercise planar and folded edges for the comparison to mean anything.
    if (c.anyKind) {
        EXPECT_GT(flat, 0);
        EXPECT_GT(convex + concave, 0);
    }
    if (c.everyKind) {
        EXPECT_GT(convex, 0);
        EXPECT_GT(concave, 0);
    }
}

float Hills(int x, int z) {
    float h = std::sin(static_cast<float>(x) * 0.7f) * 2 + std::cos(static_cast<float>(z) * 0.45f);
    return (x + z) % 5 == 0 ? 0.0f : h;  // flat stretches along some diagonals
}
float Terraces(int x, int z) {
    return std::floor(static_cast<float>(x + 2 * z) / 4) * 1.5f;  // flat steps and cliffs
}
// Folds between adjacent cells that grow along z from about 0.1 to 1 degree: across the limit
// below which an edge counts as planar (0.57 degrees), with the clearly planar ones, the ones
// only just planar and the ones just folded all present.
float GentleBowl(int x, int z) {
    float c = 0.001f + 0.0005f * static_cast<float>(z);
    return c * static_cast<float>(x * x);
}
float Ramp(int, int z) {
    return static_cast<float>(z * z) * 0.3f;
}
float Noise(int x, int z) {
    unsigned v = static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(z) * 19349663u;
    v ^= v >> 13;
    v *= 0x5bd1e995u;
    return static_cast<float>(v % 1000) / 100.0f - ((x / 3) % 2 ? 0 : 5.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Edges,
    ::testing::Values(
        FieldCase{"Hills", 33, 33, btVector3(1, 1, 1), Hills},
        FieldCase{"TerracesStretched", 17, 29, btVector3(2.5f, 0.8f, 0.75f), Terraces},
        FieldCase{"NoiseFineCells", 40, 21, btVector3(0.3f, 3, 0.45f), Noise},
        FieldCase{"GentleBowl", 33, 33, btVector3(1, 1, 1), GentleBowl, false},
        // Cells narrower than the distance at which corners count as one, the ground rising
        // across them: Bullet's own search decides.
        FieldCase{"NarrowCells", 12, 12, btVector3(0.00005f, 1, 10), Ramp, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
