// The pointer in play: hidden and kept in the window while a gamepad plays (through the cut
// scenes too), given back by Escape, by every panel that hides the controls and by unplugging the
// pad; left alone for a mouse player, whose HUD is clicked.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "gameplay/HideMouse.h"
#include "platform/input/Input.h"

namespace {

using eng::CursorLockMode;
using eng::Input;

struct Pointer {
    bool visible;
    CursorLockMode lock;
    bool operator==(const Pointer&) const = default;
};

Pointer Now() {
    return {Input::Get().cursorVisible(), Input::Get().cursorLockState()};
}

const Pointer kAway{false, CursorLockMode::Confined};
const Pointer kFree{true, CursorLockMode::None};

void Press(eng::Application& app, eng::Key key) {
    Input::Get().InjectKey(key, true);
    app.Step();
    Input::Get().InjectKey(key, false);
    app.Step();
}

TEST(HideMouse, EachEscapeTogglesThePointerAndSwitchingOffGivesItBack) {
    eng::Application app;
    app.scenes().Register({"Empty", [](eng::Scene&) {}});
    app.scenes().LoadSceneNow(0);
    auto* hide = app.scenes().activeScene()->CreateObject("Pointer")->AddComponent<HideMouse>();
    app.Step();
    EXPECT_TRUE(Now() == kAway);
    for (const Pointer& after : {kFree, kAway, kFree}) {
        Press(app, eng::Key::Escape);
        EXPECT_TRUE(Now() == after);
    }
    Press(app, eng::Key::Escape);  // away again ...
    hide->SetEnabled(false);       // ... and back with it switched off
    EXPECT_TRUE(Now() == kFree);
    hide->SetEnabled(true);  // a new spell of play starts with the pointer away
    app.Step();
    EXPECT_TRUE(Now() == kAway);
}

TEST(HideMouse, InPlayItActsOnlyWhileAPadIsAttachedAndPanelsGiveThePointerBack) {
    PlayScene s("challange", 2);
    s.StartPlaying();
    s.Frames(3);
    EXPECT_TRUE(Now() == kFree) << "a mouse player clicks the HUD";
    Input::Get().SetGamepadCount(1);
    s.Frames(2);
    EXPECT_TRUE(Now() == kAway);
    // Escape (a pad's Start) pauses: the pause panel is clicked, so the pointer is back.
    Press(s.app, eng::Key::Escape);
    s.Frames(1);
    ASSERT_TRUE(s.Shown("PauseMenu"));
    EXPECT_TRUE(Now() == kFree);
    s.ui().HidePauseMenu();
    s.Frames(2);
    EXPECT_TRUE(Now() == kAway) << "back in play";
    Input::Get().SetGamepadCount(0);  // the pad unplugged
    s.Frames(2);
    EXPECT_TRUE(Now() == kFree);
}

// A cut scene hides the controls, but nothing on the screen takes a click while it plays: with a
// pad the pointer stays away through it (and comes back for the panel after it).
TEST(HideMouse, WithAPadThePointerStaysAwayThroughACutScene) {
    const struct {
        const char* mode;
        int level;
        const char* cutScene;
    } cuts[] = {{"DestructionMode", 1, "DestructionCutScene"}, {"challange", 14, "CinematicCam"}};
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.cutScene);
        PlayScene s(c.mode, c.level);
        Input::Get().SetGamepadCount(1);
        if (c.level == 14) {
            s.StartPlaying();
            s.Frames(2);
            EXPECT_TRUE(Now() == kAway) << "in play";
        }
        ASSERT_TRUE(s.Until([&] { return s.Shown(c.cutScene); }, 20));
        int frames = 0;
        bool away = true;
        for (; s.Shown(c.cutScene) && frames < 1000; ++frames) {
            s.Frames(1);
            // (Its last frame gives the pointer to what follows.)
            if (s.Shown(c.cutScene)) away = away && Now() == kAway;
        }
        EXPECT_GT(frames, 60);
        EXPECT_TRUE(away);
        if (c.level == 1) {
            ASSERT_TRUE(s.Until([&] { return s.Shown("DestructionObjectivePanel"); }, 3));
            EXPECT_TRUE(Now() == kFree) << "the statement's PLAY is clicked";
        } else {
            s.Frames(2);
            EXPECT_TRUE(Now() == kAway) << "back in play";
        }
        Input::Get().SetGamepadCount(0);
        s.Frames(1);
    }
}

}  // namespace
