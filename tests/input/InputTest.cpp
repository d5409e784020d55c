/*
 * Checks how injected keys, pointers and axis values turn into the state that game code reads.
 * Most injected events take effect when a frame is stepped, so the tests inject first, step, and
 * then read. Down, up and touch phases are edges that last one frame, while held keys and axes
 * persist. The tests also fix which source wins when a key, an on-screen control and a script
 * drive the same axis.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/input/Input.h"

using namespace eng;

namespace {

struct InputFixture : ::testing::Test {
    Application app;
    Input* input = nullptr;
    void SetUp() override {
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        // The application owns the module, so the pointer is good for as long as the fixture
        // lives.
        input = &app.AddModule<Input>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
};

// Several spellings lead to one key, but a key has one canonical name: "enter" comes back as
// "return" and "left shift" with an underscore. Unknown and empty names give Key::None.
TEST(KeyNames, NamesMapToKeysAndBack) {
    struct Case {
        const char* name;
        Key key;
        const char* canonical;
    } cases[] = {
        {"x", Key::X, "x"},
        {"X", Key::X, "x"},
        {"7", Key::Alpha7, "7"},
        {"space", Key::Space, "space"},
        {"Escape", Key::Escape, "escape"},
        {"enter", Key::Return, "return"},
        {"up", Key::Up, "up"},
        {"left_shift", Key::LeftShift, "left_shift"},
        {"left shift", Key::LeftShift, "left_shift"},
        {"mouse0", Key::Mouse0, "mouse0"},
        {"jump", Key::None, "none"},
        {"", Key::None, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
        EXPECT_EQ(KeyName(c.key), c.canonical) << c.name;
    }
}

// Both events arrive before the frame reads them. Applying them together would lose the tap, so
// the release is held back until the following frame.
TEST_F(InputFixture, PressAndReleaseBeforeOneFrameGiveOneDownFrameThenOneUpFrame) {
    input->InjectKey(Key::Space, true);
    input->InjectKey(Key::Space, false);
    app.Step();
    EXPECT_TRUE(input->GetKeyDown(Key::Space));
    EXPECT_TRUE(input->GetButtonDown("Jump"));
    EXPECT_FALSE(input->GetKeyUp(Key::Space));
    app.Step();
    EXPECT_FALSE(input->GetKeyDown(Key::Space));
    EXPECT_TRUE(input->GetKeyUp(Key::Space));
    EXPECT_FALSE(input->GetKey(Key::Space));
    app.Step();
    EXPECT_FALSE(input->GetKeyUp(Key::Space));
}

TEST_F(InputFixture, LatchingTwiceInAFrameKeepsTheEdges) {
    input->InjectKey(Key::E, true);
    app.Step();
    // Latching again must not treat the key as already seen, or the down edge would vanish for
    // whoever reads later in the frame.
    input->Latch();  // a second reader in the same frame
    EXPECT_TRUE(input->GetKeyDown(Key::E));
}

TEST_F(InputFixture, KeysDriveAxesRawAndSmoothed) {
    // Defaults: sensitivity and gravity 3 units/s; a headless frame is 1/60 s.
    input->InjectKey(Key::D, true);
    // Ten frames at 3 units a second move the smoothed value by 10 x 3 / 60 = 0.5, while the raw
    // value is 1 straight away.
    Frames(10);
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_NEAR(input->GetAxis("Horizontal"), 0.5f, 1e-4f);
    // 40 frames would add up to 2; the value stops at 1.
    Frames(30);
    EXPECT_EQ(input->GetAxis("Horizontal"), 1.0f);

    // The opposite key snaps to 0 first, then moves towards -1.
    input->InjectKey(Key::D, false);
    input->InjectKey(Key::Left, true);
    Frames(1);
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), -1.0f);
    // Without the snap to 0 the value would be 0.95 after this frame. With it, one step of 0.05
    // leads to -0.05.
    EXPECT_NEAR(input->GetAxis("Horizontal"), -0.05f, 1e-4f);

    // Released: gravity pulls back to 0.
    input->InjectKey(Key::Left, false);
    Frames(1);
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_NEAR(input->GetAxis("Horizontal"), 0.0f, 1e-4f);

    input->InjectKey(Key::W, true);
    Frames(1);
    EXPECT_EQ(input->GetAxisRaw("Vertical"), 1.0f);
}

TEST_F(InputFixture, ScriptHoldOverridesAndVirtualAxisAdds) {
    input->InjectKey(Key::Right, true);
    input->SetVirtualAxis("Horizontal", 0.5f);
    Frames(1);
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), 1.0f);  // 1 + 0.5, clamped
    // The held value replaces both the key and the on-screen control, and it skips the smoothing,
    // so both getters return it at once.
    input->HoldAxis("Horizontal", -0.25f);
    Frames(1);
    EXPECT_EQ(input->GetAxis("Horizontal"), -0.25f);
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), -0.25f);
    Frames(5);
    EXPECT_EQ(input->GetAxis("Horizontal"), -0.25f);  // held across frames
    input->ReleaseAxis("Horizontal");
    input->InjectKey(Key::Right, false);
    Frames(1);
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), 0.5f);  // the on-screen control remains
    input->SetVirtualAxis("Horizontal", 0.0f);
    // No frame is stepped here: a change of the on-screen control shows in the raw axis
    // immediately.
    EXPECT_EQ(input->GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputFixture, TouchPhasesFollowTheFinger) {
    input->InjectPointer(3, {100, 100}, true);
    Frames(1);
    ASSERT_EQ(input->touchCount(), 1);
    // GetTouch takes a position in the list of touches, not a finger id, so finger 3 is found at
    // index 0.
    EXPECT_EQ(input->GetTouch(0).fingerId, 3);
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Began);

    input->InjectPointerMove(3, {130, 90});
    Frames(1);
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input->GetTouch(0).deltaPosition, Vec2(30, -10));
    // The finger moved 30 pixels to the right, and 30 x 0.1 is 3, so pointer axes are not clamped
    // to 1 as key axes are.
    EXPECT_NEAR(input->GetAxisRaw("Mouse X"), 3.0f, 1e-5f);  // pointer axes: 0.1 per pixel

    Frames(1);
    // With no new movement the phase changes and the pointer axis falls back to 0 instead of
    // keeping its last value.
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input->GetAxisRaw("Mouse X"), 0.0f);

    // Lifted and put down again before one frame: Ended this frame, a new Began the next.
    input->InjectPointer(3, {130, 90}, false);
    input->InjectPointer(3, {10, 10}, true);
    Frames(1);
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    ASSERT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input->GetTouch(0).position, Vec2(10, 10));
    EXPECT_EQ(input->GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputFixture, MouseButtonsAreKeysOfNamedButtons) {
    input->InjectPointer(Input::kMouseLeft, {5, 6}, true);
    Frames(1);
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_TRUE(input->GetButtonDown("Fire1"));
    EXPECT_EQ(input->mousePosition(), Vec2(5, 6));
    EXPECT_EQ(input->touchCount(), 0);  // the mouse is not a touch

    // A button name can be added at run time, next to defaults such as "Fire1" and "Jump"; a name
    // nobody mapped reads as not pressed.
    input->MapButton("Attack", Key::E);
    input->InjectKey(Key::E, true);
    Frames(1);
    EXPECT_TRUE(input->GetButtonDown("Attack"));
    EXPECT_TRUE(input->GetButton("Fire1"));  // still held
    EXPECT_FALSE(input->GetButton("NoSuchButton"));
}

}  // namespace
