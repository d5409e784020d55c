#pragma once
// Feeds SDL's keyboard, mouse and touch events to the Input module, in pixels with the origin
// at the bottom-left. Fingers get small ids (0, 1, ...) in the order they touch; mouse events
// that SDL synthesises from touches are dropped so a tap is not seen twice.
#include <cstdint>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/input/Key.h"

union SDL_Event;
struct SDL_Window;

namespace eng {

class Input;

class SdlInput {
  public:
    /// Window size in points (the unit of mouse events) and drawable size in pixels.
    struct Surface {
        int windowWidth = 1;
        int windowHeight = 1;
        int pixelWidth = 1;
        int pixelHeight = 1;
    };

    /// Passes one event on to `input`; false when it is not an input event.
    bool Handle(const SDL_Event& event, Input& input, const Surface& surface);
    /// Applies the cursor's visibility and lock asked for by the game to `window`.
    void ApplyCursor(const Input& input, SDL_Window* window);
    /// Forgets held fingers (e.g. when focus is lost and their lifts will never arrive).
    void ReleaseAll(Input& input);

    /// The key of an SDL key code; Key::None for keys the game has no name for.
    static Key KeyFromSdl(int32_t keycode);

  private:
    int FingerSlot(int64_t fingerId, bool create);
    Vec2 MousePixels(int x, int y, const Surface& s) const;

    struct Finger {
        int64_t sdlId = 0;
        int slot = 0;
        Vec2 position;
    };
    std::vector<Finger> fingers_;
    bool relative_ = false;
    bool confined_ = false;
    bool cursorShown_ = true;
    Vec2 mouse_;  // last mouse position in pixels; integrates motion in relative mode
};

}  // namespace eng
