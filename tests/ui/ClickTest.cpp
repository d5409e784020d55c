/*
 * Drives buttons with simulated pointer input and checks which listeners ran, counting clicks in
 * local variables that MakeButton() is given. The tests go from choosing the widget under the
 * pointer, through the press, move and release sequence, to listeners that change the button
 * during its own click and drags that a scroll view takes over. The last one clicks by widget name
 * and checks the error texts. Positions are in canvas pixels with y growing upwards.
 */
#include <functional>

#include "UiTestSupport.h"
#include "platform/core/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetQuery.h"

using namespace uitest;

namespace {

using Clicks = UiFixture;

TEST_F(Clicks, TheTopmostButtonTakesTheClick) {
    int under = 0, over = 0, otherCanvas = 0;
    MakeButton(canvas, "Under", At(100, 100, 200, 100), &under);
    MakeButton(canvas, "Over", At(150, 120, 200, 100), &over);  // later sibling: drawn on top
    // Under spans x 100 to 300 and y 100 to 200, Over x 150 to 350 and y 120 to 220. The point
    // (200, 150) lies in both, while (120, 110) lies in Under alone.
    Tap({200, 150});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Tap({120, 110});  // only the lower one is there
    EXPECT_EQ(under, 1);

    // A canvas created later but of a lower sorting order stays below; raised, it covers.
    GameObject* low = MakeCanvas("Low", -1);
    // Covers the whole canvas area, so the sorting order alone decides whether it or Over gets the
    // tap.
    MakeButton(low, "Hidden", At(0, 0, 1280, 720), &otherCanvas);
    Tap({200, 150});
    EXPECT_EQ(over, 2);
    EXPECT_EQ(otherCanvas, 0);
    low->GetComponent<Canvas>()->SetSortingOrder(1);
    Tap({200, 150});
    EXPECT_EQ(otherCanvas, 1);
    EXPECT_EQ(over, 2);
}

// Both buttons share one rectangle, so each tap hits either the cover or what is below it. A cover
// that cannot be clicked but still blocks swallows the tap, and neither count rises; only one that
// stops blocking lets the lower button have it.
TEST_F(Clicks, BlockedDisabledOrTransparentCoversDecideWhoIsClicked) {
    struct Case {
        const char* what;
        std::function<void(Button& over)> setup;
        int overClicks, underClicks;
    } cases[] = {
        {"plain cover", [](Button&) {}, 1, 0},
        {"cover not interactable", [](Button& b) { b.SetInteractable(false); }, 0, 0},
        {"cover's group not interactable",
         [](Button& b) { b.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }, 0,
         0},
        {"cover's group lets the pointer through",
         [](Button& b) { b.gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, 0,
         1},
        {"cover's image is no raycast target",
         [](Button& b) { b.GetComponent<Image>()->SetRaycastTarget(false); }, 0, 1},
        {"cover faded out but still blocking",
         [](Button& b) { b.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0); }, 1, 0},
        {"cover inactive", [](Button& b) { b.gameObject().SetActive(false); }, 0, 1},
        {"cover's button disabled", [](Button& b) { b.SetEnabled(false); }, 0, 0},
    };
    for (const Case& c : cases) {
        int under = 0, over = 0;
        GameObject* root = Widget(canvas, "root", RectSpec::Stretch());
        MakeButton(root, "Under", At(100, 100, 200, 100), &under);
        Button* cover = MakeButton(root, "Over", At(100, 100, 200, 100), &over);
        c.setup(*cover);
        Tap({150, 150});
        EXPECT_EQ(over, c.overClicks) << c.what;
        EXPECT_EQ(under, c.underClicks) << c.what;
        // Each case builds its own root; the old one is destroyed and a frame stepped so that its
        // buttons cannot take the next case's tap.
        Destroy(root);
        app.Step();
    }
}

TEST_F(Clicks, AClickNeedsPressAndReleaseOverTheSameButton) {
    int a = 0, b = 0;
    Button* first = MakeButton(canvas, "A", At(0, 0, 100, 100), &a);
    MakeButton(canvas, "B", At(200, 0, 100, 100), &b);

    Down({50, 50});
    EXPECT_EQ(first->currentSelectionState(), SelectionState::Pressed);
    Move({250, 50});  // slid onto B: A no longer looks pressed
    EXPECT_NE(first->currentSelectionState(), SelectionState::Pressed);
    Up({250, 50});
    // Neither button counts: A was pressed but not released on, and B was released on but never
    // pressed.
    EXPECT_EQ(a + b, 0);

    // Leaving the button does not cancel the press for good; what counts is where the pointer is
    // at release.
    Down({250, 50});
    Move({50, 50});
    Move({250, 50});  // back over B before release
    Up({250, 50});
    EXPECT_EQ(b, 1);

    Down({50, 50});
    Up({600, 600});  // released over nothing
    EXPECT_EQ(a, 0);
    EXPECT_EQ(first->currentSelectionState(), SelectionState::Normal);
}

TEST_F(Clicks, ListenersMayRemoveThemselvesOrDestroyTheButton) {
    int selfRemoving = 0, other = 0;
    Button* b = MakeButton(canvas, "B", At(0, 0, 100, 100));
    // Declared before the lambda, which captures it by reference and reads it only when the click
    // comes, after AddListener() has filled it in.
    ListenerId id;
    id = b->onClick.AddListener([&] {
        ++selfRemoving;
        b->onClick.RemoveListener(id);
        b->onClick.AddListener([&] { other += 100; });  // first heard on the next click
    });
    b->onClick.AddListener([&] { ++other; });
    Tap({50, 50});
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(other, 1);
    Tap({50, 50});
    EXPECT_EQ(selfRemoving, 1);
    // The second tap adds 1 from the plain listener and 100 from the one added during the first
    // tap: 1 + 1 + 100 = 102. The listener that removed itself stays silent.
    EXPECT_EQ(other, 102);

    // The button's object destroyed from its own click, then more listeners after it.
    Ref<Button> ref(b);
    // The second listener must still run although the first has destroyed the button's object.
    // After the tap b dangles, so only ref, which turns empty with the object, may be asked.
    int after = 0;
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([&] { Destroy(&ref->gameObject()); });
    b->onClick.AddListener([&] { ++after; });
    Tap({50, 50});
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(ref);
    Tap({50, 50});  // nothing left to hit
    EXPECT_EQ(after, 1);
}

TEST_F(Clicks, ADragTakenByAScrollViewCancelsTheButtonPress) {
    GameObject* view = Widget(canvas, "View", At(0, 0, 300, 300));
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    // The content is 900 high in a view of 300, which leaves 600 to scroll.
    GameObject* content = Widget(view, "Content", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 900}});
    scroll->SetContent(content->GetComponent<RectTransform>());
    scroll->SetHorizontal(false);
    // Without inertia the content stays where the drag left it, so the position can be checked
    // exactly.
    scroll->SetInertia(false);
    int clicks = 0;
    MakeButton(content, "Item", {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 100}}, &clicks);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top

    // The item fills the top 100 of the view, y 200 to 300, so the press lands on it. The drag
    // carries it along to y 350 to 450, still under the pointer at release; the click is missing
    // because the scroll view took the drag, not because the pointer left the button.
    Down({150, 250});
    Move({150, 300});
    Move({150, 400});  // 150 px up, past the drag threshold
    Up({150, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->GetComponent<RectTransform>()->anchoredPosition().y, 150, 1e-3f);
    // The position runs from 1 at the top to 0 at the bottom: 1 - 150 / 600 = 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);  // 150 of 600 scrolled

    // Back at the top the item lies under y 250 again, which the tap needs.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Tap({150, 250});  // a plain tap on the item still clicks it
    EXPECT_EQ(clicks, 1);
}

TEST_F(Clicks, ClickWidgetSaysWhyItCannotClick) {
    int clicks = 0;
    MakeButton(canvas, "Play", At(0, 0, 100, 100), &clicks);
    MakeButton(canvas, "Locked", At(200, 0, 100, 100))->SetInteractable(false);
    MakeButton(canvas, "Gone", At(400, 0, 100, 100))->gameObject().SetActive(false);
    MakeButton(canvas, "Behind", At(600, 0, 100, 100));
    // Spans x 550 to 850 and y 0 to 300, all of Behind, and is the later sibling. An Image alone
    // is enough to cover a button.
    Widget(canvas, "Popup", At(550, 0, 300, 300))->AddComponent<Image>();
    Widget(canvas, "Title", At(0, 500, 300, 50))->AddComponent<Text>("Hello");
    struct Case {
        const char* name;
        bool ok;
        const char* error;
    } cases[] = {
        {"Play", true, ""},
        {"Canvas/Play", true, ""},
        {"Nowhere", false, "no widget named 'Nowhere'"},
        {"Gone", false, "widget 'Gone' is not visible"},
        {"Locked", false, "widget 'Locked' is not interactable"},
        {"Title", false, "widget 'Title' is a Text, not a button or toggle"},
        {"Behind", false, "widget 'Behind' is covered by 'Canvas/Popup'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ClickWidget(app, c.name, &error), c.ok) << c.name;
        // On success the error string must stay empty.
        EXPECT_EQ(error, c.error) << c.name;
    }
    // One click for each of the two successful rows; the refused ones must not reach any listener
    // of Play.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(WidgetText(*FindVisibleWidget(app, "Title")), "Hello");
}

}  // namespace
