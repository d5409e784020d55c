/*
 * Builds a level by instantiating the template at the stored level number minus one. Start first
 * brings a too-high stored level back to 1, and SpawnLevel then reads the profile again, so the
 * reset must come before it.
 */
#include "gameplay/LevelSpawningManager.h"

#include <spdlog/spdlog.h>

#include "gameplay/GameLevels.h"
#include "profile/PrefsManager.h"

void LevelSpawningManager::Start() {
    if (PrefsManager::GetCurrentLevel() >= gamelevels::kMissionLevels)
        PrefsManager::SetCurrentLevel(1);
    SpawnLevel();
}

eng::GameObject* LevelSpawningManager::SpawnLevel() {
    int index = PrefsManager::GetCurrentLevel() - 1;
    // The sign is tested before the cast to size_t; callers get null, plus a log entry, when no
    // template exists.
    if (index < 0 || static_cast<size_t>(index) >= levels.size()) {
        spdlog::error("LevelSpawningManager: no template for level {}", index + 1);
        return nullptr;
    }
    return eng::Instantiate(levels[static_cast<size_t>(index)]);
}
