#pragma once
// How many levels each mode has and which of them play in the city. The content loader holds
// the files to them, and the level manager, the objective tracker, the level spawner and the
// command line read them here.
#include <string_view>

#include "gameplay/GameModes.h"

namespace gamelevels {

// Stated with the profile keys, whose stored level numbers count in them.
inline constexpr int kMissionLevels = profile::kMissionLevels;  ///< missions 1..20, one root each
inline constexpr int kDestructionLevels = profile::kDestructionLevels;  ///< of levels 1..10
inline constexpr int kFirstCityLevel = 9;
inline constexpr int kLastCityLevel = 15;

/// True when level `number` (1-based) plays in the city, in every mode.
constexpr bool IsCityLevel(int number) {
    return number >= kFirstCityLevel && number <= kLastCityLevel;
}

/// True when the destruction mode has a variant of level `number`.
constexpr bool HasDestruction(int number) {
    return number >= 1 && number <= kDestructionLevels;
}

/// The highest level number `mode` can start (from 1). Free mode plays no numbered level but
/// keeps the stored mission level, so it takes the missions' range.
inline int LastLevelOf(std::string_view mode) {
    return mode == gamemode::kDestruction ? kDestructionLevels : kMissionLevels;
}

}  // namespace gamelevels
