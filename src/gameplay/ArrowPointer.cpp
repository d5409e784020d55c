/*
 * Picks a target by tag after a delay, then turns towards it each physics step.
 */
#include "gameplay/ArrowPointer.h"

void ArrowPointer::Start() {
    StartCoroutine(PickTarget());
}

eng::Routine ArrowPointer::PickTarget() {
    co_await eng::WaitForSeconds{kFirstLookDelay};
    if (isInvestigatedLevel)
        ShowPointer();
    else
        enemy = eng::GameObject::FindWithTag("Enemy");
}

void ArrowPointer::ShowPointer() {
    enemy = eng::GameObject::FindWithTag("Proof");
}

void ArrowPointer::FixedUpdate() {
    // With no target, or once it is destroyed, the arrow keeps its last rotation.
    if (eng::GameObject* e = enemy.Get()) transform().LookAt(e->transform().position());
}
