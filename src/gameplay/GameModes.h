#pragma once
// The stored game-mode string decides the mode: "free", "DestructionMode", and any other
// value plays as a mission. The strings are the profile's encoding, stated once in
// PrefsManager.h (DestructionMode, kModeFree, kModeMission).
#include <string>

#include "profile/PrefsManager.h"

namespace gamemode {

inline constexpr const char* kFree = PrefsManager::kModeFree;
inline constexpr const char* kDestruction = PrefsManager::DestructionMode;
inline constexpr const char* kMission = PrefsManager::kModeMission;
/// Every mode the menus can store, in the menus' order.
inline constexpr const auto& kAll = profile::kModes;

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
