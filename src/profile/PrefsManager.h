#pragma once
// The player profile: one getter and one setter per stored value, over the persistent
// key/value store. Nothing is kept here: every get asks the store (which answers repeated reads
// from memory) and every set writes it through, so a value written in one scene is seen by the
// next scene and the next run. A key that was never written reads as the default of the
// operation that reads it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "profile/ProfileKeys.h"

class PrefsManager {
  public:
    PrefsManager() = default;

    // One constant per row of the key table (ProfileKeys.h): PrefsManager::coinsEarned is
    // the row of "COINSEARNED", PrefsManager::AbilityNo(3) the key "AbilityNo3".
#define CROC_PROFILE_KEY_CONSTANT(name, key, type, index, def, range, owner) \
    static constexpr profile::type##_##index name{key, def, profile::range, owner};
    CROC_PROFILE_KEYS(CROC_PROFILE_KEY_CONSTANT)
#undef CROC_PROFILE_KEY_CONSTANT

    // Reads and writes through a row, with the row's default: for classes that keep keys of
    // their own (PrefsManager::Get(PrefsManager::CrocoFill)). A stored value outside the row's
    // range reads as its safe value (logged once per key and value); writes are unchecked.
    static int Get(const profile::Int_Fixed& k);
    static void Set(const profile::Int_Fixed& k, int value);
    static float Get(const profile::Float_Fixed& k);
    static void Set(const profile::Float_Fixed& k, float value);
    static std::string Get(const profile::String_Fixed& k);
    static void Set(const profile::String_Fixed& k, std::string_view value);
    static int Get(const profile::Int_Number& k, int index);
    static void Set(const profile::Int_Number& k, int index, int value);
    static int Get(const profile::Int_Name& k, std::string_view name);
    static void Set(const profile::Int_Name& k, std::string_view name, int value);
    static bool Has(const profile::PresenceKey& k);

    // Game-mode values stored under "Mode" (ProfileKeys.h).
    static constexpr const char* DestructionMode = profile::kModeDestruction;
    static constexpr const char* kModeFree = profile::kModeFree;
    static constexpr const char* kModeMission = profile::kModeMission;

    static int GetCoinsValue();
    static void SetCoinsValue(int value);
    static int GetCurrentLevel();
    static void SetCurrentLevel(int value);
    static int GetLevelLocking();
    static void SetLevelLocking(int value);
    static int GetDestructionLevelLocking();
    static void SetDestructionLevelLocking(int value);
    static int GetDesertLevelLocking();
    static std::string GetGameMode();
    static void SetGameMode(std::string_view value);
    static int GetLevelMode();
    static void SetLevelMode(int value);
    static int GetCoinMode();
    static void SetCoinMode(int value);
    static int GetFreeModeStatus();
    static void SetFreeModeStatus(int value);
    static int GetSelectedPlayerValue();
    static void SetSelectedPlayerValue(int value);
    static int GetLastJeepUnlock();
    static void SetLastJeepUnlock(int value);
    static int GetTryAnimal();
    static void SetTryAnimal(int value);
    static int GetTryAnimalNo();
    static void SetTryAnimalNo(int value);
    static int GetComeForSelection();
    static void SetComeForSelection(int value);
    static int GetFirstTimeGame();
    static void SetFirstTimeGame(int value);
    static int GetTutorial();
    static void SetTutorial(int value);
    static int GetPrivacyPolicy();
    static void SetPrivacyPolicy(int value);
    static int GetRateUs();
    static void SetRateUs(int value);
    static float GetSound();
    static void SetSound(float value);
    static int GetVibration();
    static void SetVibration(int value);
    static int GetGameQuality();
    static void SetGameQuality(int value);

    // Read/write properties: X() reads, X(value) writes.
    static int FreeModeTutorialDone();
    static void FreeModeTutorialDone(int value);
    static int SetQuestFirstTime();
    static void SetQuestFirstTime(int value);
    static int ExpLevelNo();
    static void ExpLevelNo(int value);
    static int CurrentExperience();
    static void CurrentExperience(int value);
    /// Glasses / neckband of the crocodile stored under "SELECTEDPlayer" at the call.
    static int CurrentGlasses();
    static void CurrentGlasses(int value);
    static int CurrentNeckBand();
    static void CurrentNeckBand(int value);

    // Indexed keys.
    static int GetPlayerState(int playerNumber);
    /// Also records playerNumber as the last unlocked crocodile, whatever the value.
    static void SetPlayerState(int playerNumber, int value);
    static int GetVideosCountToUnlockCharacter(int characterNo);
    static void SetVideosCountToUnlockCharacter(int characterNo, int count);
    /// Remaining charges of an ability (0 fire ... 4 air fire); a fresh profile has one.
    static int GetAbilityStatus(int playerNumber);
    static void SetAbalityStatus(int playerNumber, int value);
    static bool IsGlassesUnlocked(int index);
    static void UnlockGlasses(int index);
    static bool IsNeckBandUnlocked(int index);
    static void UnlockNeckBand(int index);
    /// Quest definition index shown in a quest slot; -1 = none.
    static int GetCurrentQuest(int questNum);
    static void SetCurrentQuest(int questNum, int index);
    static int GetCurrentQuestEnemyCount(int currentQuest);
    static void SetCurrentQuestEnemyCount(int currentQuest, int enemyCount);
    /// QuestNo is the 1-based quest number; stored under "QuestCompleted" + (QuestNo - 1).
    static int GetQuestCompleted(int QuestNo);
    static void SetQuestCompleted(int QuestNo, int value);

    /// Deletes every key of the profile.
    static void DeleteAll();

    // --- The key table, for tools (the prefs command) and tests. ---
    enum class KeyType { Int, Float, String };
    using Default = std::variant<int, float, std::string>;
    struct KeyInfo {
        std::string key;  ///< fixed key, or the prefix of an indexed key
        KeyType type;
        std::optional<Default> def;  ///< none: tested for presence only
        enum Index { None, Number, Name } index = None;
        std::string owner;  ///< operation or class that reads it
        /// The values the game writes, as text ("0..1", "at least 0", "one of ..."); empty: any.
        std::string valid;
        /// What the game plays instead of a stored `value` outside the range; none when the
        /// range holds it (or the value is of another type, which reads as the default).
        std::function<std::optional<Default>(const Default& value)> safeValue;
    };
    static const std::vector<KeyInfo>& KeyTable();
    /// The table entry a concrete key belongs to ("AbilityNo3" -> "AbilityNo"), or null.
    static const KeyInfo* FindKey(std::string_view key);
};
