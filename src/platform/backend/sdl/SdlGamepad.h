#pragma once
// Gamepads through SDL's game-controller mapping, presented to the game as the inputs it
// already has: the left stick drives the "Horizontal" and "Vertical" axes, the right stick
// the look axes ("Mouse X", "Mouse Y"), and buttons press keys (see the table in the .cpp:
// A bites and confirms, B and Start go back or pause, Y jumps, the right trigger presses q,
// the left trigger, the right shoulder, the stick clicks and Back press 1 to 5, ...); the
// game puts its strike and abilities on those keys. For menus the d-pad and
// a stick pushed well over press the arrow keys. Pads may come and go while the game runs;
// a pad that goes releases what it held. Rumble plays the game's vibration requests.
#include <cstdint>
#include <vector>

#include "platform/input/Key.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace eng {

class Input;
enum class VibrationStyle;

class SdlGamepad {
  public:
    /// Starts SDL's game-controller support and opens the pads already attached.
    SdlGamepad();
    ~SdlGamepad();
    SdlGamepad(const SdlGamepad&) = delete;
    SdlGamepad& operator=(const SdlGamepad&) = delete;

    /// Handles a controller event (plugged in or out, a stick moved, a button); false for
    /// other events.
    bool Handle(const SDL_Event& event, Input& input);
    /// Rumbles every open pad for one request of `style`.
    void Rumble(VibrationStyle style);
    int padCount() const { return static_cast<int>(pads_.size()); }

    /// Sticks read 0 inside this dead zone (of full tilt).
    static constexpr float kDeadZone = 0.18f;
    /// A stick pushed past this presses its arrow key (released again below kArrowRelease).
    static constexpr float kArrowPress = 0.75f;
    static constexpr float kArrowRelease = 0.5f;
    /// A trigger pulled past this presses its key (released again below kTriggerRelease).
    static constexpr float kTriggerPress = 0.5f;
    static constexpr float kTriggerRelease = 0.3f;

  private:
    void Open(int deviceIndex);
    void Close(int32_t instanceId, Input& input);
    void Button(int button, bool down, Input& input);
    void Axis(int axis, float value, Input& input);
    void Arrow(int slot, bool down, Key key, Input& input);

    std::vector<SDL_GameController*> pads_;
    bool started_ = false;
    float sticks_[4] = {};       // left x, left y, right x, right y; y up
    bool arrows_[4] = {};        // stick-as-arrow keys held: left, right, down, up
    bool triggers_[2] = {};      // trigger keys held: right, left
    std::vector<Key> heldKeys_;  // keys pressed by pad buttons, released when a pad goes
};

}  // namespace eng
