#pragma once
// The request protocol every rewarded feature of the menus follows: write the type code
// (and its argument), ask for a rewarded video, then send the "Requested" event of its
// placement. Controls configured with a bare code send no event (empty placement).
#include <string>

namespace video {

/// Rewarded-ad type codes the menus request (the dispatcher's table).
inline constexpr int kUnlockNextLevel = 9;
inline constexpr int kTryCrocodile = 10;
inline constexpr int kTryLevel = 11;
inline constexpr int kGift = 14;
inline constexpr int kDailyReward2x = 15;
inline constexpr int kUnlockFreeMode = 18;
inline constexpr int kCountTowardCrocodile = 21;
inline constexpr int kUnlockCoinsMode = 29;

void Request(int code, const std::string& placement = {});

}  // namespace video
