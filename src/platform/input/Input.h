#pragma once
// Keyboard, mouse and touch state of one frame, and the named axes and buttons of the input
// manager. Backends and scripts inject events at any time; they take effect together at the
// next EarlyUpdate, so a whole frame sees one consistent state and a down or up edge lasts
// exactly one frame. A press and a release of the same key (or pointer) queued before one
// frame are spread over two frames: the game sees one Down frame, then one Up frame.
//
// Positions are in screen pixels with the origin at the bottom-left corner and y going up;
// backends whose windows count from the top must flip y (y = Screen::height() - 1 - row).
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/MathTypes.h"
#include "platform/input/InputAxis.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace eng {

enum class CursorLockMode { None, Locked, Confined };

class Input final : public EngineModule {
  public:
    /// Pointer ids of the mouse buttons; fingers use ids >= 0.
    static constexpr int kMouseLeft = -1;
    static constexpr int kMouseRight = -2;
    static constexpr int kMouseMiddle = -3;

    /// Starts with the default axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y",
    /// "Mouse ScrollWheel") and buttons ("Fire1", "Fire2", "Fire3", "Jump", "Submit", "Cancel").
    Input();

    /// The current application's input module, added on first use.
    static Input& Get();

    void EarlyUpdate() override { Latch(); }
    /// Applies the queued events for this frame; later calls in the same frame do nothing.
    void Latch();

    // --- keys ---
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;

    // --- named buttons ---
    /// Adds `key` to the keys of button `name` (a button is held while any of its keys is).
    void MapButton(std::string name, Key key);
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;

    // --- named axes ---
    /// Adds or replaces the axis of the same name.
    void DefineAxis(InputAxis axis);
    /// Smoothed value in -1..1 for key axes (gravity, sensitivity, snap), plus the virtual
    /// value; a held script value replaces both.
    float GetAxis(std::string_view name) const;
    /// -1, 0 or 1 for key axes, plus the virtual value; a held script value replaces both.
    float GetAxisRaw(std::string_view name) const;
    /// Value contributed by an on-screen control; added to the keys' value (the sum is
    /// clamped to -1..1) until changed. The control writes 0 (or clears it) on release and
    /// when it is disabled.
    void SetVirtualAxis(std::string name, float value);
    /// Script override: the axis reads exactly `value` until ReleaseAxis.
    void HoldAxis(std::string name, float value);
    void ReleaseAxis(std::string_view name);

    // --- mouse ---
    Vec2 mousePosition() const { return mousePosition_; }
    /// True once any mouse event was seen (touch-only devices have no mouse).
    bool mousePresent() const { return mousePresent_; }
    /// Button 0 left, 1 right, 2 middle.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    /// Scroll of this frame (wheel notches; y > 0 away from the user).
    Vec2 mouseScrollDelta() const { return scroll_; }

    // --- touches ---
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Touch `i` of this frame (0 .. touchCount-1); a default touch when out of range.
    Touch GetTouch(int i) const;
    const std::vector<Touch>& touches() const { return touches_; }

    /// The mouse's left button (when a mouse is present) and every finger, for the UI.
    const std::vector<PointerState>& pointers() const { return pointers_; }

    // --- cursor (applied by the window backend) ---
    bool cursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    CursorLockMode cursorLockState() const { return cursorLock_; }
    void SetCursorLockState(CursorLockMode mode) { cursorLock_ = mode; }

    // --- gamepads (counted by the window backend; none headless unless a test says so) ---
    int gamepadCount() const { return gamepads_; }
    void SetGamepadCount(int count) { gamepads_ = count; }

    // --- injection by backends and scripts (applied at the next Latch) ---
    void InjectKey(Key key, bool down);
    /// A mouse button (ids kMouseLeft..kMouseMiddle) or a finger (id >= 0) goes down or up
    /// at `position`.
    void InjectPointer(int id, Vec2 position, bool down);
    /// The mouse (any negative id) or a held finger moves to `position`.
    void InjectPointerMove(int id, Vec2 position);
    void InjectScroll(Vec2 delta);

  private:
    struct QueuedEvent {
        enum class Type { Key, PointerDown, PointerUp, PointerMove, Scroll } type;
        Key key = Key::None;
        int id = 0;
        Vec2 value;
    };
    struct Finger {
        int id = 0;
        Vec2 position;
        Vec2 previous;
        bool began = false;
        bool ended = false;
    };
    struct AxisState {
        InputAxis def;
        float smoothed = 0;
        float raw = 0;
    };
    struct Batch;

    void InstallDefaults();
    void BeginFrame();
    bool Apply(const QueuedEvent& e, Batch& batch);
    void SetKeyState(Key key, bool down);
    Finger* FindFinger(int id);
    void UpdateAxes(float dt);
    void BuildFrameViews();
    float KeysRaw(const InputAxis& a) const;
    float BaseValue(const AxisState& s, bool raw) const;
    float Combined(std::string_view name, bool raw) const;
    const std::vector<Key>* ButtonKeys(std::string_view name) const;
    void WarnOnce(std::string_view what, std::string_view name) const;

    static constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);
    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> up_{};
    Vec2 mousePosition_;
    Vec2 mouseDelta_;
    Vec2 previousMouse_;
    bool mousePresent_ = false;
    Vec2 scroll_;
    Vec2 pendingScroll_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<PointerState> pointers_;
    std::vector<QueuedEvent> queue_;
    long latchedFrame_ = -1;

    std::map<std::string, AxisState, std::less<>> axes_;
    std::map<std::string, std::vector<Key>, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> virtual_;
    std::map<std::string, float, std::less<>> scriptHeld_;
    mutable std::set<std::string, std::less<>> warned_;

    bool cursorVisible_ = true;
    CursorLockMode cursorLock_ = CursorLockMode::None;
    int gamepads_ = 0;
};

}  // namespace eng
