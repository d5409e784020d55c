/*
 * Compares the target's state with the gamepad count each frame and calls SetEnabled only when
 * they differ.
 */
#include "gameplay/EnableWithGamepad.h"

#include "platform/input/Input.h"

void EnableWithGamepad::Follow() const {
    eng::Component* c = target.Get();
    if (!c) return;
    const bool pad = eng::Input::Get().gamepadCount() > 0;
    if (c->enabled() != pad) c->SetEnabled(pad);
}
