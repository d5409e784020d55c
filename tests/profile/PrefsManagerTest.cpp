/*
 * Checks the player's profile from both sides: values go in through PrefsManager and are read back
 * raw through PlayerPrefs, or the other way round, so a getter and setter that agree on a wrong
 * key are still caught. The fixture tests run on the in-memory store of a new application, while
 * the persistence test opens a database file in two applications in turn. The last test looks only
 * at how a concrete key is matched to its row in the key table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/core/Application.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"

using eng::PlayerPrefs;

namespace {

// A new fixture, and with it a new Application, is built for each test, so each one starts from an
// empty profile. The tests of defaults depend on that.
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
    EXPECT_EQ(PrefsManager::CurrentExperience(), 0);
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 0);
    EXPECT_EQ(PrefsManager::GetPlayerState(0), 0);
    EXPECT_EQ(PrefsManager::CurrentGlasses(), 0);
    EXPECT_EQ(PrefsManager::CurrentNeckBand(), 0);
    EXPECT_EQ(PrefsManager::GetFirstTimeGame(), 0);
    EXPECT_EQ(PrefsManager::GetTutorial(), 0);
    // The getters above must answer from the defaults alone. If one stored its default, the key
    // would exist from then on and the list would not be empty.
    EXPECT_TRUE(PlayerPrefs::Store().List().empty()) << "reading must not write";
}

// The key strings are stored data: each getter must read, and each setter write, exactly the
// key a player's profile holds. A key changed in case or spelling ("Coinmode" -> "CoinMode")
// reads every stored value as its default.
TEST_F(Prefs, EveryKeyIsReadAndWrittenUnderItsStoredName) {
    using P = PrefsManager;
    // Plain functions go into the table by name. Those that take an index, or whose getter and
    // setter are overloads of one name, need a lambda, because an overloaded name cannot be turned
    // into a std::function.
    struct IntCase {
        const char* key;
        std::function<int()> get;
        std::function<void(int)> set;  // null: the profile has no setter
    };
    // The key column holds the full stored string and the lambdas fix the index that must lead to
    // it: player7 goes with index 7, but QuestCompleted0 goes with quest 1, since that key is
    // built from the number minus one.
    const IntCase ints[] = {
        {"COINSEARNED", P::GetCoinsValue, P::SetCoinsValue},
        {"LEVEL", P::GetCurrentLevel, P::SetCurrentLevel},
        {"UNLOCKLEVEL", P::GetLevelLocking, P::SetLevelLocking},
        {"UNLOCKLEVELDESTRUCTION", P::GetDestructionLevelLocking, P::SetDestructionLevelLocking},
        {"UNLOCKLEVELDESERT", P::GetDesertLevelLocking, nullptr},
        {"selectMode", P::GetLevelMode, P::SetLevelMode},
        {"Coinmode", P::GetCoinMode, P::SetCoinMode},
        {"FreeModeunlock", P::GetFreeModeStatus, P::SetFreeModeStatus},
        {"SELECTEDPlayer", P::GetSelectedPlayerValue, P::SetSelectedPlayerValue},
        {"UnlockLastjeep", P::GetLastJeepUnlock, P::SetLastJeepUnlock},
        {"TryAnimal", P::GetTryAnimal, P::SetTryAnimal},
        {"TryAnimalNo", P::GetTryAnimalNo, P::SetTryAnimalNo},
        {"ComeForSelection", P::GetComeForSelection, P::SetComeForSelection},
        {"FirstTimeGame", P::GetFirstTimeGame, P::SetFirstTimeGame},
        {"TutorialShow", P::GetTutorial, P::SetTutorial},
        {"policy", P::GetPrivacyPolicy, P::SetPrivacyPolicy},
        {"RateUs", P::GetRateUs, P::SetRateUs},
        {"vibration", P::GetVibration, P::SetVibration},
        {"Quality", P::GetGameQuality, P::SetGameQuality},
        {"FreeModeTutorialDone", [] { return P::FreeModeTutorialDone(); },
         [](int v) { P::FreeModeTutorialDone(v); }},
        {"FirstTimeQuest", [] { return P::SetQuestFirstTime(); },
         [](int v) { P::SetQuestFirstTime(v); }},
        {"ExpLevelNo", [] { return P::ExpLevelNo(); }, [](int v) { P::ExpLevelNo(v); }},
        {"CurrentExperience", [] { return P::CurrentExperience(); },
         [](int v) { P::CurrentExperience(v); }},
        {"player7", [] { return P::GetPlayerState(7); }, [](int v) { P::SetPlayerState(7, v); }},
        {"videoCount4", [] { return P::GetVideosCountToUnlockCharacter(4); },
         [](int v) { P::SetVideosCountToUnlockCharacter(4, v); }},
        {"AbilityNo3", [] { return P::GetAbilityStatus(3); },
         [](int v) { P::SetAbalityStatus(3, v); }},
        {"Quest2", [] { return P::GetCurrentQuest(2); }, [](int v) { P::SetCurrentQuest(2, v); }},
        {"CurrentQuestEnemyCount1", [] { return P::GetCurrentQuestEnemyCount(1); },
         [](int v) { P::SetCurrentQuestEnemyCount(1, v); }},
        {"QuestCompleted0", [] { return P::GetQuestCompleted(1); },
         [](int v) { P::SetQuestCompleted(1, v); }},
        // currentGlasses/currentNeckBand + crocodile: WornAccessoriesFollowTheSelectedCrocodile.
        // Keys of other classes, through their rows.
        {"freeModeUnlocked", [] { return P::Get(P::freeModeUnlocked); },
         [](int v) { P::Set(P::freeModeUnlocked, v); }},
        {"FirstTimeSpin", [] { return P::Get(P::FirstTimeSpin); },
         [](int v) { P::Set(P::FirstTimeSpin, v); }},
        {"FirstTimeLottery", [] { return P::Get(P::FirstTimeLottery); },
         [](int v) { P::Set(P::FirstTimeLottery, v); }},
        {"CrocoFill", [] { return P::Get(P::CrocoFill); }, [](int v) { P::Set(P::CrocoFill, v); }},
        {"CrocoFill2", [] { return P::Get(P::CrocoFill2); },
         [](int v) { P::Set(P::CrocoFill2, v); }},
        {"ShowRewardPref", [] { return P::Get(P::ShowRewardPref); },
         [](int v) { P::Set(P::ShowRewardPref, v); }},
        {"CheckInternet", [] { return P::Get(P::CheckInternet); },
         [](int v) { P::Set(P::CheckInternet, v); }},
        {"claim3", [] { return P::Get(P::claim, 3); }, [](int v) { P::Set(P::claim, 3, v); }},
        {"GetWatchVideo1", [] { return P::Get(P::GetWatchVideo, 1); },
         [](int v) { P::Set(P::GetWatchVideo, 1, v); }},
        {"QuestCountPref5", [] { return P::Get(P::QuestCountPref, 5); },
         [](int v) { P::Set(P::QuestCountPref, 5, v); }},
        {"Screen_MainMenu", [] { return P::Get(P::Screen_, "MainMenu"); },
         [](int v) { P::Set(P::Screen_, "MainMenu", v); }},
    };
    // Raised before use, so the first candidate is 41. It goes up on each inRange call, even when
    // the row refuses the number, so open-ended rows get different values and a getter that reads
    // another row's key shows up.
    int next = 40;  // no default is this high
    for (const IntCase& c : ints) {
        SCOPED_TRACE(c.key);
        const P::KeyInfo* row = P::FindKey(c.key);
        ASSERT_NE(row, nullptr);
        // Values the row's range holds (0 and 1 for a flag), each unlike the last.
        auto inRange = [&](int not1, int not2) {
            // safeValue gives nothing for a value the row accepts, so the first accepted candidate
            // that is not excluded wins. For LEVEL, with range 1..20 and default 1, 41 is out of
            // range, 1 is excluded and 0 is out of range, so 2 is taken; the second call excludes
            // 2 and takes 1.
            for (int v : {++next, 1, 0, 2})
                if (v != not1 && v != not2 && !row->safeValue(v)) return v;
            // Reached when a row accepts none of the four candidates. The failure is recorded
            // without stopping, and the 0 only lets the loop go on; a new row with such a range
            // needs another candidate above.
            ADD_FAILURE() << "no value in " << row->valid;
            return 0;
        };
        // The value must differ from the row's default, or a getter reading a wrong key would pass
        // by returning that default. The -1 excludes nothing, as no candidate is negative. Rows in
        // this table need an int default, since std::get throws for another type.
        int value = inRange(std::get<int>(*row->def), -1);
        PlayerPrefs::SetInt(c.key, value);
        EXPECT_EQ(c.get(), value);
        if (c.set) {
            // Excludes the value just stored, so a setter that writes to some other key leaves the
            // old number behind and the raw read shows it.
            value = inRange(value, -1);
            c.set(value);
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), value);
        }
    }
    // Float and text keys do not fit the int table and are checked by hand. 0.25 and 0.75 are
    // exact in binary, so they can be compared for equality.
    PlayerPrefs::SetFloat("sounds", 0.25f);
    EXPECT_EQ(P::GetSound(), 0.25f);
    P::SetSound(0.75f);
    EXPECT_EQ(PlayerPrefs::GetFloat("sounds"), 0.75f);
    PlayerPrefs::SetString("Mode", "challange");
    EXPECT_EQ(P::GetGameMode(), "challange");
    P::SetGameMode("DestructionMode");
    EXPECT_EQ(PlayerPrefs::GetString("Mode"), "DestructionMode");
    // This key is checked for its presence, not for its value.
    PlayerPrefs::SetInt("ABTestingRecieved", 1);
    EXPECT_TRUE(P::Has(P::ABTestingRecieved));
}

TEST_F(Prefs, SetPlayerStateRecordsTheLastUnlock) {
    PrefsManager::SetPlayerState(5, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("player5"), 1);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 5);
    // One call writes two keys: the state of the given player and the number of the last one
    // unlocked. The second unlock moves that record from 5 to 8, while player5 keeps its 1.
    PrefsManager::SetPlayerState(8, 1);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 8);
    EXPECT_EQ(PrefsManager::GetPlayerState(5), 1);
}

TEST_F(Prefs, WornAccessoriesFollowTheSelectedCrocodileUnlocksAreShared) {
    PrefsManager::SetSelectedPlayerValue(2);
    PrefsManager::CurrentGlasses(3);
    PrefsManager::UnlockGlasses(3);
    // The worn item is stored under the key plus the selected number, here 2. Selecting 4
    // therefore reads currentGlasses4, which is not set and gives 0, while the unlock of glasses 3
    // still holds because its key does not depend on the selection.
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
    // Quest 2 reads QuestCompleted1, which nobody wrote, so completing quest 1 does not show up in
    // its neighbour.
    EXPECT_EQ(PrefsManager::GetQuestCompleted(2), 0);
}

TEST_F(Prefs, DeleteAllRestoresEveryDefault) {
    // Each value stored here differs from its default, such as 0 against 1 for the ability and 4
    // against -1 for the quest, so a key that survived the wipe would be noticed.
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
    PrefsManager::SetGameMode("Free");  // not "free": stored as written, and plays a mission
    EXPECT_EQ(PlayerPrefs::GetString("Mode"), "Free");
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
    // Text under a key that is read as an int is not converted: the stored "7" does not become
    // level 7, and the getter returns the default 1.
    PlayerPrefs::SetString("LEVEL", "7");
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
}

TEST(PrefsPersistence, AValueWrittenInOneRunIsReadInTheNext) {
    auto dir = std::filesystem::temp_directory_path() /
               ("prefs-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an interrupted run could have the same name; its
    // old values must not reach this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The inner block destroys the first application before the second one opens the file, so
        // the values read below can come only from disk.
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
    // The text after an indexed row's name must be a plain number, which keeps Quest2,
    // QuestCompleted2 and QuestCountPref4 in three different rows despite the shared start.
    // CrocoFill2 is a row of its own, not CrocoFill with index 2. An indexed name without its
    // index finds nothing, and neither does Screen_ without a screen name.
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
            // ASSERT leaves the test here, so the next line cannot read through a null row.
            ASSERT_NE(info, nullptr) << c.key;
            EXPECT_EQ(info->key, c.entry) << c.key;
        }
    }
}

}  // namespace
