#include "profile/PrefsManager.h"

#include <algorithm>
#include <string>

#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/store/PlayerPrefs.h"

using eng::PlayerPrefs;

int PrefsManager::Get(const profile::Int_Fixed& k) {
    return PlayerPrefs::GetInt(k.key, k.def);
}
void PrefsManager::Set(const profile::Int_Fixed& k, int value) {
    PlayerPrefs::SetInt(k.key, value);
}
float PrefsManager::Get(const profile::Float_Fixed& k) {
    return PlayerPrefs::GetFloat(k.key, k.def);
}
void PrefsManager::Set(const profile::Float_Fixed& k, float value) {
    PlayerPrefs::SetFloat(k.key, value);
}
std::string PrefsManager::Get(const profile::String_Fixed& k) {
    return PlayerPrefs::GetString(k.key, k.def);
}
void PrefsManager::Set(const profile::String_Fixed& k, std::string_view value) {
    PlayerPrefs::SetString(k.key, value);
}
int PrefsManager::Get(const profile::Int_Number& k, int index) {
    return PlayerPrefs::GetInt(k(index), k.def);
}
void PrefsManager::Set(const profile::Int_Number& k, int index, int value) {
    PlayerPrefs::SetInt(k(index), value);
}
int PrefsManager::Get(const profile::Int_Name& k, std::string_view name) {
    return PlayerPrefs::GetInt(k(name), k.def);
}
void PrefsManager::Set(const profile::Int_Name& k, std::string_view name, int value) {
    PlayerPrefs::SetInt(k(name), value);
}
bool PrefsManager::Has(const profile::PresenceKey& k) {
    return PlayerPrefs::HasKey(k.key);
}

int PrefsManager::GetCoinsValue() {
    return Get(coinsEarned);
}
// Every change of the balance is recorded before it is stored, so the analytics log accounts
// for every coin even when the program dies between the two (the soak checks it).
void PrefsManager::SetCoinsValue(int value) {
    int before = GetCoinsValue();
    if (before == value) return;
    eng::AnalyticsRecorder::Current().Design(
        "CoinsChanged", {{"from", std::to_string(before)}, {"to", std::to_string(value)}});
    Set(coinsEarned, value);
}
int PrefsManager::GetCurrentLevel() {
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
    return Get(unlockLevelDesert);
}
std::string PrefsManager::GetGameMode() {
    return Get(gameMode);
}
void PrefsManager::SetGameMode(std::string_view value) {
    Set(gameMode, value);
}
int PrefsManager::GetLevelMode() {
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
void PrefsManager::SetAbalityStatus(int playerNumber, int value) {
    Set(AbilityNo, playerNumber, value);
}
bool PrefsManager::IsGlassesUnlocked(int index) {
    return Get(currentGlassesLocked, index) != 0;
}
void PrefsManager::UnlockGlasses(int index) {
    Set(currentGlassesLocked, index, 1);
}
bool PrefsManager::IsNeckBandUnlocked(int index) {
    return Get(currentNeckBandLocked, index) != 0;
}
void PrefsManager::UnlockNeckBand(int index) {
    Set(currentNeckBandLocked, index, 1);
}
int PrefsManager::GetCurrentQuest(int questNum) {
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
    return Get(QuestCompleted, QuestNo - 1);
}
void PrefsManager::SetQuestCompleted(int QuestNo, int value) {
    Set(QuestCompleted, QuestNo - 1, value);
}

void PrefsManager::DeleteAll() {
    PlayerPrefs::DeleteAll();
}

namespace {

using KeyInfo = PrefsManager::KeyInfo;
using KeyType = PrefsManager::KeyType;

// A table row as the tools see it.
KeyInfo Info(const profile::Int_Fixed& k) {
    return {k.key, KeyType::Int, k.def, KeyInfo::None, k.owner};
}
KeyInfo Info(const profile::Float_Fixed& k) {
    return {k.key, KeyType::Float, k.def, KeyInfo::None, k.owner};
}
KeyInfo Info(const profile::String_Fixed& k) {
    return {k.key, KeyType::String, std::string(k.def), KeyInfo::None, k.owner};
}
KeyInfo Info(const profile::Int_Number& k) {
    return {k.key, KeyType::Int, k.def, KeyInfo::Number, k.owner};
}
KeyInfo Info(const profile::Int_Name& k) {
    return {k.key, KeyType::Int, k.def, KeyInfo::Name, k.owner};
}
KeyInfo Info(const profile::PresenceKey& k) {
    return {k.key, KeyType::Int, std::nullopt, KeyInfo::None, k.owner};
}

}  // namespace

const std::vector<PrefsManager::KeyInfo>& PrefsManager::KeyTable() {
#define CROC_PROFILE_KEY_INFO(name, key, type, index, def, owner) Info(name),
    static const std::vector<KeyInfo> table = {CROC_PROFILE_KEYS(CROC_PROFILE_KEY_INFO)};
#undef CROC_PROFILE_KEY_INFO
    return table;
}

namespace {
// The decimal text of a non-negative integer, as indexed keys are written: no sign, no
// leading zeros.
bool IsIndexText(std::string_view s) {
    if (s.empty() || s.size() > 10) return false;
    if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    return s.size() == 1 || s[0] != '0';
}
}  // namespace

const PrefsManager::KeyInfo* PrefsManager::FindKey(std::string_view key) {
    const KeyInfo* best = nullptr;
    for (const KeyInfo& info : KeyTable()) {
        if (info.index == KeyInfo::None) {
            if (key == info.key) return &info;
            continue;
        }
        if (!key.starts_with(info.key)) continue;
        std::string_view rest = key.substr(info.key.size());
        bool fits = info.index == KeyInfo::Name ? !rest.empty() : IsIndexText(rest);
        // "Quest2" and "QuestCompleted2" share a prefix: the longest that fits wins.
        if (fits && (!best || info.key.size() > best->key.size())) best = &info;
    }
    return best;
}
