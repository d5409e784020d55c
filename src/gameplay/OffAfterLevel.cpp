/*
 * Hides its object on enable unless the stored unlock value is 2 or 3; later changes are not
 * noticed until the next enable.
 */
#include "gameplay/OffAfterLevel.h"

#include "profile/PrefsManager.h"

void OffAfterLevel::OnEnable() {
    int unlocked = PrefsManager::GetLevelLocking();
    if (unlocked > 3 || unlocked <= 1) gameObject().SetActive(false);
}
