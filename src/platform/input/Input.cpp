/*
 * Turns injected key, pointer and scroll events into one stable snapshot per frame. The Inject
 * calls only queue; Latch applies the queue, then derives deltas, axes and the touch and pointer
 * lists, which the queries read. Of two opposite changes to one key or finger, the second waits
 * for a later frame, so a quick tap is still seen as down and then up. Virtual and held axis
 * values bypass the queue and act at once.
 */
#include "platform/input/Input.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"

namespace eng {
namespace {

size_t Index(Key k) {
    return static_cast<size_t>(k);
}

// Excludes both enum ends, so a key that passes can index the state arrays.
bool ValidKey(Key k) {
    return k > Key::None && k < Key::Count;
}

Key MouseKey(int pointerId) {
    switch (pointerId) {
        case Input::kMouseLeft:
            return Key::Mouse0;
        case Input::kMouseRight:
            return Key::Mouse1;
        case Input::kMouseMiddle:
            return Key::Mouse2;
        default:
            return Key::None;
    }
}

// Units per pixel of the pointer axes, as the common engine's defaults.
constexpr float kPointerSensitivity = 0.1f;

}  // namespace

// Which keys and fingers changed state while applying one frame's events.
struct Input::Batch {
    // Keys and fingers listed here have already changed this frame; a failed insert is the sign to
    // stop applying events.
    std::set<Key> keys;
    std::set<int> fingers;
};

Input::Input() {
    InstallDefaults();
}

Input& Input::Get() {
    return Application::Current().Module<Input>();
}

// Gives the constructor its starting set. Defining an axis again under the same name replaces it,
// while MapButton adds a key to those already mapped.
void Input::InstallDefaults() {
    auto keys = [](std::string name, Key neg, Key pos, Key altNeg, Key altPos) {
        InputAxis a;
        a.name = std::move(name);
        a.negative = neg;
        a.positive = pos;
        a.altNegative = altNeg;
        a.altPositive = altPos;
        return a;
    };
    DefineAxis(keys("Horizontal", Key::Left, Key::Right, Key::A, Key::D));
    DefineAxis(keys("Vertical", Key::Down, Key::Up, Key::S, Key::W));
    auto pointer = [](std::string name, InputAxis::Source source) {
        InputAxis a;
        a.name = std::move(name);
        a.source = source;
        a.sensitivity = kPointerSensitivity;
        return a;
    };
    DefineAxis(pointer("Mouse X", InputAxis::Source::PointerX));
    DefineAxis(pointer("Mouse Y", InputAxis::Source::PointerY));
    DefineAxis(pointer("Mouse ScrollWheel", InputAxis::Source::ScrollWheel));

    MapButton("Fire1", Key::LeftControl);
    MapButton("Fire1", Key::Mouse0);
    MapButton("Fire2", Key::LeftAlt);
    MapButton("Fire2", Key::Mouse1);
    MapButton("Fire3", Key::LeftShift);
    MapButton("Fire3", Key::Mouse2);
    MapButton("Jump", Key::Space);
    MapButton("Submit", Key::Return);
    MapButton("Submit", Key::Space);
    MapButton("Cancel", Key::Escape);
}

// ---- frame latch ------------------------------------------------------------------------

void Input::Latch() {
    Application* app = Application::TryCurrent();
    // Without an application each call counts as a new frame.
    long frame = app ? app->time().frameCount : latchedFrame_ + 1;
    // Further calls within a frame do nothing, so readers in that frame see the same state.
    if (frame == latchedFrame_) return;
    latchedFrame_ = frame;

    // Must run before any event is applied: it clears last frame's down and up flags and saves the
    // positions that deltas are measured from.
    BeginFrame();
    Batch batch;
    size_t used = 0;
    while (used < queue_.size() && Apply(queue_[used], batch)) ++used;
    // Only the applied part leaves the queue. Press, release and press of one key queued together
    // take three frames: the first press now, the release next frame, the second press in the one
    // after.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));

    scroll_ = pendingScroll_;
    pendingScroll_ = {};
    // This is the net movement of the frame: from x 10 to 15 and back to 12 gives 2.
    mouseDelta_ = mousePosition_ - previousMouse_;
    // Needs the scroll, mouse and finger values settled above. It gets the unscaled frame time, or
    // 0 without an application, where key axes then update only their raw value.
    UpdateAxes(app ? app->time().unscaledDeltaTime : 0.0f);
    BuildFrameViews();
}

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    previousMouse_ = mousePosition_;
    // Fingers lifted last frame were reported as Ended once; now they are gone.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (Finger& f : fingers_) {
        f.previous = f.position;
        f.began = false;
    }
}

// Applies one event; false when it would undo a change already made this frame, so it and
// everything after it wait for the next frame (keeps the order of events).
bool Input::Apply(const QueuedEvent& e, Batch& batch) {
    using T = QueuedEvent::Type;
    switch (e.type) {
        case T::Key: {
            bool down = e.value.x > 0.5f;
            // An event that repeats the current state is consumed without setting a flag, so key
            // auto-repeat does not look like a new press.
            if (held_[Index(e.key)] == down) return true;
            if (!batch.keys.insert(e.key).second) return false;
            SetKeyState(e.key, down);
            return true;
        }
        case T::PointerDown:
        case T::PointerUp: {
            bool down = e.type == T::PointerDown;
            if (e.id < 0) {
                Key k = MouseKey(e.id);
                mousePresent_ = true;
                // Leaving before the position is stored keeps a postponed click from moving the
                // pointer early.
                if (held_[Index(k)] != down && !batch.keys.insert(k).second) return false;
                mousePosition_ = e.value;
                if (held_[Index(k)] != down) SetKeyState(k, down);
                return true;
            }
            Finger* f = FindFinger(e.id);
            // A finger lifted this frame is still in the list but counts as up.
            bool isDown = f && !f->ended;
            if (isDown == down) {  // no change of state: just a position update
                if (f) f->position = e.value;
                return true;
            }
            // This also keeps an id from appearing twice in the list: a finger lifted this frame
            // cannot land again until the ended entry is gone.
            if (!batch.fingers.insert(e.id).second) return false;
            if (down) {
                // Current and previous position both start at the touch point.
                fingers_.push_back({e.id, e.value, e.value, true, false});
            } else {
                // `f` is not null here: an up event gets this far only if the finger was found and
                // down.
                f->position = e.value;
                f->ended = true;
            }
            return true;
        }
        case T::PointerMove:
            if (e.id < 0) {
                mousePresent_ = true;
                mousePosition_ = e.value;
            } else if (Finger* f = FindFinger(e.id); f && !f->ended) {
                // Moves for a finger that is not down are consumed without effect.
                f->position = e.value;
            }
            return true;
        case T::Scroll:
            // Adds up, so several wheel steps in one frame count together.
            pendingScroll_ += e.value;
            return true;
    }
    return true;
}

// `held_` lasts until the opposite event, while the `down_` or `up_` flag lasts until the next
// BeginFrame.
void Input::SetKeyState(Key key, bool down) {
    size_t i = Index(key);
    held_[i] = down;
    (down ? down_ : up_)[i] = true;
}

Input::Finger* Input::FindFinger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

// Rebuilds both lists from scratch. The mouse appears once an event for it has been applied, as a
// single pointer carrying the left button's state; each finger goes into both lists.
void Input::BuildFrameViews() {
    touches_.clear();
    pointers_.clear();
    if (mousePresent_) {
        size_t m = Index(Key::Mouse0);
        pointers_.push_back({kMouseLeft, mousePosition_, mouseDelta_, held_[m], down_[m], up_[m]});
    }
    for (const Finger& f : fingers_) {
        Vec2 delta = f.began ? Vec2{} : f.position - f.previous;
        // The order of the tests matters: a finger that moves 4 pixels and lifts in the same frame
        // reports Ended, with the 4 pixels still in its delta.
        TouchPhase phase = f.began                          ? TouchPhase::Began
                           : f.ended                        ? TouchPhase::Ended
                           : (delta.x != 0 || delta.y != 0) ? TouchPhase::Moved
                                                            : TouchPhase::Stationary;
        touches_.push_back({f.id, f.position, delta, phase});
        pointers_.push_back({f.id, f.position, delta, !f.ended, f.began, f.ended});
    }
}

// ---- injection --------------------------------------------------------------------------

void Input::InjectKey(Key key, bool down) {
    // Apply indexes the key arrays without a check of its own, so bad keys must be stopped here.
    if (!ValidKey(key)) {
        spdlog::warn("input: ignoring an event for an unknown key");
        return;
    }
    queue_.push_back({QueuedEvent::Type::Key, key, 0, {down ? 1.0f : 0.0f, 0}});
}

void Input::InjectPointer(int id, Vec2 position, bool down) {
    // Negative ids are mouse buttons and the rest are fingers; an unknown negative id would become
    // Key::None in Apply.
    if (id < 0 && MouseKey(id) == Key::None) {
        spdlog::warn("input: ignoring unknown mouse pointer id {}", id);
        return;
    }
    auto type = down ? QueuedEvent::Type::PointerDown : QueuedEvent::Type::PointerUp;
    queue_.push_back({type, Key::None, id, position});
}

void Input::InjectPointerMove(int id, Vec2 position) {
    queue_.push_back({QueuedEvent::Type::PointerMove, Key::None, id, position});
}

void Input::InjectScroll(Vec2 delta) {
    queue_.push_back({QueuedEvent::Type::Scroll, Key::None, 0, delta});
}

// ---- keys and mouse ---------------------------------------------------------------------

bool Input::GetKey(Key key) const {
    return ValidKey(key) && held_[Index(key)];
}
bool Input::GetKeyDown(Key key) const {
    return ValidKey(key) && down_[Index(key)];
}
bool Input::GetKeyUp(Key key) const {
    return ValidKey(key) && up_[Index(key)];
}

bool Input::GetMouseButton(int button) const {
    // Button 0 becomes pointer id -1, button 1 becomes -2. An id that MouseKey does not know turns
    // into Key::None, which GetKey answers with false.
    return GetKey(MouseKey(-1 - button));
}
bool Input::GetMouseButtonDown(int button) const {
    return GetKeyDown(MouseKey(-1 - button));
}

Touch Input::GetTouch(int i) const {
    if (i < 0 || i >= touchCount()) {
        spdlog::warn("input: GetTouch({}) with {} touches", i, touchCount());
        return {};
    }
    return touches_[static_cast<size_t>(i)];
}

// ---- buttons ----------------------------------------------------------------------------

void Input::MapButton(std::string name, Key key) {
    // Returns before the map lookup, so an invalid key does not create an empty button.
    if (!ValidKey(key)) return;
    auto& keys = buttons_[std::move(name)];
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

const std::vector<Key>* Input::ButtonKeys(std::string_view name) const {
    auto it = buttons_.find(name);
    if (it != buttons_.end()) return &it->second;
    WarnOnce("button", name);
    return nullptr;
}

bool Input::GetButton(std::string_view name) const {
    const auto* keys = ButtonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(), [&](Key k) { return GetKey(k); });
}
// True if any mapped key went down this frame, even while another one holds the button: clicking
// Mouse0 with LeftControl held fires "Fire1" again.
bool Input::GetButtonDown(std::string_view name) const {
    const auto* keys = ButtonKeys(name);
    return keys && std::any_of(keys->begin(), keys->end(), [&](Key k) { return GetKeyDown(k); });
}

void Input::WarnOnce(std::string_view what, std::string_view name) const {
    // Only the first insert of a name succeeds, so a missing name polled every frame logs once.
    if (warned_.insert(std::string(name)).second)
        spdlog::warn("input: no {} named '{}' (define it first)", what, name);
}

// ---- axes -------------------------------------------------------------------------------

void Input::DefineAxis(InputAxis axis) {
    // The name is copied because `axis` is moved into the state before the map key is used.
    // Redefining an axis also resets its values to 0.
    std::string name = axis.name;
    axes_[std::move(name)] = AxisState{std::move(axis), 0, 0};
}

// Opposite keys cancel: Left with D gives 0, Left alone -1. A slot holding Key::None reads as not
// pressed.
float Input::KeysRaw(const InputAxis& a) const {
    float pos = (GetKey(a.positive) || GetKey(a.altPositive)) ? 1.0f : 0.0f;
    float neg = (GetKey(a.negative) || GetKey(a.altNegative)) ? 1.0f : 0.0f;
    return pos - neg;
}

void Input::UpdateAxes(float dt) {
    // The pointer axes follow the mouse and the first finger, whichever moved.
    Vec2 pointerDelta = mouseDelta_;
    // Skipped on the frame the finger lands, matching the zero delta its touch reports.
    if (!fingers_.empty() && !fingers_[0].began)
        pointerDelta += fingers_[0].position - fingers_[0].previous;
    for (auto& [name, s] : axes_) {
        const InputAxis& a = s.def;
        switch (a.source) {
            case InputAxis::Source::Keys: {
                s.raw = KeysRaw(a);
                if (s.raw != 0) {
                    // With snap, a reversal restarts from the centre: at -0.5 with raw 1 the value
                    // first becomes 0.
                    if (a.snap && s.smoothed * s.raw < 0) s.smoothed = 0;
                    // A sensitivity of 3 and a frame of 0.02 s move the value by 0.06 towards the
                    // raw one; with no key held, gravity sets the pace back to 0.
                    s.smoothed = Mathf::MoveTowards(s.smoothed, s.raw, a.sensitivity * dt);
                } else {
                    s.smoothed = Mathf::MoveTowards(s.smoothed, 0, a.gravity * dt);
                }
                break;
            }
            case InputAxis::Source::PointerX:
                // Pointer axes are neither smoothed nor limited: 20 pixels at sensitivity 0.1 give
                // 2.
                s.raw = s.smoothed = pointerDelta.x * a.sensitivity;
                break;
            case InputAxis::Source::PointerY:
                s.raw = s.smoothed = pointerDelta.y * a.sensitivity;
                break;
            case InputAxis::Source::ScrollWheel:
                s.raw = s.smoothed = scroll_.y * a.sensitivity;
                break;
        }
    }
}

float Input::BaseValue(const AxisState& s, bool raw) const {
    return raw ? s.raw : s.smoothed;
}

// A held value wins outright and is returned unclamped. Otherwise the axis and the virtual value
// are added and clamped, so 0.8 + 0.5 gives 1. A name known only as a virtual axis is valid and
// raises no warning.
float Input::Combined(std::string_view name, bool raw) const {
    if (auto h = scriptHeld_.find(name); h != scriptHeld_.end()) return h->second;
    auto a = axes_.find(name);
    auto v = virtual_.find(name);
    if (a == axes_.end() && v == virtual_.end()) {
        WarnOnce("axis", name);
        return 0;
    }
    float value = a == axes_.end() ? 0.0f : BaseValue(a->second, raw);
    if (v == virtual_.end()) return value;
    return Mathf::Clamp(value + v->second, -1.0f, 1.0f);
}

float Input::GetAxis(std::string_view name) const {
    return Combined(name, false);
}
float Input::GetAxisRaw(std::string_view name) const {
    return Combined(name, true);
}

void Input::SetVirtualAxis(std::string name, float value) {
    // NaN and infinity are stored as 0 so they cannot spread through the sum in Combined.
    virtual_[std::move(name)] = std::isfinite(value) ? value : 0.0f;
}
void Input::HoldAxis(std::string name, float value) {
    scriptHeld_[std::move(name)] = std::isfinite(value) ? value : 0.0f;
}
// The axis itself kept updating while held, so the next read returns its current value. Releasing
// a name that is not held does nothing.
void Input::ReleaseAxis(std::string_view name) {
    if (auto it = scriptHeld_.find(name); it != scriptHeld_.end()) scriptHeld_.erase(it);
}

}  // namespace eng
