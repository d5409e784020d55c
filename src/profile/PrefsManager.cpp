/*
 * Reads and writes the player profile through the rows of the key table. Each typed Get asks
 * PlayerPrefs for the value with the row's default, then passes it to Checked, which returns it or
 * a safe replacement and reports the bad value once; Set stores what it is given. The named
 * getters and setters add little more than a choice of row, except for the coin balance, the
 * per-crocodile accessories and the player state. The same rows, turned into KeyInfo records, form
 * the table that tools search with FindKey, and both routes share SafeValue, so a tool's note
 * agrees with what the game plays.
 */
#include "profile/PrefsManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <type_traits>

#include "platform/core/Application.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/store/PlayerPrefs.h"

using eng::PlayerPrefs;

namespace {

// The stored values already reported, so that a value read every frame is logged once.
struct ReportedValues {
    // Holds "key=value" texts such as "COINSEARNED=-5". It belongs to the current application
    // object and gains one entry for each distinct bad pair.
    std::set<std::string> seen;
};

void Report(std::string_view key, const std::string& value, const std::string& valid,
            const std::string& played) {
    auto& seen = eng::Application::Current().Global<ReportedValues>().seen;
    // insert() tells whether the pair is new. A different bad value under the same key is logged
    // again; a return to an earlier one is not.
    if (!seen.insert(std::string(key) + '=' + value).second) return;
    spdlog::warn("profile: {}: expected {}, got {}; playing {}", key, valid, value, played);
}

template <class V>
std::string Text(V v) {
    // The g format keeps six significant digits and drops trailing zeros, so 1.0 becomes "1". Two
    // bad floats that agree in those digits count as one in Report.
    if constexpr (std::is_floating_point_v<V>)
        return fmt::format("{:g}", v);
    else
        return std::to_string(v);
}

template <class V>
std::string Describe(const profile::Range<V>& r) {
    if (!r.bounded) return {};
    // A maximum equal to the type's limit means no upper bound, so Count reads "at least 0"
    // instead of "0..2147483647". Flag reads "0..1".
    if (r.max == std::numeric_limits<V>::max()) return "at least " + Text(r.min);
    return Text(r.min) + ".." + Text(r.max);
}

// For the Mode row this gives: one of "challange", "DestructionMode", "free". With no choices the
// text is empty, which KeyInfo::valid takes as any value.
std::string Describe(const profile::Choices& c) {
    std::string valid;
    for (std::size_t i = 0; i < c.count; ++i)
        valid += (i ? ", \"" : "one of \"") + std::string(c.values[i]) + "\"";
    return valid;
}

// What plays instead of `value`: none when the range holds it.
template <class V>
std::optional<V> SafeValue(V value, V def, const profile::Range<V>& r) {
    if (!r.bounded) return std::nullopt;
    // The cast lets the same test compile for int, where it is always true.
    bool number = !std::isnan(static_cast<double>(value));
    if (number && value >= r.min && value <= r.max) return std::nullopt;
    // With Clamp, a stored UNLOCKLEVEL of 25 becomes 21; with Default, a stored LEVEL of 25
    // becomes 1. NaN takes the default in both cases, because std::clamp would hand NaN back.
    return number && r.fix == profile::Fix::Clamp ? std::clamp(value, r.min, r.max) : def;
}

// Takes no default, since the replacement comes from the choices. For "Mode" the two differ: an
// unwritten key reads as "free", while an unknown text plays as "challange".
std::optional<std::string> SafeValue(const std::string& value, const profile::Choices& c) {
    if (!c.values) return std::nullopt;
    for (std::size_t i = 0; i < c.count; ++i)
        if (value == c.values[i]) return std::nullopt;
    return std::string(c.otherwise);
}

// `value` if the range holds it, else its safe value, logged.
template <class V>
V Checked(std::string_view key, V value, V def, const profile::Range<V>& r) {
    std::optional<V> safe = SafeValue(value, def, r);
    if (!safe) return value;
    // Only the returned value is replaced; the store keeps the bad one, so each later read comes
    // through here again and Report keeps it quiet.
    Report(key, Text(value), Describe(r), Text(*safe));
    return *safe;
}

std::string Checked(std::string_view key, std::string value, const profile::Choices& c) {
    std::optional<std::string> safe = SafeValue(value, c);
    if (!safe) return value;
    // The quotes make an empty or space-padded text visible in the log.
    Report(key, '"' + value + '"', Describe(c), '"' + *safe + '"');
    return *safe;
}

}  // namespace

int PrefsManager::Get(const profile::Int_Fixed& k) {
    // The default is used twice: by the store for an unwritten key, and by Checked as a fallback.
    // Each default in the table lies inside its own range, so a fresh profile logs nothing; keep
    // that true for new rows.
    return Checked(k.key, PlayerPrefs::GetInt(k.key, k.def), k.def, k.range);
}
void PrefsManager::Set(const profile::Int_Fixed& k, int value) {
    PlayerPrefs::SetInt(k.key, value);
}
float PrefsManager::Get(const profile::Float_Fixed& k) {
    return Checked(k.key, PlayerPrefs::GetFloat(k.key, k.def), k.def, k.range);
}
void PrefsManager::Set(const profile::Float_Fixed& k, float value) {
    PlayerPrefs::SetFloat(k.key, value);
}
std::string PrefsManager::Get(const profile::String_Fixed& k) {
    // The default serves only an unwritten key here; a bad text is replaced from the row's
    // choices.
    return Checked(k.key, PlayerPrefs::GetString(k.key, k.def), k.range);
}
void PrefsManager::Set(const profile::String_Fixed& k, std::string_view value) {
    PlayerPrefs::SetString(k.key, value);
}
int PrefsManager::Get(const profile::Int_Number& k, int index) {
    // The full key is built first so that a report names "AbilityNo3", not just the prefix, and
    // each index is logged separately. The index is not checked: a negative one makes a key that
    // FindKey does not recognise.
    std::string key = k(index);
    return Checked(key, PlayerPrefs::GetInt(key, k.def), k.def, k.range);
}
void PrefsManager::Set(const profile::Int_Number& k, int index, int value) {
    PlayerPrefs::SetInt(k(index), value);
}
int PrefsManager::Get(const profile::Int_Name& k, std::string_view name) {
    // The name is appended unchanged, so its spelling and case are part of the stored key:
    // "MainMenu" gives "Screen_MainMenu".
    std::string key = k(name);
    return Checked(key, PlayerPrefs::GetInt(key, k.def), k.def, k.range);
}
void PrefsManager::Set(const profile::Int_Name& k, std::string_view name, int value) {
    PlayerPrefs::SetInt(k(name), value);
}
// Tells only whether the key exists; no Get or Set here takes a presence row.
bool PrefsManager::Has(const profile::PresenceKey& k) {
    return PlayerPrefs::HasKey(k.key);
}

int PrefsManager::GetCoinsValue() {
    return Get(coinsEarned);
}
// Every change of the balance is recorded before it is stored, so the analytics log accounts
// for every coin even when the program dies between the two (the soak checks it).
void PrefsManager::SetCoinsValue(int value) {
    // This is the balance as the game plays it. If -5 is stored it reads as 0, so setting 10
    // records a change from 0 to 10.
    int before = GetCoinsValue();
    // An unchanged balance is neither recorded nor written, so the log holds real changes only.
    if (before == value) return;
    eng::AnalyticsRecorder::Current().Design(
        "CoinsChanged", {{"from", std::to_string(before)}, {"to", std::to_string(value)}});
    Set(coinsEarned, value);
}
int PrefsManager::GetCurrentLevel() {
    // A number outside 1..20 plays level 1, not the nearest level, unlike the unlock values below,
    // which are clamped.
    return Get(level);
}
void PrefsManager::SetCurrentLevel(int value) {
    Set(level, value);
}
int PrefsManager::GetLevelLocking() {
    return Get(unlockLevel);
}
void PrefsManager::SetLevelLocking(int value) {
    Set(unlockLevel, value);
}
int PrefsManager::GetDestructionLevelLocking() {
    return Get(unlockLevelDestruction);
}
void PrefsManager::SetDestructionLevelLocking(int value) {
    Set(unlockLevelDestruction, value);
}
int PrefsManager::GetDesertLevelLocking() {
    // This row accepts any value, so the caller gets whatever int is stored.
    return Get(unlockLevelDesert);
}
std::string PrefsManager::GetGameMode() {
    return Get(gameMode);
}
void PrefsManager::SetGameMode(std::string_view value) {
    Set(gameMode, value);
}
int PrefsManager::GetLevelMode() {
    // A value outside 0..2 reads as 1, the row's default.
    return Get(Modes);
}
void PrefsManager::SetLevelMode(int value) {
    Set(Modes, value);
}
int PrefsManager::GetCoinMode() {
    return Get(CoinMode);
}
void PrefsManager::SetCoinMode(int value) {
    Set(CoinMode, value);
}
int PrefsManager::GetFreeModeStatus() {
    return Get(FreeModeunlock);
}
void PrefsManager::SetFreeModeStatus(int value) {
    Set(FreeModeunlock, value);
}
int PrefsManager::GetSelectedPlayerValue() {
    return Get(selectedPlayer);
}
void PrefsManager::SetSelectedPlayerValue(int value) {
    Set(selectedPlayer, value);
}
int PrefsManager::GetLastJeepUnlock() {
    return Get(UnlockLastjeep);
}
void PrefsManager::SetLastJeepUnlock(int value) {
    Set(UnlockLastjeep, value);
}
int PrefsManager::GetTryAnimal() {
    return Get(TryAnimal);
}
void PrefsManager::SetTryAnimal(int value) {
    Set(TryAnimal, value);
}
int PrefsManager::GetTryAnimalNo() {
    return Get(TryAnimalNo);
}
void PrefsManager::SetTryAnimalNo(int value) {
    Set(TryAnimalNo, value);
}
int PrefsManager::GetComeForSelection() {
    return Get(ComeForSelection);
}
void PrefsManager::SetComeForSelection(int value) {
    Set(ComeForSelection, value);
}
int PrefsManager::GetFirstTimeGame() {
    return Get(FirstTimeGame);
}
void PrefsManager::SetFirstTimeGame(int value) {
    Set(FirstTimeGame, value);
}
int PrefsManager::GetTutorial() {
    // The constant and the stored key differ: this row is kept under "TutorialShow".
    return Get(Tutorial);
}
void PrefsManager::SetTutorial(int value) {
    Set(Tutorial, value);
}
int PrefsManager::GetPrivacyPolicy() {
    return Get(PrivacyPolicy);
}
void PrefsManager::SetPrivacyPolicy(int value) {
    Set(PrivacyPolicy, value);
}
int PrefsManager::GetRateUs() {
    return Get(IsRateUs);
}
void PrefsManager::SetRateUs(int value) {
    Set(IsRateUs, value);
}
float PrefsManager::GetSound() {
    // Held to 0..1: a stored 1.5 plays as 1 and -0.2 as 0, while NaN plays as the default, 1.
    return Get(Sounds);
}
void PrefsManager::SetSound(float value) {
    Set(Sounds, value);
}
int PrefsManager::GetVibration() {
    return Get(Vibration);
}
void PrefsManager::SetVibration(int value) {
    Set(Vibration, value);
}
int PrefsManager::GetGameQuality() {
    return Get(gameQuality);
}
void PrefsManager::SetGameQuality(int value) {
    Set(gameQuality, value);
}
int PrefsManager::FreeModeTutorialDone() {
    return Get(freeModeTutorialDone);
}
void PrefsManager::FreeModeTutorialDone(int value) {
    Set(freeModeTutorialDone, value);
}
// Despite its name, the form without an argument only reads; the overload with a value writes.
int PrefsManager::SetQuestFirstTime() {
    return Get(FirstTimeQuest);
}
void PrefsManager::SetQuestFirstTime(int value) {
    Set(FirstTimeQuest, value);
}
int PrefsManager::ExpLevelNo() {
    return Get(expLevelNo);
}
void PrefsManager::ExpLevelNo(int value) {
    Set(expLevelNo, value);
}
int PrefsManager::CurrentExperience() {
    return Get(currentExperience);
}
void PrefsManager::CurrentExperience(int value) {
    Set(currentExperience, value);
}

// The worn accessory is per crocodile: the key follows the selection at every call.
int PrefsManager::CurrentGlasses() {
    // With crocodile 2 selected this reads "currentGlasses2". To read or change another
    // crocodile's glasses, the selection has to be changed first. The selection is clamped to
    // 0..63, so a damaged one still gives a valid index.
    return Get(currentGlasses, GetSelectedPlayerValue());
}
void PrefsManager::CurrentGlasses(int value) {
    Set(currentGlasses, GetSelectedPlayerValue(), value);
}
int PrefsManager::CurrentNeckBand() {
    return Get(currentNeckBand, GetSelectedPlayerValue());
}
void PrefsManager::CurrentNeckBand(int value) {
    Set(currentNeckBand, GetSelectedPlayerValue(), value);
}

int PrefsManager::GetPlayerState(int playerNumber) {
    return Get(player, playerNumber);
}
void PrefsManager::SetPlayerState(int playerNumber, int value) {
    Set(player, playerNumber, value);
    // A second, separate write. GetLastJeepUnlock clamps to 63, so a larger number would read back
    // as 63 there, while the state itself stays under its exact index.
    SetLastJeepUnlock(playerNumber);
}
int PrefsManager::GetVideosCountToUnlockCharacter(int characterNo) {
    return Get(videoCount, characterNo);
}
void PrefsManager::SetVideosCountToUnlockCharacter(int characterNo, int count) {
    Set(videoCount, characterNo, count);
}
int PrefsManager::GetAbilityStatus(int playerNumber) {
    return Get(AbilityNo, playerNumber);
}
// Spelled differently from GetAbilityStatus, but both use the same row, so they form a pair.
void PrefsManager::SetAbalityStatus(int playerNumber, int value) {
    Set(AbilityNo, playerNumber, value);
}
bool PrefsManager::IsGlassesUnlocked(int index) {
    // The row's name says locked, yet 1 means unlocked and an unwritten key means locked. A stored
    // 7 is outside 0..1 and reads as 0, so it counts as locked too.
    return Get(currentGlassesLocked, index) != 0;
}
void PrefsManager::UnlockGlasses(int index) {
    Set(currentGlassesLocked, index, 1);
}
bool PrefsManager::IsNeckBandUnlocked(int index) {
    return Get(currentNeckBandLocked, index) != 0;
}
void PrefsManager::UnlockNeckBand(int index) {
    // Writes the 1 that IsNeckBandUnlocked looks for; this class has no call that locks a single
    // neckband again.
    Set(currentNeckBandLocked, index, 1);
}
int PrefsManager::GetCurrentQuest(int questNum) {
    // Both an unwritten slot and a number below -1 read as -1, so callers have one value to test
    // for an empty slot.
    return Get(Quest, questNum);
}
void PrefsManager::SetCurrentQuest(int questNum, int index) {
    Set(Quest, questNum, index);
}
int PrefsManager::GetCurrentQuestEnemyCount(int currentQuest) {
    return Get(CurrentQuestEnemyCount, currentQuest);
}
void PrefsManager::SetCurrentQuestEnemyCount(int currentQuest, int enemyCount) {
    Set(CurrentQuestEnemyCount, currentQuest, enemyCount);
}
int PrefsManager::GetQuestCompleted(int QuestNo) {
    // Quest 1 is kept under "QuestCompleted0". The setter must subtract the same 1, or a finished
    // quest would be looked up under its neighbour's key.
    return Get(QuestCompleted, QuestNo - 1);
}
void PrefsManager::SetQuestCompleted(int QuestNo, int value) {
    Set(QuestCompleted, QuestNo - 1, value);
}

// Afterwards the getters answer with their rows' defaults. The list of reported values is not
// cleared, so a bad pair logged before stays quiet if it returns.
void PrefsManager::DeleteAll() {
    PlayerPrefs::DeleteAll();
}

namespace {

using KeyInfo = PrefsManager::KeyInfo;
using KeyType = PrefsManager::KeyType;

// The safe-value column of a row, for values of its type.
template <class V, class R>
std::function<std::optional<PrefsManager::Default>(const PrefsManager::Default&)> SafeOf(V def,
                                                                                         R range) {
    // Copies the default and the range into the function, so it can outlive the call that made it.
    return [def, range](const PrefsManager::Default& d) -> std::optional<PrefsManager::Default> {
        // Text rows hold a const char*, but Default holds a std::string, so they need their own
        // branch; get_if for const char* would not compile on this variant.
        if constexpr (std::is_same_v<V, const char*>) {
            if (auto* s = std::get_if<std::string>(&d)) return SafeValue(*s, range);
        } else if (auto* v = std::get_if<V>(&d)) {
            return SafeValue(*v, def, range);
        }
        // Reached when the value's type is not the row's. Such a value reads as the default, and
        // WarnOnType covers that case.
        return std::nullopt;
    };
}

// A table row as the tools see it.
KeyInfo Info(const profile::Int_Fixed& k) {
    // The values must follow the order of KeyInfo's fields. Overloading on the row's type picks
    // the key type and index kind, so a new kind of row needs an Info of its own.
    return {k.key,
            KeyType::Int,
            k.def,
            KeyInfo::None,
            k.owner,
            Describe(k.range),
            SafeOf(k.def, k.range)};
}
KeyInfo Info(const profile::Float_Fixed& k) {
    return {k.key,
            KeyType::Float,
            k.def,
            KeyInfo::None,
            k.owner,
            Describe(k.range),
            SafeOf(k.def, k.range)};
}
KeyInfo Info(const profile::String_Fixed& k) {
    return {k.key,   KeyType::String,   std::string(k.def),    KeyInfo::None,
            k.owner, Describe(k.range), SafeOf(k.def, k.range)};
}
KeyInfo Info(const profile::Int_Number& k) {
    // The key is only the prefix here; FindKey matches the digits after it.
    return {k.key,
            KeyType::Int,
            k.def,
            KeyInfo::Number,
            k.owner,
            Describe(k.range),
            SafeOf(k.def, k.range)};
}
KeyInfo Info(const profile::Int_Name& k) {
    return {k.key,
            KeyType::Int,
            k.def,
            KeyInfo::Name,
            k.owner,
            Describe(k.range),
            SafeOf(k.def, k.range)};
}
// With no default, the tool's list leaves the key out while it is unset, and its get prints
// "(absent)". The function that always answers none is there because calling an empty
// std::function would throw.
KeyInfo Info(const profile::PresenceKey& k) {
    return {k.key,
            KeyType::Int,
            std::nullopt,
            KeyInfo::None,
            k.owner,
            {},
            [](const PrefsManager::Default&) { return std::optional<PrefsManager::Default>(); }};
}

}  // namespace

const std::vector<PrefsManager::KeyInfo>& PrefsManager::KeyTable() {
#define CROC_PROFILE_KEY_INFO(name, key, type, index, def, range, owner) Info(name),
    // Each row of the macro expands to Info(name), so the table follows the rows without a second
    // list. It is built on the first call and never changes, so pointers into it, such as those
    // from FindKey, stay valid.
    static const std::vector<KeyInfo> table = {CROC_PROFILE_KEYS(CROC_PROFILE_KEY_INFO)};
#undef CROC_PROFILE_KEY_INFO
    return table;
}

namespace {
// The decimal text of a non-negative integer, as indexed keys are written: no sign, no
// leading zeros.
bool IsIndexText(std::string_view s) {
    // Ten digits is the length of the largest int, 2147483647.
    if (s.empty() || s.size() > 10) return false;
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    // "0" alone is an index, but "03" is not: to_string never writes it, so no getter would read
    // that key.
    return s.size() == 1 || s[0] != '0';
}
}  // namespace

const PrefsManager::KeyInfo* PrefsManager::FindKey(std::string_view key) {
    const KeyInfo* best = nullptr;
    for (const KeyInfo& info : KeyTable()) {
        if (info.index == KeyInfo::None) {
            // An exact match with a fixed key ends the search, even if a family already fitted.
            if (key == info.key) return &info;
            continue;
        }
        if (!key.starts_with(info.key)) continue;
        std::string_view rest = key.substr(info.key.size());
        // A prefix alone is not a key: "Screen_" and "player" match nothing. For "QuestCompleted2"
        // the Quest row leaves "Completed2", which is no index, so only the QuestCompleted row
        // fits.
        bool fits = info.index == KeyInfo::Name ? !rest.empty() : IsIndexText(rest);
        // "Quest2" and "QuestCompleted2" share a prefix: the longest that fits wins.
        if (fits && (!best || info.key.size() > best->key.size())) best = &info;
    }
    return best;
}
