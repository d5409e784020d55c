#include <epoxy/gl.h>

#include "SdlFixture.h"
#include "platform/backend/sdl/GlRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"

namespace {

using namespace eng;

struct SceneDraw : SdlFixture {
    Camera* camera = nullptr;
    MeshPtr box = MeshFactory::Box();
    void SetUp() override {
        SdlFixture::SetUp();
        if (IsSkipped()) return;
        GameObject* cam = scene().CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        cam->transform().SetPosition({0, 0, -5});
    }
    MaterialPtr Material(const char* shader, Color c) {
        auto m = std::make_shared<eng::Material>(shader);
        m->color = c;
        return m;
    }
    GameObject* Box(MaterialPtr m, Vec3 at) {
        GameObject* go = scene().CreateObject("box");
        go->AddComponent<MeshRenderer>(box, std::move(m));
        go->transform().SetPosition(at);
        return go;
    }
};

TEST_F(SceneDraw, BackgroundWhereNothingIsAndTheBoxWhereItIs) {
    const Color background{0.1f, 0.2f, 0.3f, 1};
    const Color unlitRed{0.8f, 0.1f, 0.1f, 1};
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = background;
    Box(Material("Unlit/Color", unlitRed), {0, 0, 0});
    Png png = Shoot();
    ASSERT_GT(png.width, 0);
    EXPECT_TRUE(Near(png.At(png.width / 2, png.height / 2), unlitRed));
    EXPECT_TRUE(Near(png.At(2, 2), background));
    EXPECT_EQ(runner->renderer().batches(), 1);
}

// A game run without a screenshot draws straight into the window (a copy less a frame); no
// frame is kept then, so a screenshot is refused until frames are kept again.
TEST_F(SceneDraw, StraightToTheWindowKeepsNoFrameUntilSwitchedBack) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    const Color green{0.1f, 0.8f, 0.1f, 1};
    Box(Material("Unlit/Color", green), {0, 0, 0});
    runner->renderer().SetDrawToWindow(true);
    runner->RunFrame();
    EXPECT_EQ(runner->renderer().batches(), 1);
    EXPECT_GT(runner->renderer().triangles(), 0);
    std::string error;
    EXPECT_FALSE(
        runner->SaveScreenshot(std::filesystem::temp_directory_path() / "none.png", &error));
    EXPECT_NE(error.find("straight to the window"), std::string::npos) << error;
    runner->renderer().SetDrawToWindow(false);
    Png png = Shoot();
    ASSERT_GT(png.width, 0);
    EXPECT_TRUE(Near(png.At(png.width / 2, png.height / 2), green));
}

// Straight into the window the 3D view uses the window's own depth buffer: a far box drawn
// after a near one stays behind it, at the lowest quality (full size) as at the highest.
TEST_F(SceneDraw, StraightToTheWindowTheNearBoxHidesTheFarOne) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    const Color red{0.8f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.1f, 1};
    Box(Material("Unlit/Color", red), {0, 0, 0});
    Box(Material("Unlit/Color", green), {0, 0, 2})->transform().SetLocalScale({3, 3, 1});
    runner->renderer().SetDrawToWindow(true);
    for (int level : {0, 6}) {
        QualitySettings::SetQualityLevel(level);
        app->Step();  // draws into the window's back buffer; nothing is swapped yet
        unsigned char px[4] = {};
        glReadBuffer(GL_BACK);
        glReadPixels(80, 60, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        EXPECT_TRUE(Near({px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1}, red))
            << "level " << level << ": " << int(px[0]) << "," << int(px[1]) << "," << int(px[2]);
    }
}

TEST_F(SceneDraw, LitBoxUnderTheSkyAndBatchesShareOneDrawCall) {
    GameObject* sun = scene().CreateObject("sun");
    sun->AddComponent<Light>()->shadows = LightShadows::Hard;
    sun->transform().SetRotation(Quat::Euler(30, 20, 0));
    MaterialPtr red = Material("Standard", {0.9f, 0.1f, 0.1f, 1});
    for (int i = 0; i < 3; ++i) Box(red, {-2.0f + 2.0f * i, 0, 0});
    Png png = Shoot();
    ASSERT_GT(png.width, 0);
    Color box = png.At(png.width / 2, png.height / 2);
    Color sky = png.At(png.width / 2, 1);
    EXPECT_GT(box.r, 2 * box.g);  // the red box, lit
    EXPECT_GT(box.r, 0.3f);
    EXPECT_GT(sky.b, sky.r);                     // the sky gradient, not black
    EXPECT_EQ(runner->renderer().batches(), 1);  // three boxes, one mesh and material
}

// The lowest quality level lights meshes per vertex (a software rasteriser's pixels are the
// cost): on a flat face the sun and the sky light come out as they do per pixel.
TEST_F(SceneDraw, TheLowestLevelLightsPerVertexAndAFlatFaceLooksTheSame) {
    GameObject* sun = scene().CreateObject("sun");
    sun->AddComponent<Light>();
    sun->transform().SetRotation(Quat::Euler(30, 20, 0));
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    Box(Material("Diffuse", {0.9f, 0.3f, 0.1f, 1}), {0, 0, 0})
        ->transform()
        .SetRotation(Quat::Euler(0, 25, 0));
    struct Case {
        int level;
        bool perPixel;
    } cases[] = {{2, true}, {0, false}};
    Color seen[2];
    for (int i = 0; i < 2; ++i) {
        QualitySettings::SetQualityLevel(cases[i].level);
        EXPECT_EQ(QualitySettings::current().perPixelLighting, cases[i].perPixel);
        Png png = Shoot();
        ASSERT_GT(png.width, 0);
        seen[i] = png.At(png.width / 2, png.height / 2);
    }
    EXPECT_GT(seen[1].r, 0.3f);  // lit, not the ambient alone
    EXPECT_GT(seen[1].r, 2 * seen[1].g);
    EXPECT_TRUE(Near(seen[0], seen[1], 3.0f / 255.0f))
        << seen[0].r << "," << seen[0].g << "," << seen[0].b << " vs " << seen[1].r << ","
        << seen[1].g << "," << seen[1].b;
}

TEST_F(SceneDraw, DepthTestOffShowsAnXrayMaterialThroughAWall) {
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    Box(Material("Unlit/Color", {0.2f, 0.2f, 0.2f, 1}), {0, 0, -1})
        ->transform()
        .SetLocalScale({3, 3, 0.2f});
    struct Case {
        float zTest;
        bool seen;
    } cases[] = {{4 /* LessEqual */, false}, {8 /* Always */, true}};
    GameObject* ghost = nullptr;
    for (const Case& c : cases) {
        if (ghost) ghost->SetActive(false);
        MaterialPtr xray = Material("Custom/XRay", {0, 1, 0, 1});
        xray->SetTransparent(true);
        xray->SetFloat("_ZTest", c.zTest);
        ghost = Box(xray, {0, 0, 1});
        Png png = Shoot();
        ASSERT_GT(png.width, 0);
        Color centre = png.At(png.width / 2, png.height / 2);
        EXPECT_EQ(centre.g > 0.3f, c.seen) << "ZTest " << c.zTest;
    }
}

}  // namespace
