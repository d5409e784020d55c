#pragma once
// Keyboard keys and mouse buttons as one code space, so a named button can map to either.
#include <string>
#include <string_view>

namespace eng {

enum class Key : int {
    None = 0,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    Up, Down, Left, Right,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, Comma, Period, Slash,
    Mouse0, Mouse1, Mouse2,  // left, right, middle
    // clang-format on
    Count
};

/// Key by its name, case-insensitive: "x", "7", "space", "escape", "up", "left_shift"
/// ("left shift" also works), "mouse0". Key::None when the name is unknown.
Key KeyFromName(std::string_view name);
/// Canonical lower-case name ("left_shift"); "none" for Key::None.
std::string KeyName(Key key);

}  // namespace eng
