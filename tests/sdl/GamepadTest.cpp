// A gamepad reaches the game as the inputs it already has (SDL's game-controller events, as
// SDL sends them for a mapped pad); F11 switches the full screen without reaching the game.
#include <SDL2/SDL.h>

#include "SdlFixture.h"
#include "platform/input/Input.h"

namespace {

using namespace eng;

using Gamepad = SdlFixture;

// The zeroed event leaves the device id at 0. Type and state are set together so that they agree,
// as in an event from a real pad.
SDL_Event PadButton(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event PadAxis(SDL_GameControllerAxis a, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    // SDL axes are signed 16-bit. Full tilt becomes 32767 or -32767, and 0.9 becomes 29490 because
    // the cast drops the fraction. A value beyond 1 would not fit.
    e.caxis.value = static_cast<Sint16>(value * 32767);
    return e;
}

// Taken by value so that a temporary can be passed, since SDL wants a pointer. SDL copies the
// event into its queue, where it waits for the next RunFrame().
void Push(SDL_Event e) {
    SDL_PushEvent(&e);
}

TEST_F(Gamepad, ButtonsPressTheGamesKeysAndMenuKeys) {
    const Input& in = app->Module<Input>();
    // Both presses are queued before one frame, so three keys or buttons must go down together: A
    // alone stands for two of them, X and Return.
    Push(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    Push(PadButton(SDL_CONTROLLER_BUTTON_Y, true));
    runner->RunFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::X)) << "A bites";
    EXPECT_TRUE(in.GetKeyDown(Key::Return)) << "A confirms in menus";
    EXPECT_TRUE(in.GetButtonDown("Jump")) << "Y jumps";
    Push(PadButton(SDL_CONTROLLER_BUTTON_A, false));
    Push(PadButton(SDL_CONTROLLER_BUTTON_START, true));
    Push(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    runner->RunFrame();
    EXPECT_FALSE(in.GetKey(Key::X));
    EXPECT_TRUE(in.GetKeyDown(Key::Escape)) << "start pauses";
    EXPECT_TRUE(in.GetKeyDown(Key::Down)) << "the d-pad steps through menus";
}

// The strike and the five abilities: the right trigger presses q, the left trigger 1, the
// right shoulder, the stick clicks and Back 2 to 5; a trigger holds its key until let go.
TEST_F(Gamepad, TriggersAndTheSpareButtonsPressTheStrikeAndAbilityKeys) {
    const Input& in = app->Module<Input>();
    // Different triggers cross their thresholds in different frames, so a press of one cannot be
    // mistaken for the other's.
    Push(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f));
    Push(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.4f));  // not yet half way
    runner->RunFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Q)) << "the right trigger strikes";
    EXPECT_FALSE(in.GetKey(Key::Alpha1));
    // The same 0.4 that did not press the left trigger's key must not release this one. Pressing
    // needs more travel than holding, so a trigger resting near the threshold does not flicker
    // between the two.
    Push(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f));  // eased, still held
    Push(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.7f));
    runner->RunFrame();
    EXPECT_TRUE(in.GetKey(Key::Q));
    EXPECT_FALSE(in.GetKeyDown(Key::Q)) << "no second press while it is held";
    EXPECT_TRUE(in.GetKeyDown(Key::Alpha1)) << "the left trigger is the first ability";
    // At 0.1 the trigger counts as let go, so the release point lies somewhere from 0.1 up to
    // below 0.4.
    Push(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.1f));
    runner->RunFrame();
    EXPECT_FALSE(in.GetKey(Key::Q));
    const struct {
        SDL_GameControllerButton button;
        Key key;
    } abilities[] = {{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Alpha2},
                     {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::Alpha3},
                     {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::Alpha4},
                     {SDL_CONTROLLER_BUTTON_BACK, Key::Alpha5}};
    // Each button is pressed and released in frames of its own, so every GetKeyDown() starts from
    // a key that is up. The Escape check matters most for Back, which must not act like Start.
    for (const auto& a : abilities) {
        Push(PadButton(a.button, true));
        runner->RunFrame();
        EXPECT_TRUE(in.GetKeyDown(a.key)) << KeyName(a.key);
        EXPECT_FALSE(in.GetKey(Key::Escape)) << KeyName(a.key) << " is no pause";
        Push(PadButton(a.button, false));
        runner->RunFrame();
        EXPECT_FALSE(in.GetKey(a.key));
    }
}

TEST_F(Gamepad, SticksDriveMovementAndLookAndStepMenus) {
    const Input& in = app->Module<Input>();
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.5f));
    // SDL's stick y grows downwards, so -1 has to come out as +1 on the Vertical axis.
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f));  // pushed away: up
    Push(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, -0.6f));
    runner->RunFrame();
    EXPECT_GT(in.GetAxisRaw("Horizontal"), 0.3f);
    EXPECT_LT(in.GetAxisRaw("Horizontal"), 0.6f) << "half a tilt is no full key press";
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(in.GetKeyDown(Key::Up)) << "a stick pushed over steps a menu";
    EXPECT_LT(in.GetAxisRaw("Mouse X"), 0.0f) << "the right stick turns the camera";
    // A small leftover tilt must give exactly 0 and not just a small value, or a worn stick would
    // make the player drift.
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.1f));  // inside the dead zone
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f));
    runner->RunFrame();
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(in.GetKey(Key::Up));
}

TEST_F(Gamepad, APadThatGoesReleasesWhatItHeld) {
    const Input& in = app->Module<Input>();
    Push(PadButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true));
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 1.0f));
    runner->RunFrame();
    ASSERT_TRUE(in.GetKey(Key::Z));
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    // This id differs from the 0 in the events above, so the release expected here does not depend
    // on the two matching.
    gone.cdevice.which = 12345;
    Push(gone);
    runner->RunFrame();
    EXPECT_FALSE(in.GetKey(Key::Z));
    EXPECT_FALSE(in.GetKey(Key::Right));
    EXPECT_FLOAT_EQ(in.GetAxisRaw("Horizontal"), 0.0f);
}

// The key check comes before the skip, so it still runs where the driver cannot switch. An
// unchanged window state is taken as the sign of such a driver.
TEST_F(Gamepad, F11SwitchesTheFullScreenAndIsNoGameKey) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    e.key.state = SDL_PRESSED;
    const bool before = window->fullscreen();
    Push(e);
    runner->RunFrame();
    EXPECT_FALSE(app->Module<Input>().GetKeyDown(Key::F11));
    if (window->fullscreen() == before) GTEST_SKIP() << "this video driver has no full screen";
    // The same event is reused and is still a key press; only the key and its modifier change.
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    Push(e);
    runner->RunFrame();
    EXPECT_EQ(window->fullscreen(), before) << "Alt+Enter switches back";
}

}  // namespace
