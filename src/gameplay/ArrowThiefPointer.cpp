/*
 * Looks up its target once at start, then faces it while it exists.
 */
#include "gameplay/ArrowThiefPointer.h"

void ArrowThiefPointer::Start() {
    enemy = eng::GameObject::FindWithTag("Enemy");
}

void ArrowThiefPointer::FixedUpdate() {
    if (eng::GameObject* e = enemy.Get()) transform().LookAt(e->transform().position());
}
