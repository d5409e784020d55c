/*
 * Checks how sliders, filled images and toggles turn input into a value and a visible part, and
 * when event listeners are called. The slider and the toggle are driven both by setters and by
 * injected pointer presses on the fixture's canvas. The image test needs no scene object, and the
 * listener test builds its own application to destroy an object in it.
 */
#include <cmath>
#include <limits>

#include "UiTestSupport.h"
#include "platform/core/Template.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

using namespace uitest;

namespace {

using Widgets = UiFixture;

TEST_F(Widgets, SliderValueIsClampedRoundedAndShownByItsFill) {
    struct Case {
        float min, max;
        bool whole;
        // The fill's anchor is the value's share of the range: 0 in -5 to 5 gives 0.5, and 3.4
        // rounds to 3 before it gives 0.3.
        float set, value, fillAnchor;
    } cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f},
        {0, 1, false, 1.5f, 1, 1},
        {0, 1, false, -3, 0, 0},
        {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {0, 10, true, 3.4f, 3, 0.3f},
        {0, 10, true, 3.6f, 4, 0.4f},
        {-5, 5, false, 0, 0, 0.5f},
    };
    GameObject* go = Widget(canvas, "Bar", At(0, 0, 200, 20));
    auto* slider = go->AddComponent<Slider>();
    GameObject* area = Widget(go, "Fill Area", RectSpec::Stretch());
    GameObject* fill = Widget(area, "Fill", RectSpec::Stretch());
    slider->SetFillRect(fill->GetComponent<RectTransform>());
    int changes = 0;
    slider->onValueChanged.AddListener([&](float) { ++changes; });
    for (const Case& c : cases) {
        // One slider serves all cases, so the range and rounding are set before the value they
        // apply to. NaN has to end at the minimum.
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set;
        EXPECT_NEAR(fill->GetComponent<RectTransform>()->anchorMax().x, c.fillAnchor, 1e-5f)
            << c.set;
    }
    // The cases above raised the count.
    changes = 0;
    slider->SetValue(slider->value());
    EXPECT_EQ(changes, 0);  // no change, no call
    // A real change, from 0 to 1, which still must not reach the listener.
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(changes, 0);

    // Pressing along the bar sets the value from the pointer's place in the fill area.
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->SetWholeNumbers(false);
    // Gives the bar something that catches the pointer. The fill area is 200 wide, so x = 150
    // gives 0.75.
    go->AddComponent<Image>();
    Down({150, 10});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Up({150, 10});
}

TEST_F(Widgets, ImageFillAmountIsClampedAndCutsItsRect) {
    Image img;
    struct Case {
        float set, want;
    } cases[] = {{0.3f, 0.3f}, {-1, 0}, {2, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        img.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(img.fillAmount(), c.want) << c.set;
    }
    img.SetType(Image::Type::Filled);
    img.SetFillAmount(0.25f);
    EXPECT_EQ(img.FilledRect({0, 0, 200, 40}), Rect(0, 0, 50, 40));
    // Origin 1 fills from the far end: a quarter of 200 is 50, starting at x = 150. It also holds
    // for the vertical fill below, whose 10 units sit at the top, from y = 30.
    img.SetFillOrigin(1);
    EXPECT_EQ(img.FilledRect({0, 0, 200, 40}), Rect(150, 0, 50, 40));
    img.SetFillMethod(Image::FillMethod::Vertical);
    EXPECT_EQ(img.FilledRect({0, 0, 200, 40}), Rect(0, 30, 200, 10));
    // The height is the limit for a square, and the 100 units of width left over are split evenly
    // between the sides.
    EXPECT_EQ(Image::FitAspect({0, 0, 200, 100}, 1.0f), Rect(50, 0, 100, 100));
}

TEST_F(Widgets, ToggleFlipsOnATapAndItsMarkFollows) {
    GameObject* go = Widget(canvas, "T", At(0, 0, 50, 50));
    go->AddComponent<Image>();
    Toggle* t = go->AddComponent<Toggle>();
    Image* mark = Widget(go, "Check", RectSpec::Stretch())->AddComponent<Image>();
    t->SetGraphic(mark);
    std::vector<bool> heard;
    t->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    // The mark already matches the off state before the first tap.
    EXPECT_FALSE(mark->enabled());
    Tap({25, 25});
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(mark->enabled());
    Tap({25, 25});
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(mark->enabled());
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "not told of the quiet change";
}

TEST(EventListeners, BoundMembersAreRemovableAndSkippedOnceTheirObjectIsGone) {
    Application app;
    app.scenes().Register({"Test", [](Scene&) {}});
    app.scenes().LoadSceneNow(0);
    struct Counter : Component {
        int calls = 0;
        void Hit(int n) { calls += n; }
    };
    GameObject* go = app.scenes().activeScene()->CreateObject("c");
    Counter* c = go->AddComponent<Counter>();
    Event<int> e;
    // The object and the member together identify the listener, which is what lets RemoveListener
    // find it again.
    e.AddListener(c, &Counter::Hit);
    e.Invoke(2);
    EXPECT_EQ(c->calls, 2);
    EXPECT_TRUE(e.RemoveListener(c, &Counter::Hit));
    e.Invoke(2);
    EXPECT_EQ(c->calls, 2);

    e.AddListener(c, &Counter::Hit);
    Destroy(go);
    // The object must be gone before the next Invoke for the check to mean anything.
    app.Step();
    e.Invoke(1);  // would touch freed memory if the dead object's listener ran
    // The dead object's entry is skipped by Invoke but stays in the list.
    EXPECT_EQ(e.listenerCount(), 1u);
}

}  // namespace
