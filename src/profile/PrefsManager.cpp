#include "profile/PrefsManager.h"

#include <algorithm>
#include <string>

#include "platform/store/PlayerPrefs.h"

using eng::PlayerPrefs;

namespace {

std::string Indexed(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

int GetFlag(const char* key, int def) {
    return PlayerPrefs::GetInt(key, def);
}

}  // namespace

int PrefsManager::GetCoinsValue() {
    return PlayerPrefs::GetInt(coinsEarned, 0);
}
void PrefsManager::SetCoinsValue(int value) {
    PlayerPrefs::SetInt(coinsEarned, value);
}
int PrefsManager::GetCurrentLevel() {
    return PlayerPrefs::GetInt(level, 1);
}
void PrefsManager::SetCurrentLevel(int value) {
    PlayerPrefs::SetInt(level, value);
}
int PrefsManager::GetLevelLocking() {
    return PlayerPrefs::GetInt(unlockLevel, 1);
}
void PrefsManager::SetLevelLocking(int value) {
    PlayerPrefs::SetInt(unlockLevel, value);
}
int PrefsManager::GetDestructionLevelLocking() {
    return PlayerPrefs::GetInt(unlockLevelDestruction, 1);
}
void PrefsManager::SetDestructionLevelLocking(int value) {
    PlayerPrefs::SetInt(unlockLevelDestruction, value);
}
int PrefsManager::GetDesertLevelLocking() {
    return PlayerPrefs::GetInt(unlockLevelDesert, 1);
}
std::string PrefsManager::GetGameMode() {
    return PlayerPrefs::GetString(gameMode, kModeFree);
}
void PrefsManager::SetGameMode(std::string_view value) {
    PlayerPrefs::SetString(gameMode, value);
}
int PrefsManager::GetLevelMode() {
    return PlayerPrefs::GetInt(Modes, 1);
}
void PrefsManager::SetLevelMode(int value) {
    PlayerPrefs::SetInt(Modes, value);
}
int PrefsManager::GetCoinMode() {
    return GetFlag(CoinMode, 0);
}
void PrefsManager::SetCoinMode(int value) {
    PlayerPrefs::SetInt(CoinMode, value);
}
int PrefsManager::GetFreeModeStatus() {
    return GetFlag(FreeModeunlock, 0);
}
void PrefsManager::SetFreeModeStatus(int value) {
    PlayerPrefs::SetInt(FreeModeunlock, value);
}
int PrefsManager::GetSelectedPlayerValue() {
    return PlayerPrefs::GetInt(selectedPlayer, 0);
}
void PrefsManager::SetSelectedPlayerValue(int value) {
    PlayerPrefs::SetInt(selectedPlayer, value);
}
int PrefsManager::GetLastJeepUnlock() {
    return PlayerPrefs::GetInt(UnlockLastjeep, 0);
}
void PrefsManager::SetLastJeepUnlock(int value) {
    PlayerPrefs::SetInt(UnlockLastjeep, value);
}
int PrefsManager::GetTryAnimal() {
    return GetFlag(TryAnimal, 0);
}
void PrefsManager::SetTryAnimal(int value) {
    PlayerPrefs::SetInt(TryAnimal, value);
}
int PrefsManager::GetTryAnimalNo() {
    return PlayerPrefs::GetInt(TryAnimalNo, 0);
}
void PrefsManager::SetTryAnimalNo(int value) {
    PlayerPrefs::SetInt(TryAnimalNo, value);
}
int PrefsManager::GetComeForSelection() {
    return GetFlag(ComeForSelection, 0);
}
void PrefsManager::SetComeForSelection(int value) {
    PlayerPrefs::SetInt(ComeForSelection, value);
}
int PrefsManager::GetFirstTimeGame() {
    return GetFlag(FirstTimeGame, 0);
}
void PrefsManager::SetFirstTimeGame(int value) {
    PlayerPrefs::SetInt(FirstTimeGame, value);
}
int PrefsManager::GetTutorial() {
    return GetFlag(Tutorial, 0);
}
void PrefsManager::SetTutorial(int value) {
    PlayerPrefs::SetInt(Tutorial, value);
}
int PrefsManager::GetPrivacyPolicy() {
    return GetFlag(PrivacyPolicy, 0);
}
void PrefsManager::SetPrivacyPolicy(int value) {
    PlayerPrefs::SetInt(PrivacyPolicy, value);
}
int PrefsManager::GetRateUs() {
    return GetFlag(IsRateUs, 0);
}
void PrefsManager::SetRateUs(int value) {
    PlayerPrefs::SetInt(IsRateUs, value);
}
float PrefsManager::GetSound() {
    return PlayerPrefs::GetFloat(Sounds, 1.0f);
}
void PrefsManager::SetSound(float value) {
    PlayerPrefs::SetFloat(Sounds, value);
}
int PrefsManager::GetVibration() {
    return PlayerPrefs::GetInt(Vibration, 1);
}
void PrefsManager::SetVibration(int value) {
    PlayerPrefs::SetInt(Vibration, value);
}
int PrefsManager::GetGameQuality() {
    return PlayerPrefs::GetInt(gameQuality, 6);
}
void PrefsManager::SetGameQuality(int value) {
    PlayerPrefs::SetInt(gameQuality, value);
}

int PrefsManager::FreeModeTutorialDone() {
    return PlayerPrefs::GetInt("FreeModeTutorialDone", 0);
}
void PrefsManager::FreeModeTutorialDone(int value) {
    PlayerPrefs::SetInt("FreeModeTutorialDone", value);
}
int PrefsManager::SetQuestFirstTime() {
    return PlayerPrefs::GetInt("FirstTimeQuest", 0);
}
void PrefsManager::SetQuestFirstTime(int value) {
    PlayerPrefs::SetInt("FirstTimeQuest", value);
}
int PrefsManager::ExpLevelNo() {
    return PlayerPrefs::GetInt("ExpLevelNo", 1);
}
void PrefsManager::ExpLevelNo(int value) {
    PlayerPrefs::SetInt("ExpLevelNo", value);
}
int PrefsManager::CurrentExperience() {
    return PlayerPrefs::GetInt("CurrentExperience", 0);
}
void PrefsManager::CurrentExperience(int value) {
    PlayerPrefs::SetInt("CurrentExperience", value);
}

// The worn accessory is per crocodile: the key follows the selection at every call.
int PrefsManager::CurrentGlasses() {
    return PlayerPrefs::GetInt(Indexed("currentGlasses", GetSelectedPlayerValue()), 0);
}
void PrefsManager::CurrentGlasses(int value) {
    PlayerPrefs::SetInt(Indexed("currentGlasses", GetSelectedPlayerValue()), value);
}
int PrefsManager::CurrentNeckBand() {
    return PlayerPrefs::GetInt(Indexed("currentNeckBand", GetSelectedPlayerValue()), 0);
}
void PrefsManager::CurrentNeckBand(int value) {
    PlayerPrefs::SetInt(Indexed("currentNeckBand", GetSelectedPlayerValue()), value);
}

int PrefsManager::GetPlayerState(int playerNumber) {
    return PlayerPrefs::GetInt(Indexed("player", playerNumber), 0);
}
void PrefsManager::SetPlayerState(int playerNumber, int value) {
    PlayerPrefs::SetInt(Indexed("player", playerNumber), value);
    SetLastJeepUnlock(playerNumber);
}
int PrefsManager::GetVideosCountToUnlockCharacter(int characterNo) {
    return PlayerPrefs::GetInt(Indexed("videoCount", characterNo), 0);
}
void PrefsManager::SetVideosCountToUnlockCharacter(int characterNo, int count) {
    PlayerPrefs::SetInt(Indexed("videoCount", characterNo), count);
}
int PrefsManager::GetAbilityStatus(int playerNumber) {
    return PlayerPrefs::GetInt(Indexed("AbilityNo", playerNumber), 1);
}
void PrefsManager::SetAbalityStatus(int playerNumber, int value) {
    PlayerPrefs::SetInt(Indexed("AbilityNo", playerNumber), value);
}
bool PrefsManager::IsGlassesUnlocked(int index) {
    return PlayerPrefs::GetInt(Indexed("currentGlassesLocked", index), 0) != 0;
}
void PrefsManager::UnlockGlasses(int index) {
    PlayerPrefs::SetInt(Indexed("currentGlassesLocked", index), 1);
}
bool PrefsManager::IsNeckBandUnlocked(int index) {
    return PlayerPrefs::GetInt(Indexed("currentNeckBandLocked", index), 0) != 0;
}
void PrefsManager::UnlockNeckBand(int index) {
    PlayerPrefs::SetInt(Indexed("currentNeckBandLocked", index), 1);
}
int PrefsManager::GetCurrentQuest(int questNum) {
    return PlayerPrefs::GetInt(Indexed("Quest", questNum), -1);
}
void PrefsManager::SetCurrentQuest(int questNum, int index) {
    PlayerPrefs::SetInt(Indexed("Quest", questNum), index);
}
int PrefsManager::GetCurrentQuestEnemyCount(int currentQuest) {
    return PlayerPrefs::GetInt(Indexed("CurrentQuestEnemyCount", currentQuest), 0);
}
void PrefsManager::SetCurrentQuestEnemyCount(int currentQuest, int enemyCount) {
    PlayerPrefs::SetInt(Indexed("CurrentQuestEnemyCount", currentQuest), enemyCount);
}
int PrefsManager::GetQuestCompleted(int QuestNo) {
    return PlayerPrefs::GetInt(Indexed("QuestCompleted", QuestNo - 1), 0);
}
void PrefsManager::SetQuestCompleted(int QuestNo, int value) {
    PlayerPrefs::SetInt(Indexed("QuestCompleted", QuestNo - 1), value);
}

void PrefsManager::DeleteAll() {
    PlayerPrefs::DeleteAll();
}

const std::vector<PrefsManager::KeyInfo>& PrefsManager::KeyTable() {
    using K = KeyType;
    static const std::vector<KeyInfo> table = [] {
        std::vector<KeyInfo> t;
        auto fixed = [&](const char* key, K type, Default def, const char* owner) {
            t.push_back({key, type, def, KeyInfo::None, owner});
        };
        auto indexed = [&](const char* key, K type, Default def, const char* owner) {
            t.push_back({key, type, def, KeyInfo::Number, owner});
        };
        fixed(coinsEarned, K::Int, 0, "GetCoinsValue");
        fixed(level, K::Int, 1, "GetCurrentLevel");
        fixed(unlockLevel, K::Int, 1, "GetLevelLocking");
        fixed(unlockLevelDestruction, K::Int, 1, "GetDestructionLevelLocking");
        fixed(unlockLevelDesert, K::Int, 1, "GetDesertLevelLocking");
        fixed(gameMode, K::String, std::string(kModeFree), "GetGameMode");
        fixed(Modes, K::Int, 1, "GetLevelMode");
        fixed(CoinMode, K::Int, 0, "GetCoinMode");
        fixed(FreeModeunlock, K::Int, 0, "GetFreeModeStatus");
        fixed(selectedPlayer, K::Int, 0, "GetSelectedPlayerValue");
        fixed(UnlockLastjeep, K::Int, 0, "GetLastJeepUnlock");
        fixed(TryAnimal, K::Int, 0, "GetTryAnimal");
        fixed(TryAnimalNo, K::Int, 0, "GetTryAnimalNo");
        fixed(ComeForSelection, K::Int, 0, "GetComeForSelection");
        fixed(FirstTimeGame, K::Int, 0, "GetFirstTimeGame");
        fixed(Tutorial, K::Int, 0, "GetTutorial");
        fixed(PrivacyPolicy, K::Int, 0, "GetPrivacyPolicy");
        fixed(IsRateUs, K::Int, 0, "GetRateUs");
        fixed(Sounds, K::Float, 1.0f, "GetSound");
        fixed(Vibration, K::Int, 1, "GetVibration");
        fixed(gameQuality, K::Int, 6, "GetGameQuality");
        fixed("FreeModeTutorialDone", K::Int, 0, "FreeModeTutorialDone");
        fixed("FirstTimeQuest", K::Int, 0, "SetQuestFirstTime");
        fixed("ExpLevelNo", K::Int, 1, "ExpLevelNo");
        fixed("CurrentExperience", K::Int, 0, "CurrentExperience");
        indexed("player", K::Int, 0, "GetPlayerState");
        indexed("videoCount", K::Int, 0, "GetVideosCountToUnlockCharacter");
        indexed("AbilityNo", K::Int, 1, "GetAbilityStatus");
        indexed("currentGlasses", K::Int, 0, "CurrentGlasses");
        indexed("currentNeckBand", K::Int, 0, "CurrentNeckBand");
        indexed("currentGlassesLocked", K::Int, 0, "IsGlassesUnlocked");
        indexed("currentNeckBandLocked", K::Int, 0, "IsNeckBandUnlocked");
        indexed("Quest", K::Int, -1, "GetCurrentQuest");
        indexed("CurrentQuestEnemyCount", K::Int, 0, "GetCurrentQuestEnemyCount");
        indexed("QuestCompleted", K::Int, 0, "GetQuestCompleted");
        // Keys other classes read and write directly.
        fixed("freeModeUnlocked", K::Int, 0, "LevelSelecionHandler.freeModeUnlocked");
        fixed(FirstTimeSpin, K::Int, 0, "SpinWheelManager.FirstTimeSpin");
        fixed("FirstTimeLottery", K::Int, 0, "LotteryManager.FirstTimeLottery");
        indexed("claim", K::Int, 0, "Achivements");
        indexed("GetWatchVideo", K::Int, 0, "StoreScript");
        fixed("CrocoFill", K::Int, 0, "LevelCompleteScript.CrocoFillPref");
        fixed("CrocoFill2", K::Int, 0, "LevelCompleteScript.CrocoFillPref2");
        fixed("ShowRewardPref", K::Int, 0, "LevelCompleteScript.ShowRewardPref");
        indexed("QuestCountPref", K::Int, 1, "FreeModeQuest.QuestCountPref");
        t.push_back({"Screen_", K::Int, Default(0), KeyInfo::Name, "AllScreens.EventStatus"});
        t.push_back({"ABTestingRecieved", K::Int, std::nullopt, KeyInfo::None, "AdsIds_Vesk"});
        fixed("CheckInternet", K::Int, 1, "AdsIds_Vesk");
        return t;
    }();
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
