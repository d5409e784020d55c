/*
 * Opens the box and schedules its own removal, so the caller has nothing to clean up.
 */
#include "menus/LootBoxEffect.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

void LootBoxEffect::StratLootBoxEffect() {
    if (auto* animator = gameObject().GetComponent<eng::Animator>())
        animator->SetBool("Open", true);
    // A box without children opens without a burst.
    if (gameObject().transform().childCount() > 0)
        gameObject().transform().GetChild(0)->gameObject().SetActive(true);
    eng::Destroy(&gameObject(), kSecondsToGo);
}
