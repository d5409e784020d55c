/*
 * Schedules the delayed destruction of its own object when enabled.
 */
#include "gameplay/DestroyAfter.h"

#include "platform/core/Template.h"

void DestroyAfter::OnEnable() {
    eng::Destroy(&gameObject(), DestroyTime);
}
