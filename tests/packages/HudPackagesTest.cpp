// On-screen joystick, vibration and toast.
#include <vector>

#include "../ui/UiTestSupport.h"
#include "platform/packages/OnScreenJoystick.h"
#include "platform/packages/SnapScrollList.h"
#include "platform/packages/Toast.h"
#include "platform/packages/Vibration.h"
#include "platform/ui/ScrollRect.h"

using namespace uitest;

namespace {

struct JoystickFixture : UiFixture {
    OnScreenJoystick* stick = nullptr;
    RectTransform* knob = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        // A 200 x 200 pad at (100, 100): centre (200, 200), full deflection at 100 units.
        GameObject* pad = Widget(canvas, "Pad", At(100, 100, 200, 200));
        pad->AddComponent<Image>();
        stick = pad->AddComponent<OnScreenJoystick>();
        GameObject* h =
            Widget(pad, "Knob", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {40, 40}});
        h->AddComponent<Image>()->SetRaycastTarget(false);
        knob = h->GetComponent<RectTransform>();
        stick->handle = knob;
    }
    Vec2 Axes() const { return {input->GetAxis("Horizontal"), input->GetAxis("Vertical")}; }
};

TEST_F(JoystickFixture, DragWritesTheAxesWithinTheRadiusAndReleaseZeroesThem) {
    struct Case {
        Vec2 drag;  // pointer position after the press at the centre
        Vec2 want;
    } cases[] = {
        {{250, 200}, {0.5f, 0}},   // half way right
        {{200, 120}, {0, -0.8f}},  // down
        {{500, 200}, {1, 0}},      // beyond the radius: clamped to full
        {{300, 300}, {0.7071f, 0.7071f}},
    };
    for (const Case& c : cases) {
        Down({200, 200});
        Move(c.drag);
        Move(c.drag);  // the drag starts past the threshold; the next frame reads it
        Vec2 a = Axes();
        EXPECT_NEAR(a.x, c.want.x, 1e-3) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(a.y, c.want.y, 1e-3) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(knob->anchoredPosition().x, c.want.x * 100, 0.1);
        Up(c.drag);
        EXPECT_EQ(Axes(), Vec2(0, 0));
        EXPECT_EQ(knob->anchoredPosition(), Vec2(0, 0));
    }
}

TEST_F(JoystickFixture, DisablingWhileHeldReleasesAndASecondFingerIsIgnored) {
    Down({200, 200}, 0);
    Move({300, 200}, 0);
    Move({300, 200}, 0);
    Down({150, 200}, 1);  // another finger on the pad does not take over
    EXPECT_NEAR(Axes().x, 1, 1e-3);
    stick->gameObject().SetActive(false);
    app.Step();
    EXPECT_EQ(Axes(), Vec2(0, 0));
}

struct Services : ::testing::Test {
    Application app;
};

TEST_F(Services, VibrationIsDroppedWhileThePredicateSaysNo) {
    bool on = true;
    Vibration& v = Vibration::Of(app);
    v.SetEnabledPredicate([&] { return on; });
    std::vector<VibrationStyle> played;  // the motor (a pad's rumble) plays delivered ones only
    v.SetMotor([&](VibrationStyle s) { played.push_back(s); });
    v.Vibrate(VibrationStyle::Heavy);
    on = false;
    v.Vibrate();
    v.Vibrate();
    on = true;
    v.Vibrate();
    EXPECT_EQ(v.requestCount(), 4);
    EXPECT_EQ(v.deliveredCount(), 2);
    EXPECT_EQ(v.droppedCount(), 2);
    EXPECT_EQ(played,
              (std::vector<VibrationStyle>{VibrationStyle::Heavy, VibrationStyle::Default}));
}

TEST_F(Services, ToastsShowOneAtATimeInRealTimeEvenWhenPaused) {
    app.scenes().Register({"Test", [](Scene&) {}});
    app.scenes().LoadSceneNow(0);
    app.time().timeScale = 0;  // a paused game still shows and retires its toasts
    Toast& t = Toast::Of(app);
    t.Show("first", 0.5f);
    t.Show("second", 1.0f);
    ASSERT_NE(t.current(), nullptr);
    EXPECT_EQ(t.current()->text, "first");
    EXPECT_EQ(t.pendingCount(), 1u);
    for (int i = 0; i < 33; ++i) app.Step();  // 0.55 s
    ASSERT_NE(t.current(), nullptr);
    EXPECT_EQ(t.current()->text, "second");
    for (int i = 0; i < 60; ++i) app.Step();
    EXPECT_EQ(t.current(), nullptr);
}

}  // namespace

namespace {

struct SnapList : UiFixture {
    SnapScrollList* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> selected;
    void SetUp() override {
        UiFixture::SetUp();
        // A 400-wide window on five 200-wide items: item i is centred at content x = 100 - 200 i.
        GameObject* view = Widget(canvas, "List", At(0, 0, 400, 200));
        view->AddComponent<Image>();
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        GameObject* c = Widget(view, "Content", At(0, 0, 1000, 200));
        content = c->GetComponent<RectTransform>();
        scroll->SetContent(content);
        for (int i = 0; i < 5; ++i)
            Widget(c, "Item", At(i * 200.0f, 0, 200, 200))->AddComponent<Image>();
        list = view->AddComponent<SnapScrollList>();
        list->onItemSelected.AddListener([this](int i) { selected.push_back(i); });
        app.Step();
    }
    void Settle() {
        for (int i = 0; i < 30; ++i) app.Step();
    }
};

TEST_F(SnapList, ADragSettlesOnTheNearestItemOrSwipesToTheNeighbour) {
    list->GoToItem(2);  // from code: no selection event
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -300);
    list->GoToItem(0);
    struct Case {
        float dragTo;  // from a press at x = 300
        int want;
    } cases[] = {
        {150, 1},  // dragged 150 left: item 1 is nearest
        {220, 2},  // 80 left from item 1: still nearest to 1, but a swipe goes on to 2
        {300, 2},  // a tap-sized drag stays
    };
    for (const Case& c : cases) {
        Down({300, 100});
        Move({c.dragTo, 100});
        Move({c.dragTo, 100});
        Up({c.dragTo, 100});
        Settle();
        EXPECT_EQ(list->currentItem(), c.want) << c.dragTo;
        EXPECT_NEAR(content->anchoredPosition().x, 100 - 200.0f * c.want, 0.5f);
    }
    EXPECT_EQ(selected, (std::vector<int>{1, 2}));  // the tap was no drag
}

TEST_F(SnapList, SmoothScrollGlidesInRealTimeWithoutReporting) {
    app.time().timeScale = 0;
    list->SmoothScrollToItem(3, 0.1f);
    app.Step();
    float midway = content->anchoredPosition().x;
    EXPECT_LT(midway, 100);
    EXPECT_GT(midway, -500);
    Settle();
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -500);
    list->NextItem();
    Settle();
    EXPECT_EQ(list->currentItem(), 4);
    list->NextItem();  // clamped at the end
    EXPECT_EQ(list->currentItem(), 4);
    EXPECT_EQ(selected, (std::vector<int>{4, 4}));
}

}  // namespace
