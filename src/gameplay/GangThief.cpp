/*
 * Start launches a coroutine that waits, then disables the animator if the object has one.
 */
#include "gameplay/GangThief.h"

#include "platform/anim/Animator.h"

void GangThief::Start() {
    StartCoroutine(Freeze());
}

eng::Routine GangThief::Freeze() {
    co_await eng::WaitForSeconds{time};
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetEnabled(false);
}
