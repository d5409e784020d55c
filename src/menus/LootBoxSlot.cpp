/*
 * Refills the slot on enabling; a box already pending destruction counts as gone.
 */
#include "menus/LootBoxSlot.h"

#include "platform/core/GameObject.h"

void LootBoxSlot::OnEnable() {
    eng::GameObject* live = current.Get();
    if (live && !live->IsDestroyPending()) return;
    if (box) current = eng::Instantiate(box, &transform());
}
