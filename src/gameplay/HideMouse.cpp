/*
 * Apply pushes released_ to the input system as visibility and lock state. Update flips the flag
 * on Escape and applies it again every frame, while OnDisable ignores the flag and frees the
 * pointer.
 */
#include "gameplay/HideMouse.h"

#include "platform/input/Input.h"

using eng::CursorLockMode;
using eng::Input;

void HideMouse::OnEnable() {
    // Each spell of play begins with the pointer away again.
    released_ = false;
}

void HideMouse::Start() {
    Apply();
}

void HideMouse::Update() {
    if (Input::Get().GetKeyDown(eng::Key::Escape)) released_ = !released_;
    Apply();
}

void HideMouse::OnDisable() {
    Input& input = Input::Get();
    input.SetCursorVisible(true);
    input.SetCursorLockState(CursorLockMode::None);
}

void HideMouse::Apply() const {
    Input& input = Input::Get();
    input.SetCursorVisible(released_);
    input.SetCursorLockState(released_ ? CursorLockMode::None : CursorLockMode::Confined);
}
