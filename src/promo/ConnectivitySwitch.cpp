/*
 * Tests ABTestingRecieved first, so CheckInternet is not consulted before an answer arrived.
 */
#include "promo/ConnectivitySwitch.h"

#include "profile/PrefsManager.h"

int CheckButtonChoice() {
    if (!PrefsManager::Has(PrefsManager::ABTestingRecieved)) return 1;
    return PrefsManager::Get(PrefsManager::CheckInternet);
}
