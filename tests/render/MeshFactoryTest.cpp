/*
 * Checks the generated meshes for valid data, expected size and triangles that face the right way.
 * Shapes() builds a table with one mesh per factory function and its expected bounds, and the
 * parameterised test walks every triangle of each. The two tests at the end cover what the table
 * does not: separate ids for meshes and copies, and how Combine handles colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Application.h"
#include "platform/render/MeshFactory.h"

using namespace eng;

namespace {
struct ShapeCase {
    const char* name;
    MeshPtr mesh;
    Vec3 size;    // expected bounds size
    bool convex;  // normals must point away from the centre
};

// gtest builds this table while it registers the tests, before a fixture and its Application
// exist, so the factories have to work without one. A height of 0 marks ground shapes, whose
// bounds are not compared.
std::vector<ShapeCase> Shapes() {
    auto hill = [](float x, float z) { return std::sin(x * 0.5f) + std::cos(z * 0.3f); };
    std::vector<Vec2> ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};  // concave L
    // The first box is lifted to y 1.5 to 2.5 and the mirrored one spans -0.5 to 0.5, so together
    // they are 3 high. Mirroring reverses the winding, which Combine has to turn back or the
    // facing check fails.
    Mat4 moved = Mat4::TRS({0, 2, 0}, Quat::Euler(0, 90, 0), {1, 1, 1});
    Mat4 mirrored = Mat4::TRS({0, 0, 0}, Quat::Identity(), {-1, 1, 1});
    return {
        {"box", MeshFactory::Box({2, 3, 4}), {2, 3, 4}, true},
        {"sphere", MeshFactory::Sphere(1.5f, 12, 8), {3, 3, 3}, true},
        {"capsule", MeshFactory::Capsule(0.5f, 3, 12, 4), {1, 3, 1}, true},
        {"cylinder", MeshFactory::Cylinder(1, 2, 12), {2, 2, 2}, true},
        {"cone", MeshFactory::Cone(1, 2, 12), {2, 2, 2}, true},
        {"plane", MeshFactory::Plane(4, 6, 2, 3), {4, 0, 6}, false},
        {"terrain", MeshFactory::Terrain(10, 10, 8, 8, hill), {10, 0, 10}, false},
        {"extruded_concave", MeshFactory::Extrude(ell, 2), {4, 2, 3}, false},
        {"combined_mirrored",
         MeshFactory::Combine({{MeshFactory::Box(), moved, Color{1, 0, 0}},
                               {MeshFactory::Box(), mirrored, std::nullopt}}),
         {1, 3, 1},
         false},
    };
}

class Shape : public ::testing::TestWithParam<ShapeCase> {
  protected:
    Application app;
};

struct MeshFixture : ::testing::Test {
    Application app;
};
}  // namespace

TEST_P(Shape, IsWellFormedAndFacesOutwards) {
    const ShapeCase& c = GetParam();
    const Mesh& m = *c.mesh;
    ASSERT_TRUE(m.IsValid()) << c.name;
    ASSERT_GT(m.triangleCount(), 0) << c.name;
    if (c.size.y > 0) {  // flat shapes: the height comes from the data
        EXPECT_NEAR(m.bounds().size().x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(m.bounds().size().y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(m.bounds().size().z, c.size.z, 1e-3f) << c.name;
    }
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        uint32_t a = m.indices[i], b = m.indices[i + 1], cc = m.indices[i + 2];
        // The cross product follows the winding and is zero for a triangle without area, so the
        // strict comparisons below refuse those as well.
        Vec3 face = Cross(m.vertices[b] - m.vertices[a], m.vertices[cc] - m.vertices[a]);
        Vec3 n = m.normals[a] + m.normals[b] + m.normals[cc];
        // Winding and normals agree, so back-face culling keeps the visible side.
        ASSERT_GT(Dot(face, n), 0) << c.name << " triangle " << i / 3;
        // On a convex shape each face points away from the centre. The L-shape is left out because
        // walls in its notch may face the centre and still be right.
        if (c.convex) {
            Vec3 mid = (m.vertices[a] + m.vertices[b] + m.vertices[cc]) / 3 - m.bounds().center;
            ASSERT_GT(Dot(face, mid), 0) << c.name << " triangle " << i / 3;
        }
        if (!c.convex && c.size.y == 0) {
            ASSERT_GT(face.y, 0) << c.name;  // ground faces up
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Shape, ::testing::ValuesIn(Shapes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeshFixture, CopiesAndFactoryCallsGetTheirOwnIds) {
    MeshPtr a = MeshFactory::Box(), b = MeshFactory::Box();
    Mesh copy(*a);
    EXPECT_NE(a->id(), b->id());
    EXPECT_NE(copy.id(), a->id());
    EXPECT_EQ(copy.vertexCount(), a->vertexCount());
}

TEST_F(MeshFixture, CombineRecoloursPartsAndKeepsAllTriangles) {
    MeshPtr box = MeshFactory::Box();
    MeshPtr both = MeshFactory::Combine(
        {{box, Mat4::Identity(), Color{0, 0, 1}}, {box, Mat4::Translate({3, 0, 0}), std::nullopt}});
    EXPECT_EQ(both->triangleCount(), 2 * box->triangleCount());
    // Vertices keep the order of the parts: the first is from the recoloured box, the last from
    // the one without a colour, which keeps its white.
    EXPECT_EQ(both->colors.front(), (Color{0, 0, 1}));
    EXPECT_EQ(both->colors.back(), Color::White());
    // The unit boxes span -0.5 to 0.5 and 2.5 to 3.5, so 4 from end to end.
    EXPECT_NEAR(both->bounds().size().x, 4, 1e-4f);
}
