/*
 * Turns SDL key, mouse, wheel and finger events into calls on Input, going from SDL's top-left
 * origin to a bottom-left one in drawable pixels. Handle switches on the event type and converts
 * with KeyFromSdl, MousePixels and FingerSlot; fingers_ keeps each touch's slot until its lift or
 * ReleaseAll. ApplyCursor works the other way, from the game's lock state to SDL. It also sets
 * relative_, which decides whether Handle takes mouse motion as a position or as a step.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/input/Input.h"

namespace eng {

namespace {

int MousePointer(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return Input::kMouseLeft;
        case SDL_BUTTON_RIGHT:
            return Input::kMouseRight;
        case SDL_BUTTON_MIDDLE:
            return Input::kMouseMiddle;
        default:
            return 0;  // extra buttons have no meaning here
    }
}

// Adds the offset within an SDL range to the first Key of that range, so Key has to keep A to Z,
// Alpha0 to Alpha9 and F1 to F12 unbroken and in order. SDLK_c is 2 past SDLK_a and gives the Key
// 2 past A.
Key LetterOrDigit(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    return Key::None;
}

}  // namespace

Key SdlInput::KeyFromSdl(int32_t keycode) {
    if (Key k = LetterOrDigit(keycode); k != Key::None) return k;
    switch (keycode) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // a phone's back button
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_MINUS:
            return Key::Minus;
        case SDLK_EQUALS:
            return Key::Equals;
        case SDLK_COMMA:
            return Key::Comma;
        case SDLK_PERIOD:
            return Key::Period;
        case SDLK_SLASH:
            return Key::Slash;
        default:
            return Key::None;
    }
}

// Scales points to pixels and flips y so that the bottom row is 0. In a 1280x720 window drawn at
// 2560x1440, the point (100, 50) gives x = 200 and y = 1440 - 1 - 100 = 1339. The max avoids
// dividing by zero when the window has no size.
Vec2 SdlInput::MousePixels(int x, int y, const Surface& s) const {
    float sx = static_cast<float>(s.pixelWidth) / static_cast<float>(std::max(1, s.windowWidth));
    float sy = static_cast<float>(s.pixelHeight) / static_cast<float>(std::max(1, s.windowHeight));
    float row = static_cast<float>(y) * sy;
    return {static_cast<float>(x) * sx, static_cast<float>(s.pixelHeight) - 1.0f - row};
}

// Finds the slot of a known finger; an unknown one gives -1 unless `create` is set. A new finger
// takes the lowest free number: with slots 0 and 2 held, the next touch gets 1.
int SdlInput::FingerSlot(int64_t fingerId, bool create) {
    for (const Finger& f : fingers_)
        if (f.sdlId == fingerId) return f.slot;
    if (!create) return -1;
    int slot = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.slot == slot; }))
        ++slot;
    fingers_.push_back({fingerId, slot, {}});
    return slot;
}

bool SdlInput::Handle(const SDL_Event& e, Input& input, const Surface& s) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;  // held keys are state, not repeated presses
            // sym is the key code under the user's keyboard layout, not the key's physical
            // position.
            Key k = KeyFromSdl(e.key.keysym.sym);
            if (k != Key::None) input.InjectKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            if (relative_) {
                // Subtracting two converted points cancels the offset and leaves the pixels per
                // point, with y negative: (2, -2) at double density. Moving the mouse down by 3
                // then lowers mouse_.y by 6.
                Vec2 scale = MousePixels(1, 1, s) - MousePixels(0, 0, s);
                mouse_ += Vec2{e.motion.xrel * scale.x, e.motion.yrel * scale.y};
            } else {
                mouse_ = MousePixels(e.motion.x, e.motion.y, s);
            }
            // Motion goes out under the left button's pointer id, whichever buttons are held.
            input.InjectPointerMove(Input::kMouseLeft, mouse_);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            int id = MousePointer(e.button.button);
            if (id == 0) return true;
            // In relative mode mouse_ is the running sum of the motion, and the event's position
            // would overwrite it.
            if (!relative_) mouse_ = MousePixels(e.button.x, e.button.y, s);
            input.InjectPointer(id, mouse_, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            // Flipped means the system has reversed the values (natural scrolling); the sign
            // undoes that.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.InjectScroll({e.wheel.preciseX * sign, e.wheel.preciseY * sign});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger coordinates are 0..1 across the window.
            float row = e.tfinger.y * static_cast<float>(s.pixelHeight);
            Vec2 p{e.tfinger.x * static_cast<float>(s.pixelWidth),
                   static_cast<float>(s.pixelHeight) - 1.0f - row};
            bool down = e.type == SDL_FINGERDOWN;
            // Only a touch-down may create a slot. A motion or lift of an unknown finger, such as
            // one dropped by ReleaseAll, gives -1 and is ignored.
            int slot = FingerSlot(e.tfinger.fingerId, down);
            if (slot < 0) return true;
            // Remembered so that ReleaseAll can lift the finger where it was last seen.
            for (Finger& f : fingers_)
                if (f.slot == slot) f.position = p;
            if (e.type == SDL_FINGERMOTION) {
                input.InjectPointerMove(slot, p);
                return true;
            }
            input.InjectPointer(slot, p, down);
            // The slot is freed only after the lift has been sent; the next new touch may then
            // reuse it.
            if (!down)
                std::erase_if(fingers_, [&](auto& f) { return f.sdlId == e.tfinger.fingerId; });
            return true;
        }
        default:
            return false;
    }
}

void SdlInput::ReleaseAll(Input& input) {
    for (const Finger& f : fingers_) input.InjectPointer(f.slot, f.position, false);
    fingers_.clear();
}

// Compares what the game wants with what was last applied, so SDL is called only on a change and
// repeated calls cost little.
void SdlInput::ApplyCursor(const Input& input, SDL_Window* window) {
    bool wantConfined = input.cursorLockState() == CursorLockMode::Confined;
    // Without a window confined_ stays as it was, so the change is still made once a window is
    // passed in.
    if (window && wantConfined != confined_) {
        confined_ = wantConfined;
        SDL_SetWindowGrab(window, confined_ ? SDL_TRUE : SDL_FALSE);
    }
    bool wantRelative = input.cursorLockState() == CursorLockMode::Locked;
    if (wantRelative != relative_) {
        relative_ = wantRelative;
        SDL_SetRelativeMouseMode(relative_ ? SDL_TRUE : SDL_FALSE);
    }
    if (input.cursorVisible() != cursorShown_) {
        cursorShown_ = input.cursorVisible();
        SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace eng
