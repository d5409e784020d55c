/*
 * Switches the listed objects off; nothing here turns them on again.
 */
#include "gameplay/DisableCustomObject.h"

void DisableCustomObject::OnEnable() {
    for (const auto& ref : Allonjects)
        if (eng::GameObject* go = ref.Get()) go->SetActive(false);
}
