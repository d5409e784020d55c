#include "menus/StoredChoices.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "gameplay/GameLevels.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"

namespace {

// Stores back what the row plays for a stored value outside its range (the read logs it), so
// that the menus and the next run see the repaired value.
void Repair(const profile::Int_Fixed& row) {
    if (!eng::PlayerPrefs::HasKey(row)) return;
    int played = PrefsManager::Get(row);
    if (played != eng::PlayerPrefs::GetInt(row, row.def)) eng::PlayerPrefs::SetInt(row, played);
}
void Repair(const profile::Int_Number& row, int index) {
    std::string key = row(index);
    if (!eng::PlayerPrefs::HasKey(key)) return;
    int played = PrefsManager::Get(row, index);
    if (played != eng::PlayerPrefs::GetInt(key, row.def)) eng::PlayerPrefs::SetInt(key, played);
}

// A crocodile number also has to be one of the list the content holds, which may be shorter
// than any list can be.
void ClampCrocodile(const profile::Int_Fixed& row, int last) {
    Repair(row);
    if (!eng::PlayerPrefs::HasKey(row)) return;
    int value = eng::PlayerPrefs::GetInt(row, row.def);
    if (value <= last) return;
    spdlog::warn("profile: {}: expected a crocodile of the list (0..{}), got {}; using {}", row.key,
                 last, value, last);
    eng::PlayerPrefs::SetInt(row, last);
}

}  // namespace

namespace StoredChoices {

int MissionLevelCount() {
    return gamelevels::kMissionLevels;
}

int DestructionLevelCount() {
    return gamelevels::kDestructionLevels;
}

void Clamp(int crocodileCount) {
    int lastCrocodile = std::max(0, crocodileCount - 1);
    ClampCrocodile(PrefsManager::selectedPlayer, lastCrocodile);
    ClampCrocodile(PrefsManager::UnlockLastjeep, lastCrocodile);
    ClampCrocodile(PrefsManager::TryAnimalNo, lastCrocodile);
    for (int j = 0; j < crocodileCount; ++j) Repair(PrefsManager::player, j);
    Repair(PrefsManager::level);
    Repair(PrefsManager::unlockLevel);
    Repair(PrefsManager::unlockLevelDestruction);
    Repair(PrefsManager::coinsEarned);
}

}  // namespace StoredChoices
