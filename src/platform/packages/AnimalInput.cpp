/*
 * Turns axes and named buttons into calls on the AnimalController, which keeps movement, sprint
 * and jump for its next move but handles attacks and zone use at once, so ReadInput has to run
 * before the animal moves.
 */
#include "platform/packages/AnimalInput.h"

#include "platform/input/Input.h"
#include "platform/packages/AnimalController.h"

namespace eng {

void AnimalInput::Awake() {
    if (!mapDefaultKeys) return;
    Input& in = Input::Get();
    in.MapButton(attackButton, Key::X);
    in.MapButton(actionButton, Key::E);
    in.MapButton(jumpButton, Key::Space);
    in.MapButton(runButton, Key::Z);
    in.MapButton(sprintButton, Key::LeftShift);
}

// An empty name reads as 0, and as not pressed in the two helpers below, which switches that input
// off.
float AnimalInput::Axis(const std::string& name) const {
    return name.empty() ? 0.0f : Input::Get().GetAxis(name);
}
bool AnimalInput::Pressed(const std::string& button) const {
    return !button.empty() && Input::Get().GetButtonDown(button);
}
bool AnimalInput::Held(const std::string& button) const {
    return !button.empty() && Input::Get().GetButton(button);
}

void AnimalInput::ReadInput(AnimalController& a) {
    ReadMovement(a);
    ReadButtons(a);
}

void AnimalInput::ReadMovement(AnimalController& a) {
    a.SetMovement(Axis(horizontalAxis), Axis(verticalAxis));
    a.SetSprint(Held(sprintButton));
}

// The release goes out on every frame the attack button is up, so a queued attack lasts only while
// the button is held.
void AnimalInput::ReadButtons(AnimalController& a) {
    if (Pressed(attackButton))
        a.SetAttack(-1);
    else if (!Held(attackButton))
        a.ReleaseAttack();
    if (Pressed(actionButton)) a.UseActionZone();
    if (Pressed(jumpButton)) a.Jump();
    if (Pressed(runButton))
        a.SetGait(a.gait() == AnimalController::Gait::Run ? AnimalController::Gait::Walk
                                                          : AnimalController::Gait::Run);
}

}  // namespace eng
