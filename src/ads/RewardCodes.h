#pragma once
// The rewarded-ad type codes: what a feature writes to Data_Vesk::AdType before it asks for
// a rewarded video, and what the dispatch reads back. The numbers are the game's protocol.
namespace reward {

enum Code : int {
    Coins2 = 2,
    Coins3 = 3,
    CoinsAndRewardedUser = 4,
    LevelMultiplier = 5,
    StoreSlot = 6,
    Continue = 7,
    TryAnimal = 8,
    UnlockNextLevel = 9,
    TryCrocodile = 10,
    TempLevel = 11,
    SpinWheel = 12,
    Lottery = 13,
    Gift = 14,
    DailyReward2x = 15,
    BoostCroco = 16,
    ClaimCroco = 17,
    FreeModeUnlock = 18,
    Glasses = 19,
    Neckband = 20,
    CrocodileVideoCount = 21,
    ClaimGlasses = 22,
    ClaimNeckband = 23,
    FireAbility = 24,
    SnowAbility = 25,
    FireballAbility = 26,
    VenomAbility = 27,
    AirFireAbility = 28,
    OpenWorldUnlock = 29,
};

}  // namespace reward
