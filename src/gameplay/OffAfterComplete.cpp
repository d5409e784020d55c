/*
 * Deactivates its own game object on request and offers no way back.
 */
#include "gameplay/OffAfterComplete.h"

void OffAfterComplete::UpdateOff() {
    gameObject().SetActive(false);
}
