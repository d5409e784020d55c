#include "menus/StoredChoices.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "gameplay/GameLevels.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"

namespace {

// Moves the int under `key` into [min, max] when it is stored outside; the default of an
// absent key is always valid and is left alone.
void ClampKey(std::string_view key, int min, int max) {
    if (!eng::PlayerPrefs::HasKey(key)) return;
    int value = eng::PlayerPrefs::GetInt(key, min);
    int fixed = std::clamp(value, min, max);
    if (fixed == value) return;
    spdlog::warn("profile: '{}' holds {}, outside {}..{}; using {}", key, value, min, max, fixed);
    eng::PlayerPrefs::SetInt(key, fixed);
}

// An unlock flag is 0 or 1; anything else reads as locked.
void ClampFlag(std::string_view key) {
    if (!eng::PlayerPrefs::HasKey(key)) return;
    int value = eng::PlayerPrefs::GetInt(key, 0);
    if (value == 0 || value == 1) return;
    spdlog::warn("profile: '{}' holds {}, not 0 or 1; treating it as locked (0)", key, value);
    eng::PlayerPrefs::SetInt(key, 0);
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
    ClampKey(PrefsManager::selectedPlayer, 0, lastCrocodile);
    ClampKey(PrefsManager::UnlockLastjeep, 0, lastCrocodile);
    ClampKey(PrefsManager::TryAnimalNo, 0, lastCrocodile);
    for (int j = 0; j < crocodileCount; ++j) ClampFlag(PrefsManager::player(j));
    ClampKey(PrefsManager::level, 1, MissionLevelCount());
    ClampKey(PrefsManager::unlockLevel, 1, MissionLevelCount());
    ClampKey(PrefsManager::unlockLevelDestruction, 1, DestructionLevelCount());
    ClampKey(PrefsManager::coinsEarned, 0, INT32_MAX);
}

}  // namespace StoredChoices
