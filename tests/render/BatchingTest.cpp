/*
 * Checks how visible renderers are grouped into batches and in which order those draw. Each test
 * puts boxes or a small model in front of the fixture's camera, calls app.Step() to collect a
 * frame, and reads the result through View(). Renderers with the same mesh and material share an
 * opaque batch, one instance each. Opaque batches go near to far, transparent ones far to near.
 * Scene changes show in View() only after another Step().
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/SkinnedMeshRenderer.h"

using namespace eng;

namespace {
// Returns a new material on each call, so panes that should share one must reuse the pointer.
MaterialPtr Transparent() {
    auto m = std::make_shared<Material>("Legacy Shaders/Transparent/Diffuse");
    m->color = {1, 1, 1, 0.5f};
    return m;
}
}  // namespace

TEST_F(RenderFixture, SameMeshAndMaterialDrawAsOneBatch) {
    for (int i = 0; i < 5; ++i) Box({static_cast<float>(i) - 2, 0, 10});
    auto red = std::make_shared<Material>("Standard");
    Box({0, 2, 12}, red);
    // The override belongs to this renderer, not to the material, so the other red box stays white
    // and both still fit one batch.
    Box({0, -2, 12}, red)->SetColorOverride({0, 1, 0});
    app.Step();
    const CameraView& v = View();
    ASSERT_EQ(v.opaque.size(), 2u);
    EXPECT_TRUE(v.transparent.empty());
    EXPECT_EQ(v.drawCalls(), 2);
    EXPECT_EQ(v.opaque[0].instances.size(), 5u);  // nearer batch first
    EXPECT_EQ(v.opaque[0].material.get(), opaque.get());
    ASSERT_EQ(v.opaque[1].instances.size(), 2u);
    // The colour override rides on the instance and keeps the batch whole.
    EXPECT_EQ(v.opaque[1].instances[0].color, Color::White());
    EXPECT_EQ(v.opaque[1].instances[1].color, (Color{0, 1, 0}));
}

TEST_F(RenderFixture, TransparentDrawsAfterOpaqueBackToFront) {
    // The far box is made first, and both use the fixture's opaque material, so they end up as two
    // instances of one batch.
    Box({0, 0, 30});  // opaque, far
    Box({0, 0, 5});   // opaque, near: same batch
    MaterialPtr glass = Transparent();
    Box({0, 0, 10}, glass, "near glass");
    Box({0, 0, 20}, glass, "far glass");
    Box({1, 0, 15}, Transparent(), "other glass");
    app.Step();
    const CameraView& v = View();
    ASSERT_EQ(v.opaque.size(), 1u);
    EXPECT_EQ(v.opaque[0].instances.size(), 2u);
    // Between the two panes of one material sits another: three batches, far to near.
    ASSERT_EQ(v.transparent.size(), 3u);
    EXPECT_FLOAT_EQ(v.transparent[0].depth, 20);
    EXPECT_FLOAT_EQ(v.transparent[1].depth, 15);
    EXPECT_FLOAT_EQ(v.transparent[2].depth, 10);
    EXPECT_TRUE(v.transparent[0].transparent);
    // One opaque batch plus three transparent ones. Merging the two panes of the same glass would
    // save a call but draw the pane at 15 out of order.
    EXPECT_EQ(v.drawCalls(), 4);
}

TEST_F(RenderFixture, OpaqueBatchesSortFrontToBack) {
    // Three separate materials keep the boxes from merging, and they are made out of depth order
    // so that only sorting can pass.
    Box({0, 0, 40}, std::make_shared<Material>(), "far");
    Box({0, 0, 8}, std::make_shared<Material>(), "near");
    Box({0, 0, 20}, std::make_shared<Material>(), "middle");
    app.Step();
    const CameraView& v = View();
    ASSERT_EQ(v.opaque.size(), 3u);
    EXPECT_LT(v.opaque[0].depth, v.opaque[1].depth);
    EXPECT_LT(v.opaque[1].depth, v.opaque[2].depth);
}

TEST_F(RenderFixture, MaterialInstanceIsCopyOnWrite) {
    MeshRenderer* a = Box({-1, 0, 10});
    MeshRenderer* b = Box({1, 0, 10});
    // The first material() call gives this renderer its own copy and puts it in place of the
    // shared one; later calls return that same copy.
    a->material().color = {1, 0, 0};
    EXPECT_EQ(opaque->color, Color::White());  // the shared one is untouched
    EXPECT_EQ(b->sharedMaterial(), opaque);
    EXPECT_NE(a->sharedMaterial(), opaque);
    EXPECT_EQ(&a->material(), a->sharedMaterial().get());  // one copy, made once
    app.Step();
    EXPECT_EQ(View().opaque.size(), 2u);  // the copy draws apart

    opaque->mainTextureOffset = {0, 0.5f};  // editing the shared one reaches its users
    EXPECT_EQ(b->sharedMaterial()->mainTextureOffset, (Vec2{0, 0.5f}));
    // The copy was made before this edit, so it keeps its old offset.
    EXPECT_EQ(a->material().mainTextureOffset, (Vec2{0, 0}));
}

TEST_F(RenderFixture, ModelPartsFollowTheirBones) {
    GameObject* root = scene->CreateObject("model");
    root->transform().SetPosition({0, 0, 10});
    ModelBuilder mb(*root, opaque);
    Transform& body = mb.Bone("Body");
    Transform& leg = mb.Bone("Leg", &body, {0, -1, 0});
    // Both parts use the same box and material, hence one batch with two instances in the order
    // they were added: body 0, leg 1.
    mb.Part(body, box).Part(leg, box, {0, -0.5f, 0});
    app.Step();
    ASSERT_EQ(View().opaque.size(), 1u);
    ASSERT_EQ(View().opaque[0].instances.size(), 2u);
    EXPECT_TRUE(mb.renderer().isVisible());
    EXPECT_EQ(root->transform().Find("Body/Leg"), &leg);

    leg.SetLocalPosition({0, -1, 50});  // the leg swings out of view; the model stays seen
    app.Step();
    const Mat4& world = View().opaque[0].instances[1].world;
    // Element 14 is the z translation: 10 from the root plus 50 from the leg. The part's own
    // offset only moves y.
    EXPECT_NEAR(world.m[14], 60.0f, 1e-4f);
    EXPECT_GT(mb.renderer().bounds().max().z, 59.0f);
}
