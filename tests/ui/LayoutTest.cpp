/*
 * Checks layout arithmetic against rectangles worked out by hand, in screen pixels with the origin
 * at the bottom left. Widget placements go through CanvasLayout, which applies anchors, pivots,
 * parent scale and the canvas scaler. The last test calls ResolveLocalRect on a bare placement,
 * with no widget or canvas involved.
 */
#include <optional>

#include "UiTestSupport.h"
#include "platform/ui/CanvasScaler.h"

using namespace uitest;

namespace {

// The tolerance leaves room for scales such as 1920 / 1080, whose results are not exact in a
// float.
void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

using Layout = UiFixture;

TEST_F(Layout, AnchorsPivotAndScalerPlaceWidgetsAtEachResolution) {
    using Mode = CanvasScaler::ScaleMode;
    struct Case {
        const char* what;
        int screenW, screenH;
        // No value means the canvas runs without an enabled scaler, at scale 1.
        std::optional<CanvasScaler::Settings> scaler;
        RectSpec placed;
        Rect want;
    };
    auto withScreen = [](float refW, float refH, float match) {
        CanvasScaler::Settings s;
        s.mode = Mode::ScaleWithScreenSize;
        s.referenceResolution = {refW, refH};
        s.matchWidthOrHeight = match;
        return s;
    };
    // With the anchors on opposite corners the last pair is added to the parent's size: 1280 - 20
    // = 1260 and 720 - 40 = 680, leaving 10 at each side and 20 above and below.
    RectSpec insets{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}};
    // On a 1080 x 1920 screen with a 1920 x 1080 reference, the width gives scale 0.5625 and the
    // height 1.7778. Half way between is their geometric mean, exactly 1, so this stays 200 x 100;
    // a plain average would give about 1.17.
    RectSpec centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};
    const Case cases[] = {
        {"stretch with insets", 1280, 720, std::nullopt, insets, {10, 20, 1260, 680}},
        {"stretch with insets, scale 2",
         2560,
         1440,
         withScreen(1280, 720, 0),
         insets,
         {20, 40, 2520, 1360}},
        {"top-right corner, pivot at the corner",
         1280,
         720,
         withScreen(1920, 1080, 0),
         {{1, 1}, {1, 1}, {1, 1}, {-30, -30}, {150, 60}},
         {1160, 660, 100, 40}},
        {"bottom-left anchor, centre pivot",
         1280,
         720,
         std::nullopt,
         {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {80, 40}},
         {60, 30, 80, 40}},
        {"bottom edge stretched across",
         1920,
         1080,
         std::nullopt,
         {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-100, 50}},
         {50, 10, 1820, 50}},
        {"portrait, match width",
         1080,
         1920,
         withScreen(1920, 1080, 0),
         centred,
         {483.75f, 931.875f, 112.5f, 56.25f}},
        {"portrait, match height",
         1080,
         1920,
         withScreen(1920, 1080, 1),
         centred,
         {540 - 177.7778f, 960 - 88.8889f, 355.5556f, 177.7778f}},
        {"portrait, match half way",
         1080,
         1920,
         withScreen(1920, 1080, 0.5f),
         centred,
         {440, 910, 200, 100}},
    };
    GameObject* widget = Widget(canvas, "w", {});
    for (const Case& c : cases) {
        Screen::SetResolution(c.screenW, c.screenH);
        // The scaler of an earlier case stays on the canvas. It is switched off first, or a case
        // without one would still be scaled.
        if (auto* old = canvas->GetComponent<CanvasScaler>()) old->SetEnabled(false);
        if (c.scaler) {
            auto* s = canvas->GetComponent<CanvasScaler>();
            // Added once, then reused and switched on again by later cases.
            if (!s) s = canvas->AddComponent<CanvasScaler>();
            s->SetEnabled(true);
            s->SetSettings(*c.scaler);
        }
        widget->GetComponent<RectTransform>()->SetSpec(c.placed);
        std::optional<LayoutNode> n = CanvasLayout::Resolve(*widget);
        ASSERT_TRUE(n) << c.what;
        ExpectRect(n->rect, c.want, c.what);
    }
}

TEST_F(Layout, ChildrenFollowTheirParentsRectAndScale) {
    GameObject* panel = Widget(canvas, "panel", At(100, 100, 400, 200));
    // Anchored to the panel's top-left: x is 100 + 10, and y is the top edge 300, less 10, less
    // the height 20, giving 270.
    GameObject* child = Widget(panel, "child", {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}});
    ExpectRect(CanvasLayout::Resolve(*child)->rect, {110, 270, 50, 20},
               "under the panel's top-left");

    // Scaling the panel about its pivot (its bottom-left corner) scales what is inside it.
    panel->transform().SetLocalScale({2, 2, 1});
    // The panel's top is now at 100 + 400 = 500. The child's offset and size double too, so y is
    // 500 - 20 - 40 = 440.
    ExpectRect(CanvasLayout::Resolve(*child)->rect, {120, 440, 100, 40}, "panel scaled 2x");

    // An object without a RectTransform fills its parent.
    GameObject* plain = scene->CreateObject("plain", &panel->transform());
    ExpectRect(CanvasLayout::Resolve(*plain)->rect, {100, 100, 800, 400}, "plain child");

    // The same placement comes out of the draw-order pass, parents before children.
    std::vector<LayoutNode> nodes = CanvasLayout::Build(app);
    // The canvas itself is the first node, followed by the panel, the child and the plain object.
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[1].object.Get(), panel);
    EXPECT_EQ(nodes[2].object.Get(), child);
    ExpectRect(nodes[2].rect, {120, 440, 100, 40}, "built");
}

TEST_F(Layout, OffsetsMoveOneCornerAndKeepTheOther) {
    RectSpec s = At(10, 20, 100, 50);
    // An off-centre pivot makes the offset change both size and position, so an error in either
    // shows.
    s.pivot = {0.25f, 0.75f};
    Rect before = ResolveLocalRect(s, {0, 0, 1000, 1000}).rect;
    // The rect is measured from the pivot, so the corner needs the pivot's position added: x is 10
    // + 75 = 85 and y is 20 + 12.5 = 32.5.
    Vec2 maxBefore = ResolveLocalRect(s, {0, 0, 1000, 1000}).pivotPosition + before.max();
    s.SetOffsetMin(s.offsetMin() - Vec2{5, 5});
    LocalRect after = ResolveLocalRect(s, {0, 0, 1000, 1000});
    EXPECT_EQ(after.rect.size(), Vec2(105, 55));
    Vec2 maxAfter = after.pivotPosition + after.rect.max();
    EXPECT_NEAR(maxAfter.x, maxBefore.x, 1e-4f);
    EXPECT_NEAR(maxAfter.y, maxBefore.y, 1e-4f);
}

}  // namespace
