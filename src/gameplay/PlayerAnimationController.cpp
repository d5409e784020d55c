/*
 * Passes a number to the "param" integer of an animator found among the children; without an
 * animator nothing happens.
 */
#include "gameplay/PlayerAnimationController.h"

#include "platform/anim/Animator.h"

void PlayerAnimationController::PlayAnimation(int animValue) {
    if (auto* animator = GetComponentInChildren<eng::Animator>(true))
        animator->SetInteger("param", animValue);
}
