#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/QualitySettings.h"

using namespace eng;

struct VisibilityCase {
    const char* name;
    Vec3 position;
    Vec3 scale;
    bool visible;
};

class Visibility : public RenderFixture, public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(Visibility, FrustumDecidesWhatTheCameraSees) {
    const VisibilityCase& c = GetParam();
    MeshRenderer* r = Box(c.position);
    r->transform().SetLocalScale(c.scale);
    EXPECT_EQ(r->IsVisibleFrom(*camera), c.visible) << c.name;
    app.Step();
    EXPECT_EQ(r->isVisible(), c.visible) << c.name;
    EXPECT_EQ(View().visibleRenderers, c.visible ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Visibility,
    ::testing::Values(VisibilityCase{"in_front", {0, 0, 10}, {1, 1, 1}, true},
                      VisibilityCase{"behind", {0, 0, -10}, {1, 1, 1}, false},
                      VisibilityCase{"beside", {30, 0, 10}, {1, 1, 1}, false},
                      VisibilityCase{"above", {0, 20, 10}, {1, 1, 1}, false},
                      VisibilityCase{"beyond_far_plane", {0, 0, 150}, {1, 1, 1}, false},
                      VisibilityCase{
                          "closer_than_near_plane", {0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},
                      VisibilityCase{"reaching_in_from_the_side", {30, 0, 10}, {40, 1, 1}, true},
                      VisibilityCase{"around_the_camera", {0, 0, 0}, {5, 5, 5}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, CullingMaskAndDisabledRenderersHide) {
    MeshRenderer* onLayer = Box({0, 0, 10});
    onLayer->gameObject().SetLayer(5);
    MeshRenderer* disabled = Box({0, 1, 10});
    disabled->SetEnabled(false);
    camera->cullingMask = ~(1u << 5);
    app.Step();
    EXPECT_FALSE(onLayer->isVisible());
    EXPECT_FALSE(disabled->isVisible());
    EXPECT_FALSE(disabled->IsVisibleFrom(*camera));
    EXPECT_EQ(View().drawCalls(), 0);
}

TEST_F(RenderFixture, MainCameraIsTheHighestTaggedOne) {
    GameObject* other = scene->CreateObject("Overlay");
    other->AddComponent<Camera>()->depth = 5;  // higher, but not tagged
    GameObject* second = scene->CreateObject("Second Main");
    second->SetTag("MainCamera");
    Camera* higher = second->AddComponent<Camera>();
    higher->depth = 1;
    EXPECT_EQ(Camera::main(), higher);
    higher->SetEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(RenderFixture, ScreenAndWorldPointsRoundTrip) {
    camera->transform().SetPositionAndRotation({2, 3, -4}, Quat::Euler(10, 30, 0));
    const Vec3 world{4, 2, 12};
    Vec3 screen = camera->WorldToScreenPoint(world);
    Vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
    EXPECT_NEAR(back.z, world.z, 1e-3f);

    // A point straight ahead is in the middle of the screen; the ray through it goes there.
    Vec3 ahead = camera->transform().position() + camera->transform().forward() * 20;
    Vec3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, camera->pixelWidth() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.y, camera->pixelHeight() / 2.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 20, 1e-3f);
    Ray ray = camera->ScreenPointToRay(centre);
    EXPECT_NEAR(Dot(ray.direction, camera->transform().forward()), 1.0f, 1e-5f);
    EXPECT_LT(camera->WorldToViewportPoint({2, 3, -30}).z, 0);  // behind: negative depth
}

// Dressing with a cull distance drops out beyond it, sooner at lower quality levels (a
// smaller LOD bias); other renderers and orthographic views keep it.
TEST_F(RenderFixture, LowQualityDrawsDressingLessFar) {
    MeshRenderer* far = Box({0, 0, 90});
    far->cullDistance = 60;  // 120 m at Cinematic (bias 2), 18 m at Very Low (0.3)
    MeshRenderer* near = Box({0, 0, 10});
    near->cullDistance = 60;
    MeshRenderer* always = Box({0, 1, 90});
    for (int level : {6, 0}) {
        QualitySettings::SetQualityLevel(level);
        app.Step();
        EXPECT_EQ(far->isVisible(), level == 6) << level;
        EXPECT_TRUE(always->isVisible()) << level;
        EXPECT_TRUE(near->isVisible()) << level;
    }
    camera->orthographic = true;
    camera->orthographicSize = 50;
    app.Step();
    EXPECT_TRUE(far->isVisible());
}
