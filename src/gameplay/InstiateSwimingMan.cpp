/*
 * Hides the figure on board at once and brings in the swimmer through a delayed call.
 */
#include "gameplay/InstiateSwimingMan.h"

#include "platform/core/Template.h"

void InstiateSwimingMan::SwimingManStart() {
    if (eng::GameObject* man = dummyMan.Get()) man->SetActive(false);
    Invoke(&InstiateSwimingMan::EnableSwimingMan, 0.5f);
}

void InstiateSwimingMan::EnableSwimingMan() {
    if (eng::GameObject* swimmer = SwimmimgMan.Get()) {
        swimmer->SetActive(true);
        // Moved up to this object's parent, so that a swimmer placed under this object is not
        // destroyed with it.
        swimmer->transform().SetParent(transform().parent());
    }
    eng::Destroy(&gameObject(), 1.0f);
}
