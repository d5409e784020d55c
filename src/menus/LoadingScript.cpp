/*
 * Arms one delayed call in Start, which deactivates the object.
 */
#include "menus/LoadingScript.h"

#include "platform/core/GameObject.h"

void LoadingScript::Start() {
    Invoke(&LoadingScript::False, time);
}

void LoadingScript::False() {
    gameObject().SetActive(false);
}
