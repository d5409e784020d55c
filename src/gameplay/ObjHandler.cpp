/*
 * Passes its own enable and disable on to objToHandle, skipping an empty reference.
 */
#include "gameplay/ObjHandler.h"

void ObjHandler::OnEnable() {
    if (eng::GameObject* go = objToHandle.Get()) go->SetActive(true);
}

void ObjHandler::OnDisable() {
    if (eng::GameObject* go = objToHandle.Get()) go->SetActive(false);
}
