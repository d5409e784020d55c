#include "SdlFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace eng;

// A canvas designed for twice the test window's size, so everything is drawn at half scale.
struct UiDraw : SdlFixture {
    GameObject* canvas = nullptr;
    int width = 0, height = 0;
    void SetUp() override {
        SdlFixture::SetUp();
        if (IsSkipped()) return;
        window->DrawableSize(&width, &height);
        GameObject* cam = scene().CreateObject("cam");
        auto* c = cam->AddComponent<Camera>();
        c->clearFlags = CameraClearFlags::SolidColor;
        c->backgroundColor = Color::Black();
        canvas = scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        CanvasScaler::Settings s;
        s.mode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        s.referenceResolution = {width * 2.0f, height * 2.0f};
        canvas->AddComponent<CanvasScaler>()->SetSettings(s);
    }
    /// A widget whose bottom-left corner is at (x, y) canvas units from the canvas's.
    GameObject* Widget(const char* name, float x, float y, float w, float h) {
        GameObject* go = scene().CreateObject(name, &canvas->transform());
        go->AddComponent<RectTransform>(RectSpec{{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}});
        return go;
    }
    /// Pixel of the screenshot at (x, y) screen pixels from the bottom-left corner.
    static Color Pixel(const Png& png, float x, float y) {
        return png.At(static_cast<int>(x), png.height - 1 - static_cast<int>(y));
    }
};

TEST_F(UiDraw, ImagesLandWhereTheScaledLayoutPutsThemInTheirShape) {
    const Color orange{1, 0.5f, 0, 1};
    Widget("square", 20, 20, 80, 80)->AddComponent<Image>()->SetColor(orange);
    Widget("circle", 140, 20, 80, 80)->AddComponent<Image>("circle")->SetColor(orange);
    auto* bar = Widget("bar", 20, 140, 200, 40)->AddComponent<Image>();
    bar->SetColor(orange);
    bar->SetType(Image::Type::Filled);
    bar->SetFillAmount(0.25f);
    Png png = Shoot();
    ASSERT_GT(png.width, 0);
    struct Case {
        const char* what;
        float x, y;  // screen pixels: canvas units / 2
        bool orange;
    } cases[] = {
        {"square centre", 30, 30, true},        {"square corner", 11, 11, true},
        {"outside the square", 55, 30, false},  {"circle centre", 90, 30, true},
        {"circle's box corner", 72, 12, false}, {"filled quarter", 15, 80, true},
        {"unfilled rest", 80, 80, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Near(Pixel(png, c.x, c.y), orange, 0.05f), c.orange) << c.what;
}

TEST_F(UiDraw, TextUsesRealGlyphWidthsAndDrawsOnlyInsideItsRect) {
    auto* narrow = Widget("narrow", 10, 150, 300, 60)->AddComponent<Text>("iiiiiiii");
    auto* wide = Widget("wide", 10, 40, 300, 60)->AddComponent<Text>("WWWWWWWW");
    for (Text* t : {narrow, wide}) {
        t->SetFontSize(40);
        t->SetColor(Color::White());
    }
    Png png = Shoot();
    ASSERT_GT(png.width, 0);
    // Bright pixels only inside the two rectangles (5..155 x 20..50 and 75..105).
    int inside = 0, outside = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            if (png.At(x, y).r < 0.5f) continue;
            float sy = static_cast<float>(png.height - 1 - y);
            bool in = x >= 4 && x <= 156 && ((sy >= 19 && sy <= 51) || (sy >= 74 && sy <= 106));
            ++(in ? inside : outside);
        }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
    // The approximate metric gives every character the same width; real glyphs do not.
    auto width = [](Text* t) { return t->Layout({0, 0, 1000, 100}, 1).width; };
    EXPECT_LT(width(narrow) * 2, width(wide));
}

}  // namespace
