#pragma once
// The request protocol every rewarded feature of the menus follows: write the type code
// (and its argument), ask for a rewarded video, then send the "Requested" event of its
// placement. Controls configured with a bare code send no event (empty placement).
#include <string>

#include "ads/RewardCodes.h"

namespace video {

/// Rewarded-ad type codes the menus request (the dispatcher's codes, ads/RewardCodes.h).
inline constexpr int kUnlockNextLevel = reward::UnlockNextLevel;
inline constexpr int kTryCrocodile = reward::TryCrocodile;
inline constexpr int kTryLevel = reward::TempLevel;
inline constexpr int kGift = reward::Gift;
inline constexpr int kDailyReward2x = reward::DailyReward2x;
inline constexpr int kUnlockFreeMode = reward::FreeModeUnlock;
inline constexpr int kCountTowardCrocodile = reward::CrocodileVideoCount;
inline constexpr int kUnlockCoinsMode = reward::OpenWorldUnlock;

void Request(int code, const std::string& placement = {});

}  // namespace video
