#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "platform/render/MeshLod.h"
#include "platform/render/QualitySettings.h"

using namespace eng;

// Round shapes of many triangles shrink to at most half of them, stay inside their box and
// keep it nearly whole (within a grid cell on each side), with unit normals; shapes of few
// triangles are drawn as they are.
TEST(MeshLod, RoundShapesShrinkInsideTheirBoxAndSmallOnesStayAsTheyAre) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        bool simplified;
    };
    // A car of boxes and wheels combined into one mesh is several parts, which a grid would
    // merge across one another: it keeps its full mesh.
    auto at = [](Vec3 p, Vec3 euler = {}) {
        return Mat4::TRS(p, Quat::Euler(euler.x, euler.y, euler.z), Vec3::One());
    };
    std::vector<MeshPart> carParts{{MeshFactory::Box({2, 0.8f, 4.5f}), at({0, 0.6f, 0}), {}},
                                   {MeshFactory::Box({1.8f, 0.6f, 2.2f}), at({0, 1.3f, -0.3f}), {}},
                                   {MeshFactory::Box({2.1f, 0.1f, 0.2f}), at({0, 0.3f, 2.3f}), {}}};
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.4f, 1.4f})
            carParts.push_back(
                {MeshFactory::Cylinder(0.35f, 0.3f, 12), at({x, 0.35f, z}, {0, 0, 90}), {}});
    const Case cases[] = {
        {"car", MeshFactory::Combine(carParts), false},
        {"sphere 12x8", MeshFactory::Sphere(0.35f, 12, 8), true},
        {"sphere 16x12", MeshFactory::Sphere(1.0f, 16, 12), true},
        {"capsule", MeshFactory::Capsule(0.4f, 1.8f, 12, 4), true},
        {"cylinder 16", MeshFactory::Cylinder(0.3f, 2.0f, 16), true},
        {"box", MeshFactory::Box({1, 2, 3}), false},
        {"cone 8", MeshFactory::Cone(0.2f, 0.5f, 8), false},
        {"plane 2x2", MeshFactory::Plane(4, 4, 2, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshPtr coarse = MeshLod::Simplify(*c.mesh);
        ASSERT_EQ(coarse != nullptr, c.simplified);
        if (!coarse) continue;
        EXPECT_TRUE(coarse->IsValid());
        EXPECT_GT(coarse->triangleCount(), 0);
        EXPECT_LE(coarse->triangleCount() * 2, c.mesh->triangleCount());
        const Bounds a = c.mesh->bounds(), b = coarse->bounds();
        auto at = [](Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
        const Vec3 cell = a.extents * (2.0f / MeshLod::kCells);
        for (int axis = 0; axis < 3; ++axis) {
            const float lo = at(a.center - a.extents, axis), hi = at(a.center + a.extents, axis);
            const float coarseLo = at(b.center - b.extents, axis);
            const float coarseHi = at(b.center + b.extents, axis);
            EXPECT_GE(coarseLo, lo - 1e-4f) << axis;
            EXPECT_LE(coarseHi, hi + 1e-4f) << axis;
            EXPECT_LE(coarseLo, lo + at(cell, axis)) << axis;
            EXPECT_GE(coarseHi, hi - at(cell, axis)) << axis;
        }
        for (const Vec3& n : coarse->normals) EXPECT_NEAR(n.Length(), 1.0f, 1e-3f);
    }
}

// A cylinder's flat caps keep normals straight up and down: vertices merge only with ones
// that face the same way.
TEST(MeshLod, FlatFacesKeepTheirNormals) {
    MeshPtr coarse = MeshLod::Simplify(*MeshFactory::Cylinder(0.5f, 2.0f, 16));
    ASSERT_NE(coarse, nullptr);
    int up = 0, down = 0;
    for (const Vec3& n : coarse->normals) {
        up += n.y > 0.999f;
        down += n.y < -0.999f;
    }
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
}

// At the low levels a model far off draws the coarse copy of its mesh, shared by every far
// instance (one batch), while a near one keeps the full mesh; the higher levels always draw
// the full mesh.
TEST_F(RenderFixture, FarModelsDrawCoarseMeshesOnlyAtTheLowLevels) {
    MeshPtr ball = MeshFactory::Sphere(0.5f, 16, 12);
    auto place = [&](Vec3 at) {
        GameObject* go = scene->CreateObject("ball");
        go->transform().SetPosition(at);
        go->AddComponent<MeshRenderer>(ball, opaque);
    };
    camera->farClipPlane = 500;
    place({0, 0, 3});
    place({-2, 0, 90});
    place({2, 0, 95});
    for (int level : {0, 1, 3, 6}) {
        SCOPED_TRACE(level);
        QualitySettings::SetQualityLevel(level);
        app.Step();
        const CameraView& v = View();
        const bool low = QualitySettings::current().coarseMeshPixels > 0;
        EXPECT_EQ(low, level <= 1);
        ASSERT_EQ(v.opaque.size(), low ? 2u : 1u);
        EXPECT_EQ(v.opaque[0].mesh, ball);  // the near one, first
        EXPECT_EQ(v.opaque[0].instances.size(), low ? 1u : 3u);
        if (!low) continue;
        EXPECT_EQ(v.opaque[1].instances.size(), 2u);
        EXPECT_LE(v.opaque[1].mesh->triangleCount() * 2, ball->triangleCount());
    }
}
