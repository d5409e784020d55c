#pragma once
// The profile's keys, one row each. The key strings are stored data: never change their
// spelling or case, or every player loses that value. The PrefsManager getters and setters,
// the classes that keep keys of their own (through PrefsManager::Get/Set on their row), the
// prefs tool and the tests all read this table, so a key's type and default are stated here
// and nowhere else. A new key is one more row.
//
// One row per line, unaligned, so that rows added by different people never touch each
// other. Columns: constant (PrefsManager::<constant>), key, type, index, default, owner.
//   type  Int, Float, String; Presence: only tested for presence, the default is unused.
//   index Fixed: the key itself; Number: key + a decimal index, no sign or leading zeros
//         ("AbilityNo" + 3 -> "AbilityNo3"); Name: key + a name ("Screen_" + "MainMenu").
//   owner the operation or class that reads it, for the prefs tool's notes.
// clang-format off
#define CROC_PROFILE_KEYS(X) \
    X(coinsEarned, "COINSEARNED", Int, Fixed, 0, "GetCoinsValue") \
    X(level, "LEVEL", Int, Fixed, 1, "GetCurrentLevel") \
    X(unlockLevel, "UNLOCKLEVEL", Int, Fixed, 1, "GetLevelLocking") \
    X(unlockLevelDestruction, "UNLOCKLEVELDESTRUCTION", Int, Fixed, 1, "GetDestructionLevelLocking") \
    X(unlockLevelDesert, "UNLOCKLEVELDESERT", Int, Fixed, 1, "GetDesertLevelLocking") \
    X(gameMode, "Mode", String, Fixed, profile::kModeFree, "GetGameMode") \
    X(Modes, "selectMode", Int, Fixed, 1, "GetLevelMode") \
    X(CoinMode, "Coinmode", Int, Fixed, 0, "GetCoinMode") \
    X(FreeModeunlock, "FreeModeunlock", Int, Fixed, 0, "GetFreeModeStatus") \
    X(selectedPlayer, "SELECTEDPlayer", Int, Fixed, 0, "GetSelectedPlayerValue") \
    X(UnlockLastjeep, "UnlockLastjeep", Int, Fixed, 0, "GetLastJeepUnlock") \
    X(TryAnimal, "TryAnimal", Int, Fixed, 0, "GetTryAnimal") \
    X(TryAnimalNo, "TryAnimalNo", Int, Fixed, 0, "GetTryAnimalNo") \
    X(ComeForSelection, "ComeForSelection", Int, Fixed, 0, "GetComeForSelection") \
    X(FirstTimeGame, "FirstTimeGame", Int, Fixed, 0, "GetFirstTimeGame") \
    X(Tutorial, "TutorialShow", Int, Fixed, 0, "GetTutorial") \
    X(PrivacyPolicy, "policy", Int, Fixed, 0, "GetPrivacyPolicy") \
    X(IsRateUs, "RateUs", Int, Fixed, 0, "GetRateUs") \
    X(Sounds, "sounds", Float, Fixed, 1.0f, "GetSound") \
    X(Vibration, "vibration", Int, Fixed, 1, "GetVibration") \
    X(gameQuality, "Quality", Int, Fixed, 6, "GetGameQuality") \
    X(freeModeTutorialDone, "FreeModeTutorialDone", Int, Fixed, 0, "FreeModeTutorialDone") \
    X(FirstTimeQuest, "FirstTimeQuest", Int, Fixed, 0, "SetQuestFirstTime") \
    X(expLevelNo, "ExpLevelNo", Int, Fixed, 1, "ExpLevelNo") \
    X(currentExperience, "CurrentExperience", Int, Fixed, 0, "CurrentExperience") \
    X(player, "player", Int, Number, 0, "GetPlayerState") \
    X(videoCount, "videoCount", Int, Number, 0, "GetVideosCountToUnlockCharacter") \
    X(AbilityNo, "AbilityNo", Int, Number, 1, "GetAbilityStatus") \
    X(currentGlasses, "currentGlasses", Int, Number, 0, "CurrentGlasses") \
    X(currentNeckBand, "currentNeckBand", Int, Number, 0, "CurrentNeckBand") \
    X(currentGlassesLocked, "currentGlassesLocked", Int, Number, 0, "IsGlassesUnlocked") \
    X(currentNeckBandLocked, "currentNeckBandLocked", Int, Number, 0, "IsNeckBandUnlocked") \
    X(Quest, "Quest", Int, Number, -1, "GetCurrentQuest") \
    X(CurrentQuestEnemyCount, "CurrentQuestEnemyCount", Int, Number, 0, "GetCurrentQuestEnemyCount") \
    X(QuestCompleted, "QuestCompleted", Int, Number, 0, "GetQuestCompleted") \
    /* Keys that other classes read and write directly. */ \
    X(freeModeUnlocked, "freeModeUnlocked", Int, Fixed, 0, "LevelSelecionHandler.freeModeUnlocked") \
    X(FirstTimeSpin, "FirstTimeSpin", Int, Fixed, 0, "SpinWheelManager.FirstTimeSpin") \
    X(FirstTimeLottery, "FirstTimeLottery", Int, Fixed, 0, "LotteryManager.FirstTimeLottery") \
    X(claim, "claim", Int, Number, 0, "Achivements") \
    X(GetWatchVideo, "GetWatchVideo", Int, Number, 0, "StoreScript") \
    X(CrocoFill, "CrocoFill", Int, Fixed, 0, "LevelCompleteScript.CrocoFillPref") \
    X(CrocoFill2, "CrocoFill2", Int, Fixed, 0, "LevelCompleteScript.CrocoFillPref2") \
    X(ShowRewardPref, "ShowRewardPref", Int, Fixed, 0, "LevelCompleteScript.ShowRewardPref") \
    X(QuestCountPref, "QuestCountPref", Int, Number, 1, "FreeModeQuest.QuestCountPref") \
    X(Screen_, "Screen_", Int, Name, 0, "AllScreens.EventStatus") \
    X(ABTestingRecieved, "ABTestingRecieved", Presence, Fixed, 0, "AdsIds_Vesk") \
    X(CheckInternet, "CheckInternet", Int, Fixed, 1, "AdsIds_Vesk") \
    X(DailyRewardLastClaimDay, "DailyRewardLastClaimDay", Int, Fixed, -1, "DailyRewardCalendar (days since 1970 of the last claim)") \
    X(DailyRewardNextDay, "DailyRewardNextDay", Int, Fixed, 1, "DailyRewardCalendar (the day of the cycle to pay next)") \
    X(Fullscreen, "Fullscreen", Int, Fixed, 0, "MainMenuManager.SettingFullscreen") \
    X(WindowWidth, "WindowWidth", Int, Fixed, 1280, "MainMenuManager.NextWindowSize") \
    X(WindowHeight, "WindowHeight", Int, Fixed, 720, "MainMenuManager.NextWindowSize") \
    /* end of the table: add rows above this line */
// clang-format on

#include <string>
#include <string_view>

namespace profile {

// The game-mode values stored under "Mode", compared by exact, case-sensitive equality.
inline constexpr const char* kModeFree = "free";  ///< also what a fresh profile plays
inline constexpr const char* kModeMission = "challange";
inline constexpr const char* kModeDestruction = "DestructionMode";

/// A key that is stored as itself. Converts to its key text, for code that names the key.
template <class V>
struct FixedKey {
    const char* key;
    V def;  ///< what the key reads as while it was never written
    const char* owner;
    constexpr operator const char*() const { return key; }
    constexpr operator std::string_view() const { return key; }
};

/// A family of keys: the prefix followed by the decimal text of an index.
template <class V>
struct NumberKey {
    const char* key;
    V def;
    const char* owner;
    std::string operator()(int index) const { return key + std::to_string(index); }
};

/// A family of keys: the prefix followed by a name.
template <class V>
struct NameKey {
    const char* key;
    V def;
    const char* owner;
    std::string operator()(std::string_view name) const { return key + std::string(name); }
};

/// A key whose value is never read, only whether it is there.
struct PresenceKey {
    const char* key;
    int unused;
    const char* owner;
    constexpr operator const char*() const { return key; }
    constexpr operator std::string_view() const { return key; }
};

// The row's type and index columns name one of these.
using Int_Fixed = FixedKey<int>;
using Float_Fixed = FixedKey<float>;
using String_Fixed = FixedKey<const char*>;
using Int_Number = NumberKey<int>;
using Int_Name = NameKey<int>;
using Presence_Fixed = PresenceKey;

}  // namespace profile
