/*
 * Blocks repeated presses by disabling the button and setting isAttacking until a timed call to
 * MakeActive restores both.
 */
#include "gameplay/AttackDelay.h"

#include "gameplay/GameModes.h"
#include "platform/ui/Button.h"
#include "profile/PrefsManager.h"

void AttackDelay::Start() {
    // Outside missions the object keeps the active state it already has.
    if (gamemode::IsMission()) gameObject().SetActive(PrefsManager::GetCurrentLevel() != 1);
}

eng::Button* AttackDelay::ButtonOf() {
    return GetComponent<eng::Button>();
}

void AttackDelay::Press() {
    if (isAttacking) return;
    if (eng::Button* b = ButtonOf()) b->SetInteractable(false);
    isAttacking = true;
    Invoke(&AttackDelay::MakeActive, kRestSeconds);
}

void AttackDelay::MakeActive() {
    if (eng::Button* b = ButtonOf()) b->SetInteractable(true);
    isAttacking = false;
}
