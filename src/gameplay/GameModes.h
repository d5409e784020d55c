#pragma once
// The stored game-mode string decides the mode: "free", "DestructionMode", and any other
// value plays as a mission.
#include <string>

#include "profile/PrefsManager.h"

namespace gamemode {

inline constexpr const char* kFree = "free";
inline constexpr const char* kDestruction = "DestructionMode";
inline constexpr const char* kMission = "challange";

inline bool IsFree() {
    return PrefsManager::GetGameMode() == kFree;
}
inline bool IsDestruction() {
    return PrefsManager::GetGameMode() == kDestruction;
}
inline bool IsMission() {
    std::string m = PrefsManager::GetGameMode();
    return m != kFree && m != kDestruction;
}

}  // namespace gamemode
