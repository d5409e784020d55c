/*
 * Translates SDL controller events into keys and virtual axes on Input. Handle routes each event:
 * plugging in or out goes to Open and Close, buttons through the kButtons table, axes first
 * through kTriggers and then kAxes. triggers_, arrows_ and heldKeys_ remember what is down, so an
 * analogue value presses its key once and Close can let go of it. This state is shared by the open
 * pads and not kept per pad.
 */
#include "platform/backend/sdl/SdlGamepad.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/packages/Vibration.h"

namespace eng {

namespace {

// What each pad button presses: a play key and, where menus need one, a menu key.
struct ButtonKeys {
    SDL_GameControllerButton button;
    // Key::None means no key and is skipped by Button. A has both, so one press sends X and Return
    // together.
    Key play, menu;
};
constexpr ButtonKeys kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::X, Key::Return},           // bite / confirm
    {SDL_CONTROLLER_BUTTON_B, Key::Escape, Key::None},        // back
    {SDL_CONTROLLER_BUTTON_X, Key::E, Key::None},             // act: drink, eat
    {SDL_CONTROLLER_BUTTON_Y, Key::Space, Key::None},         // jump
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::Z, Key::None},  // run
    {SDL_CONTROLLER_BUTTON_START, Key::Escape, Key::None},    // pause
    // The number keys press the five ability buttons (the left trigger the first).
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::Alpha2, Key::None},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::Alpha3, Key::None},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::Alpha4, Key::None},
    {SDL_CONTROLLER_BUTTON_BACK, Key::Alpha5, Key::None},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up, Key::None},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down, Key::None},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left, Key::None},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right, Key::None},
};

// The stick axes as the game's axes; look axes turn the camera like a mouse drag.
struct AxisMap {
    SDL_GameControllerAxis axis;
    // Index into sticks_. Slots 0 and 1 are the left stick, which Axis also turns into arrow keys.
    int slot;
    const char* name;
    float sign;  // SDL's y runs down
};
constexpr AxisMap kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, 0, "Horizontal", 1},
    {SDL_CONTROLLER_AXIS_LEFTY, 1, "Vertical", -1},
    {SDL_CONTROLLER_AXIS_RIGHTX, 2, "Mouse X", 1},
    {SDL_CONTROLLER_AXIS_RIGHTY, 3, "Mouse Y", -1},
};

// The triggers press keys like buttons: the right one strikes (q), the left one is the first
// ability (1).
struct TriggerKey {
    SDL_GameControllerAxis axis;
    int slot;
    Key key;
};
constexpr TriggerKey kTriggers[] = {
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, Key::Q},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1, Key::Alpha1},
};

// Cuts out the dead zone and stretches the rest, so the output grows from 0 at the zone's edge
// instead of jumping to 0.18. A tilt of 0.59 gives (0.59 - 0.18) / 0.82 = 0.5, full tilt still
// gives 1, and copysign restores the direction.
float DeadZoned(float v) {
    const float a = std::fabs(v);
    if (a < SdlGamepad::kDeadZone) return 0;
    return std::copysign((a - SdlGamepad::kDeadZone) / (1 - SdlGamepad::kDeadZone), v);
}

}  // namespace

SdlGamepad::SdlGamepad() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        spdlog::info("gamepad: SDL game controllers unavailable: {}", SDL_GetError());
        // started_ stays false, so Open does nothing and the destructor does not quit a subsystem
        // that never started.
        return;
    }
    started_ = true;
    // SDL may also announce these pads with device-added events later; Open drops the duplicates.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

SdlGamepad::~SdlGamepad() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepad::Open(int deviceIndex) {
    if (!started_ || !SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        spdlog::warn("gamepad: cannot open pad {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    // The device index shifts as pads come and go, while the instance id stays with the pad, so
    // duplicates are found by the id.
    const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (SDL_GameController* p : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id) {
            SDL_GameControllerClose(pad);  // already open (SDL reopens refcounted)
            return;
        }
    pads_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    spdlog::info("gamepad: '{}' connected", name ? name : "pad");
}

// Takes an instance id where Open takes a device index, because SDL's removed and added events
// differ in the same way.
void SdlGamepad::Close(int32_t instanceId, Input& input) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == instanceId;
    });
    if (it != pads_.end()) {
        SDL_GameControllerClose(*it);
        pads_.erase(it);
        spdlog::info("gamepad: disconnected");
    }
    // What the pad held would otherwise stay held.
    for (Key k : heldKeys_) input.InjectKey(k, false);
    heldKeys_.clear();
    // Zeros go through Axis so that triggers_ and arrows_ are cleared along with their keys: 0 is
    // below both release thresholds.
    for (const AxisMap& a : kAxes) Axis(a.axis, 0, input);
    for (const TriggerKey& t : kTriggers) Axis(t.axis, 0, input);
}

bool SdlGamepad::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's range is -32768 to 32767, so the far negative end comes out slightly below -1;
            // Axis clamps it for the sticks.
            Axis(e.caxis.axis, static_cast<float>(e.caxis.value) / 32767.0f, input);
            return true;
        default:
            return false;
    }
}

void SdlGamepad::Button(int button, bool down, Input& input) {
    for (const ButtonKeys& b : kButtons) {
        if (b.button != button) continue;
        for (Key k : {b.play, b.menu}) {
            if (k == Key::None) continue;
            input.InjectKey(k, down);
            // heldKeys_ gains one entry per press and loses one per release. Two buttons share
            // Escape, so a key can be listed twice.
            if (down)
                heldKeys_.push_back(k);
            else if (auto it = std::find(heldKeys_.begin(), heldKeys_.end(), k);
                     it != heldKeys_.end())
                heldKeys_.erase(it);
        }
    }
}

void SdlGamepad::Axis(int axis, float value, Input& input) {
    for (const TriggerKey& t : kTriggers) {
        if (t.axis != axis) continue;
        // Pulled past half way presses; let go below a third releases (no chatter).
        if (!triggers_[t.slot] && value > kTriggerPress) {
            // Between the two thresholds nothing changes: a pull to 0.6 presses, easing back to
            // 0.4 keeps the key down and 0.25 releases it.
            triggers_[t.slot] = true;
            input.InjectKey(t.key, true);
        } else if (triggers_[t.slot] && value < kTriggerRelease) {
            triggers_[t.slot] = false;
            input.InjectKey(t.key, false);
        }
        return;
    }
    for (const AxisMap& a : kAxes) {
        if (a.axis != axis) continue;
        const float v = DeadZoned(std::clamp(value, -1.0f, 1.0f)) * a.sign;
        sticks_[a.slot] = v;
        input.SetVirtualAxis(a.name, v);
        if (a.slot > 1) return;  // only the left stick steps through menus
        const bool x = a.slot == 0;
        // These follow the order of arrows_: left 0, right 1, down 2, up 3.
        const int neg = x ? 0 : 2, pos = x ? 1 : 3;
        // Both directions are stepped on each event, the negative one with the value negated. If
        // the stick flicks from left to right without reporting the centre, left sees a push of -1
        // and is still released. The thresholds apply after the dead zone is cut out, so 0.75
        // takes a raw tilt of about 0.8.
        auto step = [&](int slot, float push, Key key) {
            if (!arrows_[slot] && push > kArrowPress) Arrow(slot, true, key, input);
            if (arrows_[slot] && push < kArrowRelease) Arrow(slot, false, key, input);
        };
        step(neg, -v, x ? Key::Left : Key::Down);
        step(pos, v, x ? Key::Right : Key::Up);
        return;
    }
}

void SdlGamepad::Arrow(int slot, bool down, Key key, Input& input) {
    arrows_[slot] = down;
    input.InjectKey(key, down);
}

void SdlGamepad::Rumble(VibrationStyle style) {
    // These values serve Default and a style that has no case below.
    Uint16 strength = 0x9000;
    Uint32 ms = 200;
    switch (style) {
        case VibrationStyle::Light:
            strength = 0x4000, ms = 80;
            break;
        case VibrationStyle::Medium:
            strength = 0x8000, ms = 150;
            break;
        case VibrationStyle::Heavy:
            strength = 0xffff, ms = 300;
            break;
        case VibrationStyle::Default:
            break;
    }
    // Both motors get the same strength. A pad that cannot rumble returns an error, which is
    // ignored.
    for (SDL_GameController* p : pads_) SDL_GameControllerRumble(p, strength, strength, ms);
}

}  // namespace eng
