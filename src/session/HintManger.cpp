/*
 * Flips isOpen at each press, then passes it to the animator if there is one.
 */
#include "session/HintManger.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

void HintManger::ButtonClick() {
    isOpen = !isOpen;
    if (eng::GameObject* go = ObjectAnimator.Get())
        if (auto* animator = go->GetComponent<eng::Animator>()) animator->SetBool("Open", isOpen);
}
