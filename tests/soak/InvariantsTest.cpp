// What the soak holds every session to: each broken rule is reported, and a clean session,
// killed or not, passes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "Invariants.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

using nlohmann::json;
using soak::ProfileSnapshot;

// Builds the snapshot in memory, marked as existing, so that an empty map stands for a stored
// profile without keys and not for an absent file.
ProfileSnapshot Profile(std::map<std::string, std::string> values) {
    ProfileSnapshot p;
    p.exists = true;
    p.values = std::move(values);
    return p;
}

// One link in the chain of coin changes. Each `from` has to equal the total reached so far: 10 to
// 30 and then 30 to 60 accounts for 60, while a chain that starts at 20 on a profile of 10 is a
// violation. The numbers travel as text in `params`.
json Coins(int from, int to) {
    return {{"type", "design"},
            {"name", "CoinsChanged"},
            {"params", {{"from", std::to_string(from)}, {"to", std::to_string(to)}}}};
}
// A payment is weighed against the advert lines in the log: two of these with a single `kAdvert`
// are reported.
json Paid(int code) {
    return {
        {"type", "design"}, {"name", "RewardPaid"}, {"params", {{"code", std::to_string(code)}}}};
}
// Mode and level share one string, such as "Mode challange Level 3". The mode decides which unlock
// key the win may raise: a "challange" win covers UNLOCKLEVEL and not UNLOCKLEVELDESTRUCTION.
json Won(const std::string& mode, int level) {
    return {{"type", "progression"},
            {"status", "Complete"},
            {"progression", "Mode " + mode + " Level " + std::to_string(level)}};
}
// Stands for one advert on screen. The newline at the end keeps it a whole log line.
const std::string kAdvert = "[info] advert simulator: REWARDED from A on screen for 1 s\n";
// One visit to a scene. The lines are joined in visit order, and only the object count varies.
// Counts of 10, 12, 12, 11 pass, since growth at the second visit is tolerated; 10, 12, 13 is
// reported at visit 3.
std::string Census(const std::string& scene, int objects) {
    return "[info] census after scene '" + scene + "': objects=" + std::to_string(objects) +
           " behaviours=3 routines=0 listeners=0\n";
}

TEST(SoakInvariants, EachBrokenRuleIsReportedAndCleanSessionsPass) {
    struct Case {
        const char* name;
        // Stored values as text. A missing unlock key counts as level 1, which is why an empty
        // `before` gives "rose from 1 to 2".
        std::map<std::string, std::string> before, after;
        std::vector<json> events;
        std::string log;
        // A kill excuses a last change that was recorded but not yet stored: events that reach 60
        // with 30 in the profile pass. Without the kill, events that reach 30 with 10 stored are a
        // violation.
        bool killed;
        const char* violation;  // nullptr: none
    } cases[] = {
        {"nothing happened", {}, {}, {}, "", false, nullptr},
        {"coins recorded",
         {{"COINSEARNED", "10"}},
         {{"COINSEARNED", "60"}},
         {Coins(10, 30), Coins(30, 60)},
         "",
         false,
         nullptr},
        {"killed between record and store",
         {{"COINSEARNED", "10"}},
         {{"COINSEARNED", "30"}},
         {Coins(10, 30), Coins(30, 60)},
         "",
         true,
         nullptr},
        {"coins unrecorded",
         {{"COINSEARNED", "10"}},
         {{"COINSEARNED", "500"}},
         {},
         "",
         false,
         "coins are 500 but the analytics log accounts for 10"},
        {"coins changed behind the log",
         {{"COINSEARNED", "10"}},
         {{"COINSEARNED", "70"}},
         {Coins(20, 70)},
         "",
         false,
         "coins changed from 10 to 20 unrecorded"},
        {"the last change lost without a kill",
         {{"COINSEARNED", "10"}},
         {{"COINSEARNED", "10"}},
         {Coins(10, 30)},
         "",
         false,
         "accounts for 30"},
        {"coins negative",
         {{"COINSEARNED", "10"}},
         {{"COINSEARNED", "-5"}},
         {Coins(10, -5)},
         "",
         false,
         "coins negative: -5"},
        {"level won",
         {{"UNLOCKLEVEL", "3"}},
         {{"UNLOCKLEVEL", "4"}},
         {Won("challange", 3)},
         "",
         false,
         nullptr},
        {"level paid", {}, {{"UNLOCKLEVELDESTRUCTION", "2"}}, {Paid(9)}, kAdvert, false, nullptr},
        {"level opened for nothing",
         {{"UNLOCKLEVEL", "3"}},
         {{"UNLOCKLEVEL", "5"}},
         {Won("challange", 3)},
         "",
         false,
         "UNLOCKLEVEL rose from 3 to 5 with 1 win"},
        {"a win of the other mode",
         {},
         {{"UNLOCKLEVELDESTRUCTION", "2"}},
         {Won("challange", 1)},
         "",
         false,
         "UNLOCKLEVELDESTRUCTION rose from 1 to 2 with 0 win"},
        {"progress lost",
         {{"UNLOCKLEVEL", "6"}},
         {{"UNLOCKLEVEL", "1"}},
         {},
         "",
         false,
         "UNLOCKLEVEL went back from 6 to 1"},
        {"advert paid twice",
         {},
         {},
         {Paid(5), Paid(5)},
         kAdvert,
         false,
         "2 reward(s) paid for 1 advert(s) on screen"},
        {"census settles (fewer is fine)",
         {},
         {},
         {},
         Census("MenuScene", 10) + Census("MenuScene", 12) + Census("MenuScene", 12) +
             Census("MenuScene", 11),
         false,
         nullptr},
        {"census grows",
         {},
         {},
         {},
         Census("GamePlay", 10) + Census("GamePlay", 12) + Census("GamePlay", 13),
         false,
         "left after scene 'GamePlay' (visit 3): objects=13"},
        {"sanitizer report",
         {},
         {},
         {},
         "==1==ERROR: AddressSanitizer: heap-use-after-free\n",
         false,
         "AddressSanitizer"},
        {"profile moved aside",
         {},
         {},
         {},
         "[error] KeyValueStore: damaged store file (x) moved aside to 'y'\n",
         false,
         "damaged store file"},
    };
    // The process outcome other than `killed` keeps its defaults here, so a violation comes from
    // the profiles, the events or the log.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soak::SessionRecord r;
        r.events = c.events;
        r.log = c.log;
        r.killed = c.killed;
        soak::Verdict v;
        soak::CheckSession(Profile(c.before), Profile(c.after), r, &v);
        // An empty violation list proves something only if the checks ran, so their number is
        // tested as well, for clean and broken sessions alike.
        EXPECT_GT(v.checks, 10);
        if (!c.violation) {
            // The message is evaluated only when the expectation fails, so `front()` is not called
            // on an empty list.
            EXPECT_TRUE(v.violations.empty()) << v.violations.front();
        } else {
            // The expected text may be part of any reported violation; further violations beside
            // it do not fail the case.
            EXPECT_THAT(v.violations, Contains(HasSubstr(c.violation)));
        }
    }
}

TEST(SoakInvariants, ProgramFaultsAreReported) {
    struct Case {
        soak::SessionRecord r;
        const char* violation;
    };
    // Each record departs from the defaults in a single field, so the reported fault can be traced
    // to that field.
    soak::SessionRecord hung, crashed, oddExit, lostLevel;
    hung.hung = true;
    crashed.signal = 11;
    oddExit.exitCode = 134;
    lostLevel.exitCode = 1;  // the bot lost its level: no fault
    Case cases[] = {{hung, "hung"},
                    {crashed, "signal 11"},
                    {oddExit, "exited with code 134"},
                    {lostLevel, nullptr}};
    for (const Case& c : cases) {
        soak::Verdict v;
        // Empty profiles on both sides, with no events or log, leave the way the process ended as
        // the one thing to report.
        soak::CheckSession(Profile({}), Profile({}), c.r, &v);
        if (!c.violation) {
            EXPECT_TRUE(v.violations.empty());
        } else {
            // Has to stop the test on failure, because the next line reads element 0.
            ASSERT_FALSE(v.violations.empty());
            // Stricter than the table test above: the process fault must be the first violation in
            // the list.
            EXPECT_THAT(v.violations[0], HasSubstr(c.violation));
        }
    }
}

TEST(SoakInvariants, ADamagedProfileFailsTheIntegrityCheck) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart; clearing the directory first removes what
    // an earlier process with the same id may have left.
    fs::path dir = fs::temp_directory_path() / ("soak-inv-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path file = dir / "profile.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // One transaction around the table and its rows, so SQLite commits once instead of once per
    // insert.
    std::string fill = "BEGIN; CREATE TABLE entries(key TEXT PRIMARY KEY, type INTEGER, value);";
    // 400 rows make the file larger than its first 4096 bytes, which the damage below needs in
    // order to have something to overwrite.
    for (int i = 0; i < 400; ++i)
        fill += "INSERT INTO entries VALUES('k" + std::to_string(i) + "', 1, " + std::to_string(i) +
                ");";
    fill += "COMMIT;";
    ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Read after the close and before the damage: this shows that the file was good, so the later
    // failure comes from the overwritten bytes.
    ProfileSnapshot good = soak::ReadProfile(file);
    EXPECT_TRUE(good.problem.empty()) << good.problem;
    // The fallback of -1 cannot be mistaken for the stored 399, so a missing key would fail here.
    EXPECT_EQ(good.Int("k399", -1), 399);
    // Scribble over every page after the first, as a torn write of the file would.
    {
        // Opens for update without truncating; a "wb" mode would empty the file and lose the first
        // page too.
        FILE* f = std::fopen(file.c_str(), "r+b");
        ASSERT_NE(f, nullptr);
        std::fseek(f, 4096, SEEK_SET);
        // Sized to end exactly where the file ends, so its length does not change. The SQLite
        // header in the first page stays intact, and the damage lies in the pages behind it.
        std::string junk(fs::file_size(file) - 4096, '\x5a');
        std::fwrite(junk.data(), 1, junk.size(), f);
        std::fclose(f);
    }
    EXPECT_FALSE(soak::ReadProfile(file).problem.empty());
    // An absent file is told apart by `exists`, not by a damage report.
    EXPECT_FALSE(soak::ReadProfile(dir / "none.db").exists);
    fs::remove_all(dir);
}

}  // namespace
