// A profile edited by hand or damaged holds values the game never writes. Each read outside
// its row's range is told once in the log, with the key and the value, and plays a safe value;
// the read leaves the stored value as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/Application.h"
#include "platform/store/PlayerPrefs.h"
#include "profile/PrefsManager.h"
#include "scenes/RunGame.h"
#include "store/StoreTestSupport.h"

using eng::PlayerPrefs;
using ::testing::HasSubstr;
using P = PrefsManager;

namespace {

void Store(const std::string& key, const P::Default& v) {
    if (auto* i = std::get_if<int>(&v)) PlayerPrefs::SetInt(key, *i);
    if (auto* f = std::get_if<float>(&v)) PlayerPrefs::SetFloat(key, *f);
    if (auto* s = std::get_if<std::string>(&v)) PlayerPrefs::SetString(key, *s);
}

TEST(ProfileRanges, AValueOutsideItsRowIsLoggedOnceAndPlaysItsSafeValue) {
    struct Case {
        const char* key;
        P::Default stored;
        std::function<P::Default()> read;
        P::Default played;
        const char* log;  ///< "": in the range, nothing logged
    };
    const Case cases[] = {
        // Amounts and progress take the nearest end of the range.
        {"COINSEARNED", -100, [] { return P::GetCoinsValue(); }, 0,
         "profile: COINSEARNED: expected at least 0, got -100; playing 0"},
        {"UNLOCKLEVEL", 999, [] { return P::GetLevelLocking(); }, 21, "expected 1..21, got 999"},
        {"UNLOCKLEVEL", -1, [] { return P::GetLevelLocking(); }, 1, "got -1; playing 1"},
        {"UNLOCKLEVELDESTRUCTION", 50, [] { return P::GetDestructionLevelLocking(); }, 11,
         "expected 1..11"},
        {"AbilityNo3", -2, [] { return P::GetAbilityStatus(3); }, 0, "AbilityNo3: expected at"},
        {"QuestCountPref4", 0, [] { return P::Get(P::QuestCountPref, 4); }, 1,
         "expected at least 1"},
        {"sounds", 3.5f, [] { return P::GetSound(); }, 1.0f, "expected 0..1, got 3.5; playing 1"},
        {"sounds", -1.0f, [] { return P::GetSound(); }, 0.0f, "playing 0"},
        {"SELECTEDPlayer", 99, [] { return P::GetSelectedPlayerValue(); }, 63,
         "SELECTEDPlayer: expected 0..63, got 99; playing 63"},
        {"TryAnimalNo", -3, [] { return P::GetTryAnimalNo(); }, 0, "got -3; playing 0"},
        // Numbers that name something, flags and choices play the default.
        {"LEVEL", 999, [] { return P::GetCurrentLevel(); }, 1, "LEVEL: expected 1..20, got 999"},
        {"LEVEL", 0, [] { return P::GetCurrentLevel(); }, 1, "got 0; playing 1"},
        {"selectMode", 7, [] { return P::GetLevelMode(); }, 1, "expected 0..2, got 7; playing 1"},
        {"vibration", 5, [] { return P::GetVibration(); }, 1, "expected 0..1, got 5; playing 1"},
        {"player5", 2, [] { return P::GetPlayerState(5); }, 0, "player5: expected 0..1"},
        {"Quest1", -7, [] { return P::GetCurrentQuest(1); }, -1, "expected at least -1"},
        {"sounds", std::nanf(""), [] { return P::GetSound(); }, 1.0f, "got nan; playing 1"},
        // A mode the game does not know has always played as a mission.
        {"Mode", std::string("bogus"), [] { return P::GetGameMode(); }, std::string("challange"),
         R"(Mode: expected one of "challange", "DestructionMode", "free", got "bogus")"},
        // The ends of each range, and the empty quest slot, are values the game writes.
        {"UNLOCKLEVEL", 21, [] { return P::GetLevelLocking(); }, 21, ""},
        {"LEVEL", 20, [] { return P::GetCurrentLevel(); }, 20, ""},
        {"Quest1", -1, [] { return P::GetCurrentQuest(1); }, -1, ""},
        {"sounds", 0.0f, [] { return P::GetSound(); }, 0.0f, ""},
        {"CrocoFill", -4, [] { return P::Get(P::CrocoFill); }, -4, ""},  // its reader checks it
        {"Mode", std::string("DestructionMode"), [] { return P::GetGameMode(); },
         std::string("DestructionMode"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        eng::Application app;
        storetest::LogCapture log;
        Store(c.key, c.stored);
        EXPECT_EQ(c.read(), c.played);
        EXPECT_EQ(c.read(), c.played);  // read again: logged once
        std::vector<std::string> warnings = log.Lines("warning");
        if (*c.log) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_THAT(warnings[0], HasSubstr(c.log));
        } else {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        }
        // The read changed nothing in the profile.
        const P::KeyInfo* row = P::FindKey(c.key);
        ASSERT_NE(row, nullptr);
        if (auto* i = std::get_if<int>(&c.stored)) {
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), *i);
        }
        if (auto* s = std::get_if<std::string>(&c.stored)) {
            EXPECT_EQ(PlayerPrefs::GetString(c.key), *s);
        }
    }
}

// What a tester sees: the prefs tool stores the damaged values with a note, the game tells
// what it plays instead when it reads them, and the menu stores back a crocodile of its list
// (a read elsewhere leaves the profile as it is).
TEST(ProfileRanges, TheToolNotesADamagedValueAndTheGameLogsWhatItPlays) {
    GameSandbox box;
    GameRun set = box.Run("prefs set-int SELECTEDPlayer 99");
    EXPECT_EQ(set.exitCode, 0);
    EXPECT_THAT(set.output, HasSubstr("prefs: note: 'SELECTEDPlayer' is read by "
                                      "GetSelectedPlayerValue, which expects 0..63; for 99 the "
                                      "game plays 63"));
    ASSERT_EQ(box.Run("prefs set-float sounds 7").exitCode, 0);
    GameRun r = box.Run("--headless --scene MenuScene --script " +
                        box.Script("p.txt",
                                   "wait-real 1\nexpect-pref SELECTEDPlayer 13\n"
                                   "expect-pref sounds 7\n"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_THAT(r.output, HasSubstr("profile: SELECTEDPlayer: expected 0..63, got 99; playing 63"));
    EXPECT_THAT(r.output, HasSubstr("profile: SELECTEDPlayer: expected a crocodile of the list "
                                    "(0..13), got 63; using 13"));
    EXPECT_THAT(r.output, HasSubstr("profile: sounds: expected 0..1, got 7; playing 1"));
}

}  // namespace
