#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"

using eng::PlayerPrefs;

namespace {

struct Prefs : ::testing::Test {
    eng::Application app;  // in-memory store
};

TEST_F(Prefs, FreshProfileReadsTheDefaults) {
    EXPECT_EQ(PrefsManager::GetGameMode(), "free");
    EXPECT_EQ(PrefsManager::GetLevelMode(), 1);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 1);
    EXPECT_EQ(PrefsManager::GetDestructionLevelLocking(), 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(PrefsManager::GetAbilityStatus(k), 1) << k;
    for (int s = 0; s < 3; ++s) EXPECT_EQ(PrefsManager::GetCurrentQuest(s), -1) << s;
    EXPECT_EQ(PrefsManager::GetSound(), 1.0f);
    EXPECT_EQ(PrefsManager::GetVibration(), 1);
    EXPECT_EQ(PrefsManager::GetGameQuality(), 6);
    EXPECT_EQ(PrefsManager::ExpLevelNo(), 1);
    EXPECT_EQ(PrefsManager::GetPlayerState(0), 0);
    EXPECT_TRUE(PlayerPrefs::Store().List().empty()) << "reading must not write";
}

TEST_F(Prefs, SetPlayerStateRecordsTheLastUnlock) {
    PrefsManager::SetPlayerState(5, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("player5"), 1);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 5);
    PrefsManager::SetPlayerState(8, 1);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 8);
    EXPECT_EQ(PrefsManager::GetPlayerState(5), 1);
}

TEST_F(Prefs, WornAccessoriesFollowTheSelectedCrocodileUnlocksAreShared) {
    PrefsManager::SetSelectedPlayerValue(2);
    PrefsManager::CurrentGlasses(3);
    PrefsManager::UnlockGlasses(3);
    EXPECT_EQ(PlayerPrefs::GetInt("currentGlasses2"), 3);
    PrefsManager::SetSelectedPlayerValue(4);
    EXPECT_EQ(PrefsManager::CurrentGlasses(), 0);
    EXPECT_TRUE(PrefsManager::IsGlassesUnlocked(3));
    PrefsManager::CurrentNeckBand(1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentNeckBand4"), 1);
    PrefsManager::SetSelectedPlayerValue(2);
    EXPECT_EQ(PrefsManager::CurrentGlasses(), 3);
    EXPECT_EQ(PrefsManager::CurrentNeckBand(), 0);
}

TEST_F(Prefs, QuestCompletedIsStoredUnderNumberMinusOne) {
    PrefsManager::SetQuestCompleted(1, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("QuestCompleted0"), 1);
    EXPECT_EQ(PrefsManager::GetQuestCompleted(1), 1);
    EXPECT_EQ(PrefsManager::GetQuestCompleted(2), 0);
}

TEST_F(Prefs, DeleteAllRestoresEveryDefault) {
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetAbalityStatus(3, 0);
    PrefsManager::SetCurrentQuest(1, 4);
    PrefsManager::SetSound(0.0f);
    PlayerPrefs::SetInt("ABTestingRecieved", 1);
    PrefsManager::DeleteAll();
    EXPECT_EQ(PrefsManager::GetGameMode(), "free");
    EXPECT_EQ(PrefsManager::GetAbilityStatus(3), 1);
    EXPECT_EQ(PrefsManager::GetCurrentQuest(1), -1);
    EXPECT_EQ(PrefsManager::GetSound(), 1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("ABTestingRecieved"));
}

TEST_F(Prefs, ModeTextIsStoredUnchangedAndAValueOfAnotherTypeReadsAsDefault) {
    PrefsManager::SetGameMode("Free");  // not "free": stored as written
    EXPECT_EQ(PrefsManager::GetGameMode(), "Free");
    PlayerPrefs::SetString("LEVEL", "7");
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
}

TEST(PrefsPersistence, AValueWrittenInOneRunIsReadInTheNext) {
    auto dir = std::filesystem::temp_directory_path() /
               ("prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        eng::Application app;
        PlayerPrefs::Open(dir / "profile.db");
        PrefsManager::SetCoinsValue(1250);
        PrefsManager::SetGameMode("DestructionMode");
    }
    {
        eng::Application app;
        PlayerPrefs::Open(dir / "profile.db");
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 1250);
        EXPECT_EQ(PrefsManager::GetGameMode(), PrefsManager::DestructionMode);
    }
    std::filesystem::remove_all(dir);
}

TEST(PrefsKeyTable, ConcreteKeysFindTheirTableEntry) {
    struct Case {
        const char* key;
        const char* entry;  // null: not a profile key
    } cases[] = {
        {"AbilityNo3", "AbilityNo"},
        {"Quest2", "Quest"},
        {"QuestCompleted2", "QuestCompleted"},
        {"QuestCountPref4", "QuestCountPref"},
        {"currentGlasses1", "currentGlasses"},
        {"currentGlassesLocked1", "currentGlassesLocked"},
        {"CrocoFill2", "CrocoFill2"},
        {"Screen_MainMenu", "Screen_"},
        {"COINSEARNED", "COINSEARNED"},
        {"Quest02", nullptr},  // indexes have no leading zeros
        {"Quest-1", nullptr},
        {"AbilityNo", nullptr},
        {"coinsearned", nullptr},  // keys are case-sensitive
        {"Screen_", nullptr},
        {"nonsense", nullptr},
    };
    for (const Case& c : cases) {
        const auto* info = PrefsManager::FindKey(c.key);
        if (!c.entry) {
            EXPECT_EQ(info, nullptr) << c.key;
        } else {
            ASSERT_NE(info, nullptr) << c.key;
            EXPECT_EQ(info->key, c.entry) << c.key;
        }
    }
}

}  // namespace
