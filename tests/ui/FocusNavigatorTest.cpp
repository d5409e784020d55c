/*
 * Injects key presses into a headless UI and checks, by object name, which button the focus lands
 * on, what gets clicked and whether the focus frame is shown. The fixture builds on the shared
 * one, so the input module, the event system and the canvas exist before the grid and the
 * navigator. A test usually puts the focus on a known button, walks it with Press and reads it
 * back with Focused.
 */
#include "UiTestSupport.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"

using namespace uitest;

namespace {

// A 3 x 2 grid of buttons, 200 px apart, and a navigator.
struct Focus : UiFixture {
    FocusNavigator* nav = nullptr;
    int clicks[6] = {};
    Button* grid[6] = {};

    void SetUp() override {
        UiFixture::SetUp();
        // Rows run downwards while y grows upwards: B1 sits at (300, 400) and B4, one row later,
        // at (300, 200).
        for (int i = 0; i < 6; ++i)
            grid[i] = MakeButton(canvas, "B" + std::to_string(i),
                                 At(100.0f + 200.0f * (i % 3), 400.0f - 200.0f * (i / 3), 100, 100),
                                 &clicks[i]);
        nav = scene->CreateObject("Nav")->AddComponent<FocusNavigator>();
        app.Step();
    }
    // The press and the release each get their own frame, so a step sees one change of the key.
    void Press(Key k) {
        input->InjectKey(k, true);
        app.Step();
        input->InjectKey(k, false);
        app.Step();
    }
    std::string Focused() const {
        return nav->focused() ? nav->focused()->gameObject().name() : "none";
    }
};

TEST_F(Focus, ArrowsWalkTheGridReturnPressesAndTheFrameFollows) {
    EXPECT_FALSE(GameObject::Find("FocusFrameImage"));  // no frame before a key
    Press(Key::Right);                                  // the first key only shows the focus
    std::string first = Focused();
    ASSERT_NE(first, "none");
    // Which button the first key picks is left open above, so the walk needs a fixed start.
    nav->Focus(grid[0]);
    struct Step {
        Key key;
        const char* to;
    };
    // The third Right stays on B2: the focus does not wrap to B3 on the next row.
    const Step kSteps[] = {{Key::Right, "B1"}, {Key::Right, "B2"}, {Key::Right, "B2"},
                           {Key::Down, "B5"},  {Key::Left, "B4"},  {Key::Up, "B1"}};
    for (const Step& s : kSteps) {
        Press(s.key);
        EXPECT_EQ(Focused(), s.to) << KeyName(s.key);
    }
    Press(Key::Return);
    EXPECT_EQ(clicks[1], 1);
    GameObject* frame = GameObject::Find("FocusFrameImage");
    ASSERT_TRUE(frame);
    auto node = CanvasLayout::Resolve(*frame);
    ASSERT_TRUE(node);
    EXPECT_NEAR(node->rect.center().x, 350, 1);  // B1's centre
    EXPECT_NEAR(node->rect.center().y, 450, 1);
    // The grid ends at x = 600 and y = 500, so this tap meets no button.
    Tap({900, 650});  // a pointer hides the frame
    EXPECT_FALSE(GameObject::Find("FocusFrameImage"));
}

TEST_F(Focus, ADialogKeepsTheFocusAndEscapePressesItsTopmostBackButton) {
    // The image spans the whole canvas above the grid, which puts the six buttons out of a tap's
    // reach.
    GameObject* dim = Widget(canvas, "Dim", At(0, 0, 1280, 720));
    dim->AddComponent<Image>();
    int closed = 0, ok = 0;
    Button* close = MakeButton(dim, "Close", At(600, 300, 100, 100), &closed);
    close->gameObject().AddComponent<BackAction>();
    MakeButton(dim, "Ok", At(300, 300, 150, 150), &ok);
    app.Step();
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Ok");  // the largest control of what a tap can reach
    Press(Key::Right);
    EXPECT_EQ(Focused(), "Close");
    Press(Key::Left);
    EXPECT_EQ(Focused(), "Ok");
    Press(Key::Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ok, 0);
    // Neither the arrows nor Escape got through to the grid below.
    for (int c : clicks) EXPECT_EQ(c, 0);
}

TEST_F(Focus, AnItemScrolledOutOfSightIsReachedAndScrolledIntoView) {
    GameObject* view = Widget(canvas, "View", At(0, 0, 400, 150));
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetVertical(false);
    GameObject* content = Widget(view, "Content", At(0, 0, 2000, 150));
    scroll->SetContent(content->GetComponent<RectTransform>());
    for (int i = 0; i < 10; ++i)
        MakeButton(content, "Item" + std::to_string(i), At(200.0f * i + 50, 25, 100, 100));
    app.Step();
    nav->Focus(GameObject::Find("Item1")->GetComponent<Selectable>());
    // The view is 400 wide and the items are 200 apart, so only Item0 and Item1 show at first.
    // Four steps from Item1 end at Item5, which starts at x = 1050.
    for (int i = 0; i < 4; ++i) Press(Key::Right);
    EXPECT_EQ(Focused(), "Item5");
    auto node = CanvasLayout::Resolve(*GameObject::Find("Item5"));
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->rect.Overlaps(node->clip));  // now in sight
    // The content can scroll 2000 - 400 = 1600 units. Showing even the edge of Item5 takes 650 of
    // them, about 0.41, so 0.2 is a loose lower bound.
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.2f);
}

}  // namespace
