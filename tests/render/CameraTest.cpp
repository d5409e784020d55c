#include <gtest/gtest.h>

#include <cmath>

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

// What covers only a few pixels (a pebble far off, a leaf on a small map) is left out at the
// low levels, on perspective and orthographic cameras alike; what is bigger stays.
TEST_F(RenderFixture, LowQualityLeavesOutWhatCoversOnlyAFewPixels) {
    const float focal = static_cast<float>(camera->pixelHeight()) / (2 * std::tan(30 * kDeg2Rad));
    // A box's screen size is its diagonal (sqrt 3 x its side) over the distance.
    auto sideFor = [&](float pixels, float distance) {
        return pixels * distance / focal / std::sqrt(3.0f);
    };
    MeshRenderer* pebble = Box({0, 0, 90});
    pebble->transform().SetLocalScale(Vec3::One() * sideFor(1.5f, 90));
    MeshRenderer* rock = Box({0, 3, 90});
    rock->transform().SetLocalScale(Vec3::One() * sideFor(8, 90));
    for (int level : {6, 2, 0}) {
        QualitySettings::SetQualityLevel(level);
        app.Step();
        EXPECT_EQ(pebble->isVisible(), level == 6) << level;
        EXPECT_EQ(pebble->IsVisibleFrom(*camera), level == 6) << level;
        EXPECT_TRUE(rock->isVisible()) << level;
    }
    // Straight down on a map 400 m across, the rock is under 4 pixels of the camera's height.
    camera->orthographic = true;
    camera->orthographicSize = 200;
    camera->transform().SetPositionAndRotation({0, 50, 90}, Quat::Euler(90, 0, 0));
    const float rockPixels =
        sideFor(8, 90) * std::sqrt(3.0f) * static_cast<float>(camera->pixelHeight()) / 400;
    ASSERT_LT(rockPixels, 4);
    app.Step();
    EXPECT_EQ(rock->isVisible(), rockPixels >= QualitySettings::current().minPixelSize);
    QualitySettings::SetQualityLevel(6);
    app.Step();
    EXPECT_TRUE(rock->isVisible());
}

// A camera that renders into a texture (a minimap) is collected every few frames at the low
// levels, every frame at the high ones; the screen's camera always.
TEST_F(RenderFixture, TextureCamerasSkipFramesAtLowQuality) {
    Box({0, 0, 10});
    GameObject* mapObject = scene->CreateObject("MapCamera");
    auto* map = mapObject->AddComponent<Camera>();
    map->targetTexture = "map";
    map->depth = -5;
    for (int level : {0, 6}) {
        QualitySettings::SetQualityLevel(level);
        int mapViews = 0, screenViews = 0;
        const int frames = 12;
        for (int i = 0; i < frames; ++i) {
            app.Step();
            for (const CameraView& v : RenderWorld::Of(app).frame().views)
                (v.targetTexture == "map" ? mapViews : screenViews) += 1;
        }
        EXPECT_EQ(screenViews, frames) << level;
        EXPECT_EQ(mapViews, frames / QualitySettings::current().textureCameraInterval) << level;
    }
    EXPECT_GT(QualitySettings::DefaultLevels()[0].textureCameraInterval, 1);
}

// A later camera that clears the whole screen hides the screen views before it: they are
// marked covered (not drawn) but still decide what is visible; a part-screen camera, one
// that only clears depth and a texture camera cover nothing.
TEST_F(RenderFixture, AFullScreenCameraOnTopCoversTheViewsBelowIt) {
    MeshRenderer* r = Box({0, 0, 10});
    GameObject* topObject = scene->CreateObject("Top");
    auto* top = topObject->AddComponent<Camera>();
    top->depth = 5;
    top->transform().SetPosition({0, 0, 500});  // sees nothing of the box
    struct Case {
        CameraClearFlags clear;
        Vec4 rect;
        bool covers;
    } cases[] = {{CameraClearFlags::Skybox, {0, 0, 1, 1}, true},
                 {CameraClearFlags::SolidColor, {0, 0, 1, 1}, true},
                 {CameraClearFlags::Depth, {0, 0, 1, 1}, false},
                 {CameraClearFlags::SolidColor, {0.5f, 0, 0.5f, 1}, false}};
    for (const Case& c : cases) {
        top->clearFlags = c.clear;
        top->rect = c.rect;
        app.Step();
        const RenderFrame& f = RenderWorld::Of(app).frame();
        ASSERT_EQ(f.views.size(), 2u);
        EXPECT_EQ(f.views[0].covered, c.covers) << static_cast<int>(c.clear);
        EXPECT_FALSE(f.views[1].covered);
        EXPECT_TRUE(r->isVisible()) << "seen by the covered camera all the same";
    }
    top->targetTexture = "map";  // into a texture: the screen's view is not covered
    top->clearFlags = CameraClearFlags::SolidColor;
    top->rect = {0, 0, 1, 1};
    app.Step();
    for (const CameraView& v : RenderWorld::Of(app).frame().views) EXPECT_FALSE(v.covered);
}
