#pragma once
// The profile's keys, one row each. The key strings are stored data: never change their
// spelling or case, or every player loses that value. The PrefsManager getters and setters,
// the classes that keep keys of their own (through PrefsManager::Get/Set on their row), the
// prefs tool and the tests all read this table, so a key's type and default are stated here
// and nowhere else. A new key is one more row.
//
// One row per line, unaligned, so that rows added by different people never touch each
// other. Columns: constant (PrefsManager::<constant>), key, type, index, default, range, owner.
//   type  Int, Float, String; Presence: only tested for presence, the default is unused.
//   index Fixed: the key itself; Number: key + a decimal index, no sign or leading zeros
//         ("AbilityNo" + 3 -> "AbilityNo3"); Name: key + a name ("Screen_" + "MainMenu").
//   range the values the game can have written (a profile edited by hand or damaged may hold
//         others). A read outside it is logged once with the key and the value and plays a
//         safe value instead; the read leaves the stored value as it is (the menus store
//         some back, StoredChoices). Any: every value is meaningful, or its reader checks it
//         itself. The named ranges are below the table.
//   owner the operation or class that reads it, for the prefs tool's notes.
// clang-format off
#define CROC_PROFILE_KEYS(X) \
    X(coinsEarned, "COINSEARNED", Int, Fixed, 0, Count, "GetCoinsValue") \
    X(level, "LEVEL", Int, Fixed, 1, MissionLevel, "GetCurrentLevel") \
    X(unlockLevel, "UNLOCKLEVEL", Int, Fixed, 1, MissionUnlock, "GetLevelLocking") \
    X(unlockLevelDestruction, "UNLOCKLEVELDESTRUCTION", Int, Fixed, 1, DestructionUnlock, "GetDestructionLevelLocking") \
    X(unlockLevelDesert, "UNLOCKLEVELDESERT", Int, Fixed, 1, Any, "GetDesertLevelLocking") \
    X(gameMode, "Mode", String, Fixed, profile::kModeFree, Mode, "GetGameMode") \
    X(Modes, "selectMode", Int, Fixed, 1, OrDefault(0, 2), "GetLevelMode") \
    X(CoinMode, "Coinmode", Int, Fixed, 0, Flag, "GetCoinMode") \
    X(FreeModeunlock, "FreeModeunlock", Int, Fixed, 0, Flag, "GetFreeModeStatus") \
    X(selectedPlayer, "SELECTEDPlayer", Int, Fixed, 0, Crocodile, "GetSelectedPlayerValue") \
    X(UnlockLastjeep, "UnlockLastjeep", Int, Fixed, 0, Crocodile, "GetLastJeepUnlock") \
    X(TryAnimal, "TryAnimal", Int, Fixed, 0, Flag, "GetTryAnimal") \
    X(TryAnimalNo, "TryAnimalNo", Int, Fixed, 0, Crocodile, "GetTryAnimalNo") \
    X(ComeForSelection, "ComeForSelection", Int, Fixed, 0, Flag, "GetComeForSelection") \
    X(FirstTimeGame, "FirstTimeGame", Int, Fixed, 0, Flag, "GetFirstTimeGame") \
    X(Tutorial, "TutorialShow", Int, Fixed, 0, Flag, "GetTutorial") \
    X(PrivacyPolicy, "policy", Int, Fixed, 0, Flag, "GetPrivacyPolicy") \
    X(IsRateUs, "RateUs", Int, Fixed, 0, Flag, "GetRateUs") \
    X(Sounds, "sounds", Float, Fixed, 1.0f, Volume, "GetSound") \
    X(Vibration, "vibration", Int, Fixed, 1, Flag, "GetVibration") \
    X(gameQuality, "Quality", Int, Fixed, 6, Any, "GetGameQuality") \
    X(freeModeTutorialDone, "FreeModeTutorialDone", Int, Fixed, 0, Flag, "FreeModeTutorialDone") \
    X(FirstTimeQuest, "FirstTimeQuest", Int, Fixed, 0, Flag, "SetQuestFirstTime") \
    X(expLevelNo, "ExpLevelNo", Int, Fixed, 1, AtLeast(1), "ExpLevelNo") \
    X(currentExperience, "CurrentExperience", Int, Fixed, 0, Count, "CurrentExperience") \
    X(player, "player", Int, Number, 0, Flag, "GetPlayerState") \
    X(videoCount, "videoCount", Int, Number, 0, Count, "GetVideosCountToUnlockCharacter") \
    X(AbilityNo, "AbilityNo", Int, Number, 1, Count, "GetAbilityStatus") \
    X(currentGlasses, "currentGlasses", Int, Number, 0, Index, "CurrentGlasses") \
    X(currentNeckBand, "currentNeckBand", Int, Number, 0, Index, "CurrentNeckBand") \
    X(currentGlassesLocked, "currentGlassesLocked", Int, Number, 0, Flag, "IsGlassesUnlocked") \
    X(currentNeckBandLocked, "currentNeckBandLocked", Int, Number, 0, Flag, "IsNeckBandUnlocked") \
    X(Quest, "Quest", Int, Number, -1, QuestIndex, "GetCurrentQuest") \
    X(CurrentQuestEnemyCount, "CurrentQuestEnemyCount", Int, Number, 0, Count, "GetCurrentQuestEnemyCount") \
    X(QuestCompleted, "QuestCompleted", Int, Number, 0, Flag, "GetQuestCompleted") \
    /* Keys that other classes read and write directly. */ \
    X(freeModeUnlocked, "freeModeUnlocked", Int, Fixed, 0, Flag, "LevelSelecionHandler.freeModeUnlocked") \
    X(FirstTimeSpin, "FirstTimeSpin", Int, Fixed, 0, Flag, "SpinWheelManager.FirstTimeSpin") \
    X(FirstTimeLottery, "FirstTimeLottery", Int, Fixed, 0, Flag, "LotteryManager.FirstTimeLottery") \
    X(claim, "claim", Int, Number, 0, Flag, "Achivements") \
    X(GetWatchVideo, "GetWatchVideo", Int, Number, 0, Count, "StoreScript") \
    X(CrocoFill, "CrocoFill", Int, Fixed, 0, Any, "LevelCompleteScript.CrocoFillPref") \
    X(CrocoFill2, "CrocoFill2", Int, Fixed, 0, Any, "LevelCompleteScript.CrocoFillPref2") \
    X(ShowRewardPref, "ShowRewardPref", Int, Fixed, 0, OrDefault(0, 2), "LevelCompleteScript.ShowRewardPref") \
    X(QuestCountPref, "QuestCountPref", Int, Number, 1, AtLeast(1), "FreeModeQuest.QuestCountPref") \
    X(Screen_, "Screen_", Int, Name, 0, Any, "AllScreens.EventStatus") \
    X(ABTestingRecieved, "ABTestingRecieved", Presence, Fixed, 0, Any, "AdsIds_Vesk") \
    X(CheckInternet, "CheckInternet", Int, Fixed, 1, Flag, "AdsIds_Vesk") \
    X(DailyRewardLastClaimDay, "DailyRewardLastClaimDay", Int, Fixed, -1, Any, "DailyRewardCalendar (days since 1970 of the last claim)") \
    X(DailyRewardNextDay, "DailyRewardNextDay", Int, Fixed, 1, Any, "DailyRewardCalendar (the day of the cycle to pay next)") \
    X(Fullscreen, "Fullscreen", Int, Fixed, 0, Flag, "MainMenuManager.SettingFullscreen") \
    X(WindowWidth, "WindowWidth", Int, Fixed, 1280, Any, "MainMenuManager.NextWindowSize") \
    X(WindowHeight, "WindowHeight", Int, Fixed, 720, Any, "MainMenuManager.NextWindowSize") \
    /* end of the table: add rows above this line */
// clang-format on

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace profile {

// The game-mode values stored under "Mode", compared by exact, case-sensitive equality.
inline constexpr const char* kModeFree = "free";  ///< also what a fresh profile plays
inline constexpr const char* kModeMission = "challange";
inline constexpr const char* kModeDestruction = "DestructionMode";
/// Every mode the menus can store, in the menus' order.
inline constexpr const char* kModes[] = {kModeMission, kModeDestruction, kModeFree};

// How many levels each mode has and how many crocodiles a list may hold: the stored level and
// crocodile numbers count in them (gamelevels:: and the crocodile list read them here).
inline constexpr int kMissionLevels = 20;
inline constexpr int kDestructionLevels = 10;
inline constexpr int kMaxCrocodiles = 64;

// --- The range column. ---

/// What a read outside the range plays.
enum class Fix {
    Clamp,    ///< the nearest end of the range: amounts, counts and progress
    Default,  ///< the row's default: choices, flags and numbers that name something
};

/// The values a number row can hold; unbounded: any.
template <class V>
struct Range {
    bool bounded = false;
    V min{};
    V max{};
    Fix fix = Fix::Default;
};

/// The texts a text row can hold; a read of any other plays `otherwise`.
struct Choices {
    const char* const* values = nullptr;  ///< none: any text
    std::size_t count = 0;
    const char* otherwise = nullptr;
};

/// A row's range column type: Choices for text rows, Range<V> for numbers.
template <class V>
using RangeOf = std::conditional_t<std::is_same_v<V, const char*>, Choices, Range<V>>;

/// The column value "Any": every value is meaningful (or its reader checks it).
struct AnyValue {
    template <class R>
    constexpr operator R() const {
        return R{};
    }
};
inline constexpr AnyValue Any{};

inline constexpr int kIntMax = std::numeric_limits<int>::max();

template <class V>
constexpr Range<V> Clamp(V min, V max) {
    return {true, min, max, Fix::Clamp};
}
template <class V>
constexpr Range<V> OrDefault(V min, V max) {
    return {true, min, max, Fix::Default};
}
constexpr Range<int> AtLeast(int min) {
    return Clamp(min, kIntMax);
}

// The named ranges of the table.
inline constexpr Range<int> Flag = OrDefault(0, 1);         ///< 0 or 1
inline constexpr Range<int> Count = AtLeast(0);             ///< coins, charges, videos watched
inline constexpr Range<int> Index = OrDefault(0, kIntMax);  ///< a list position from 0
/// A level to play: another number has always started level 1.
inline constexpr Range<int> MissionLevel = OrDefault(1, kMissionLevels);
/// The next mission to win: one past the last once every mission is won.
inline constexpr Range<int> MissionUnlock = Clamp(1, kMissionLevels + 1);
inline constexpr Range<int> DestructionUnlock = Clamp(1, kDestructionLevels + 1);
/// A crocodile number: the nearest crocodile (the menus also hold it to the list's length).
inline constexpr Range<int> Crocodile = Clamp(0, kMaxCrocodiles - 1);
/// A quest list position, or -1 for an empty slot.
inline constexpr Range<int> QuestIndex = OrDefault(-1, kIntMax);
inline constexpr Range<float> Volume = Clamp(0.0f, 1.0f);
/// Any other text has always played as a mission (gamemode::IsMission), so it still does.
inline constexpr Choices Mode = {kModes, std::size(kModes), kModeMission};

/// A key that is stored as itself. Converts to its key text, for code that names the key.
template <class V>
struct FixedKey {
    const char* key;
    V def;  ///< what the key reads as while it was never written
    RangeOf<V> range;
    const char* owner;
    constexpr operator const char*() const { return key; }
    constexpr operator std::string_view() const { return key; }
};

/// A family of keys: the prefix followed by the decimal text of an index.
template <class V>
struct NumberKey {
    const char* key;
    V def;
    RangeOf<V> range;
    const char* owner;
    std::string operator()(int index) const { return key + std::to_string(index); }
};

/// A family of keys: the prefix followed by a name.
template <class V>
struct NameKey {
    const char* key;
    V def;
    RangeOf<V> range;
    const char* owner;
    std::string operator()(std::string_view name) const { return key + std::string(name); }
};

/// A key whose value is never read, only whether it is there.
struct PresenceKey {
    const char* key;
    int unused;
    AnyValue range;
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
