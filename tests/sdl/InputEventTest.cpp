/*
 * Feeds hand-made SDL events through SDL's own queue and checks what the game then reads from
 * Input. Small builders fill in the fields for keys, mouse and fingers, and a test pushes the
 * events and runs a frame before it looks. The pointer test goes the other way, from Input's
 * wishes to SDL's cursor state. The window, application and runner come from SdlFixture.
 */
#include <SDL2/SDL.h>

#include <functional>

#include "SdlFixture.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace {

using namespace eng;

using InputEvents = SdlFixture;

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// SDL marks mouse events it makes up from touches with the id SDL_TOUCH_MOUSEID in which; the
// default 0 stands for an ordinary mouse.
SDL_Event ButtonEvent(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// The relative fields stay 0, so a test that expects movement relies on the difference between two
// positions.
SDL_Event MotionEvent(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not window points as for the mouse.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Window points map to pixels with y up, whatever the window's pixel density.
Vec2 Pixel(const SdlWindow& w, int x, int y) {
    int ww, wh, pw, ph;
    w.WindowSize(&ww, &wh);
    w.DrawableSize(&pw, &ph);
    // With a 160x120 window and equal drawable, (10, 20) gives (10, 99). With a 320x240 drawable
    // it gives (20, 199).
    return {x * float(pw) / ww, ph - 1 - y * float(ph) / wh};
}

TEST_F(InputEvents, EventsReachTheInputModuleInTheNextFrame) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::function<bool(const Input&)> check;
    } cases[] = {
        {"key down",
         {KeyEvent(SDL_KEYDOWN, SDLK_x)},
         [](const Input& in) { return in.GetKeyDown(Key::X) && in.GetKey(Key::X); }},
        {"key repeat is no new press",
         {KeyEvent(SDL_KEYDOWN, SDLK_SPACE), KeyEvent(SDL_KEYDOWN, SDLK_SPACE, 1)},
         [](const Input& in) { return in.GetButtonDown("Jump"); }},
        {"arrow drives an axis",
         {KeyEvent(SDL_KEYDOWN, SDLK_LEFT)},
         [](const Input& in) { return in.GetAxisRaw("Horizontal") == -1.0f; }},
        {"left button at a point",
         {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)},
         [&](const Input& in) {
             // The lambda reaches the window through the fixture when it is called, so it sees the
             // one the loop has just made and not the one destroyed before it.
             return in.GetMouseButtonDown(0) && in.mousePosition() == Pixel(*window, 10, 20);
         }},
        {"right button",
         {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)},
         [](const Input& in) { return in.GetMouseButton(1) && !in.GetMouseButton(0); }},
        {"touch-synthesised mouse is dropped",
         {ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID)},
         [](const Input& in) { return !in.GetMouseButton(0); }},
        {"finger at the top-left corner",
         {FingerEvent(SDL_FINGERDOWN, 987654321, 0.0f, 0.0f)},
         [](const Input& in) {
             // The game sees a small id counted from 0, not SDL's large one. The top edge is
             // height - 1 because y runs up.
             return in.touchCount() == 1 && in.GetTouch(0).fingerId == 0 &&
                    in.GetTouch(0).phase == TouchPhase::Began &&
                    in.GetTouch(0).position == Vec2(0, Screen::height() - 1.0f);
         }},
    };
    for (auto& c : cases) {
        TearDown();  // a fresh application and window per case
        SetUp();
        for (SDL_Event e : c.events) SDL_PushEvent(&e);
        runner->RunFrame();
        EXPECT_TRUE(c.check(app->Module<Input>())) << c.what;
    }
}

TEST_F(InputEvents, MouseMovementDrivesTheMouseAxes) {
    // The first event only puts the pointer at a known place. The next frame's move to (70, 20) is
    // then 30 right and 20 up.
    SDL_Event e = MotionEvent(40, 40);
    SDL_PushEvent(&e);
    runner->RunFrame();
    e = MotionEvent(70, 20);  // right and up on screen
    SDL_PushEvent(&e);
    runner->RunFrame();
    const Input& in = app->Module<Input>();
    EXPECT_GT(in.GetAxisRaw("Mouse X"), 0.0f);
    EXPECT_GT(in.GetAxisRaw("Mouse Y"), 0.0f);
    runner->RunFrame();  // no movement: the axes fall back to 0
    EXPECT_EQ(in.GetAxisRaw("Mouse X"), 0.0f);
}

// The game's pointer wishes reach SDL at the next frame.
TEST_F(InputEvents, ThePointerShownOrHiddenByTheGameIsSoInTheWindow) {
    Input& in = app->Module<Input>();
    // Going through both states twice tests the change in each direction, not just the state at
    // the start.
    for (bool visible : {false, true, false, true}) {
        in.SetCursorVisible(visible);
        in.SetCursorLockState(visible ? CursorLockMode::None : CursorLockMode::Confined);
        runner->RunFrame();
        runner->RunFrame();
        // SDL_QUERY reads the cursor state without changing it.
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), visible ? SDL_ENABLE : SDL_DISABLE) << visible;
    }
}

TEST_F(InputEvents, ALiftedFingerFreesItsIdAndFocusLossLiftsHeldOnes) {
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    // Finger 7 takes id 0 and finger 8 id 1. Lifting 7 frees id 0, which finger 9 then gets while
    // 8 is still held.
    push(FingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    push(FingerEvent(SDL_FINGERDOWN, 8, 0.2f, 0.2f));
    runner->RunFrame();
    push(FingerEvent(SDL_FINGERUP, 7, 0.5f, 0.5f));
    runner->RunFrame();
    push(FingerEvent(SDL_FINGERDOWN, 9, 0.1f, 0.1f));
    runner->RunFrame();
    const Input& in = app->Module<Input>();
    ASSERT_EQ(in.touchCount(), 2);
    // The index is a place in the touch list and not the id: the touch at index 1 has id 0.
    EXPECT_EQ(in.GetTouch(1).fingerId, 0);  // the slot finger 7 left
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // A window event names its window, so the real id is filled in here.
    focus.window.windowID = window->id();
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    runner->RunFrame();
    runner->RunFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
