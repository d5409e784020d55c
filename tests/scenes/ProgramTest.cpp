/*
 * Runs the whole program in a sandbox folder and judges it by its exit code and output. Some tests
 * drive the headless game with scripts of clicks, waits and expectations; others use the prefs
 * command, which works on the same stored profile as the game. Runs in one GameSandbox share that
 * profile, so their order matters, and a test can prepare state with prefs before it starts the
 * game. Exit code 1 stands for a failed expectation or a prefs action that could not be done, 2
 * for a script or action that is refused as unknown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "RunGame.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

TEST(Program, HeadlessRunLoadsTheMenuAfterTheSplashAndExitsCleanly) {
    GameSandbox box;
    GameRun r = box.Run("--headless --seconds 6");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The text stops after "3." so that any moment from 3.0 up to 4 seconds matches.
    EXPECT_THAT(r.output, HasSubstr("loading scene 'MenuScene' (build position 1) at 3."));
    EXPECT_THAT(r.output, Not(HasSubstr("[error]")));
}

TEST(Program, SameSeedAndScriptGiveTheSameLog) {
    GameSandbox box;
    std::string script = box.Script("s.txt",
                                    "expect-scene MenuScene within 6\nclick AcceptPolicyButton\n"
                                    "click PlayButton\nexpect-scene GamePlay within 5\nwait 2\n");
    GameSandbox other;  // the same fresh profile for the second run
    // Both runs get the same script path, from the first sandbox, so a path printed in the log
    // cannot make the outputs differ.
    GameRun a = box.Run("--headless --seed 7 --script " + script);
    GameRun b = other.Run("--headless --seed 7 --script " + script);
    EXPECT_EQ(a.exitCode, 0) << a.output;
    EXPECT_EQ(a.output, b.output);
}

TEST(Program, ScriptPlaysFromSplashToPlayAndBackHome) {
    GameSandbox box;
    // The splash gives way to the menu a little after 3 s, so the script waits 3 s and then allows
    // up to 3 more for the change.
    std::string script = box.Script("flow.txt", R"(# splash, menu, play, home
expect-scene Splash
expect-text LoadingText "Loading 0%"
wait 3
expect-scene MenuScene within 3
click AcceptPolicyButton
click DailyCloseButton
click PlayButton
click FreeModeButton
expect-visible LoadingPanel
expect-scene GamePlay within 5
expect-visible LoadingOverlay
wait 3
expect-hidden LoadingOverlay
expect-hidden TipText within 1
click PauseButton
expect-visible PauseMenu
click HomeButton
expect-scene MenuScene within 5
dump
)");
    // These writes must come before the game run, which reads the same profile.
    ASSERT_EQ(box.Run("prefs set-int UNLOCKLEVEL 6").exitCode, 0);    // free mode is open
    ASSERT_EQ(box.Run("prefs set-int FirstTimeGame 1").exitCode, 0);  // and played before
    GameRun r = box.Run("--headless --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_THAT(r.output, HasSubstr("widget MenuCanvas/PlayButton Button"));
}

// The expected messages carry the script's name and a line number counted from 1, so a failure
// after "wait 1" is reported at s.txt:2. In a fresh profile COINSEARNED is absent to expect-pref,
// although prefs get prints its default 0.
TEST(Program, AFailedExpectationExitsWithOneAndSaysWhere) {
    GameSandbox box;
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"expect-scene GamePlay\n",
         "s.txt:1: expect-scene: expected scene 'GamePlay', current is 'Splash'"},
        {"wait 1\nexpect-text LoadingText \"Loading 50%\"\n",
         "s.txt:2: expect-text: widget 'LoadingText' shows \"Loading 0%\", expected \"Loading "
         "50%\""},
        {"click NoSuchButton\n", "s.txt:1: click:"},
        {"expect-pref COINSEARNED 10\n", "key 'COINSEARNED' holds absent, expected 10"},
    };
    for (const Case& c : cases) {
        GameRun r = box.Run("--headless --script " + box.Script("s.txt", c.script));
        EXPECT_EQ(r.exitCode, 1) << c.script << r.output;
        EXPECT_THAT(r.output, HasSubstr(c.message)) << c.script;
    }
}

TEST(Program, ABadScriptIsRefusedBeforeTheGameStarts) {
    GameSandbox box;
    // The first line is valid and the second is not. That no scene is loaded shows the script is
    // checked to its end before its first step runs.
    GameRun r = box.Run("--headless --script " + box.Script("bad.txt", "wait 1\njump 3\n"));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_THAT(r.output, HasSubstr("bad.txt:2: unknown command 'jump'"));
    EXPECT_THAT(r.output, Not(HasSubstr("loading scene")));
}

TEST(Program, FramesLimitStopsTheRun) {
    GameSandbox box;
    GameRun r = box.Run("--headless --frames 30");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_THAT(r.output, HasSubstr("stopped after 30 frames"));
}

// The cases share one profile and run in order, so each sees what the earlier ones stored:
// COINSEARNED reads 5000 after the set and 0 again after delete-all. NotAKey has no default, so it
// can be stored and read, but is unknown once deleted. For the list case the exit code is that of
// grep, the last command in the pipe.
TEST(PrefsTool, GetPrintsStoredValuesOrTheDefaultsOfTheProfile) {
    GameSandbox box;
    struct Case {
        const char* args;
        int code;
        const char* out;
    } cases[] = {
        {"prefs get AbilityNo3", 0, "1\n"},
        {"prefs get Quest2", 0, "-1\n"},
        {"prefs get Mode", 0, "free\n"},
        {"prefs get sounds", 0, "1\n"},
        {"prefs get ABTestingRecieved", 0, "(absent)\n"},
        {"prefs set-int COINSEARNED 5000", 0, ""},
        {"prefs get COINSEARNED", 0, "5000\n"},
        {"prefs set-string Mode challange", 0, ""},
        {"prefs set-int NotAKey -4", 0, ""},
        {"prefs get NotAKey", 0, "-4\n"},
        {"prefs list | grep -E '^(COINSEARNED|Mode|NotAKey|Quality|selectMode) '", 0,
         "COINSEARNED int 5000\nMode string challange\nNotAKey int -4\nQuality int 6 "
         "(default)\nselectMode int 1 (default)\n"},
        {"prefs delete-all", 0, ""},
        {"prefs get COINSEARNED", 0, "0\n"},
        {"prefs get NotAKey", 1, "prefs: unknown key 'NotAKey'"},
        {"prefs set-int LEVEL 2x", 1, "is not a 32-bit integer"},
        {"prefs frobnicate", 2, "unknown action"},
    };
    for (const Case& c : cases) {
        GameRun r = box.Run(c.args);
        EXPECT_EQ(r.exitCode, c.code) << c.args << "\n" << r.output;
        // A successful command must print exactly this text and nothing more; for a failed one it
        // is enough that the reason appears somewhere.
        if (c.code == 0)
            EXPECT_EQ(r.output, c.out) << c.args;
        else
            EXPECT_THAT(r.output, HasSubstr(c.out)) << c.args;
    }
}

TEST(Program, ADamagedProfileIsMovedAsideAndTheGameStartsFromDefaults) {
    GameSandbox box;
    ASSERT_EQ(box.Run("prefs set-int COINSEARNED 900").exitCode, 0);
    {
        // Overwrites the stored profile with 8192 bytes that are no database. The inner block
        // closes the stream, so the bytes are written out before the game opens the file.
        std::ofstream f(box.dir() / "data" / "profile.db", std::ios::trunc);
        f << std::string(8192, 'x');
    }
    GameRun r =
        box.Run("--headless --script " +
                box.Script("d.txt", "expect-pref COINSEARNED absent\nexpect-scene Splash\n"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_THAT(r.output, HasSubstr("moved aside to '" + (box.dir() / "data").string() +
                                    "/profile.db.corrupt-"));
    bool kept = false;
    // The name goes on after "corrupt-", so only its beginning is compared.
    for (const auto& e : std::filesystem::directory_iterator(box.dir() / "data"))
        kept |= e.path().filename().string().starts_with("profile.db.corrupt-");
    EXPECT_TRUE(kept);
}

// Where the profile cannot be kept, the store falls back to memory: the tool must not answer
// from there, and says why instead of pretending that a write was stored.
TEST(PrefsTool, AProfileThatCannotBeKeptIsAnErrorWithTheReason) {
    // Permission bits do not stop root from writing, so the read-only case has to know whether to
    // drop to another user.
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        bool stored;  // a profile is stored there first
        // Called once the data folder exists and before the program runs, to put the obstacle in
        // place.
        void (*prepare)(const std::filesystem::path& data);
        const char* wrapper;  // shell words in front of the program
        const char* args;
        const char* reason;
    } cases[] = {
        // A size limit of 0 makes every write that extends a file fail, like a full disk.
        {"full disk, fresh profile", false, [](const std::filesystem::path&) {},
         "sh -c 'trap \"\" XFSZ; ulimit -f 0; exec \"$0\" \"$@\"' ", "prefs set-int COINSEARNED 5",
         "cannot use"},
        {"-shm is a directory", true,
         [](const std::filesystem::path& data) {
             std::filesystem::create_directory(data / "profile.db-shm");
         },
         "", "prefs set-int COINSEARNED 5", "profile.db-shm' is a directory"},
        {"profile is a FIFO", false,
         [](const std::filesystem::path& data) {
             // A fatal assertion needs a function that returns void, as this lambda does. It
             // leaves the lambda alone, so the loop below would carry on.
             ASSERT_EQ(::mkfifo((data / "profile.db").c_str(), 0600), 0);
         },
         "", "prefs get COINSEARNED", "profile.db' is a FIFO"},
        // Root writes anywhere: the folder is read-only to the user nobody instead.
        {"read-only data folder", false,
         [](const std::filesystem::path& data) {
             // Read and execute without write for owner, group and others: the owner bits count
             // when the test's own user runs the program, the others bits when root hands it to
             // user 65534.
             std::filesystem::permissions(
                 data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                           std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                           std::filesystem::perms::others_read |
                           std::filesystem::perms::others_exec);
         },
         root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "",
         "prefs set-int COINSEARNED 5", "cannot use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSandbox box;
        const auto data = box.dir() / "data";
        if (c.stored) {
            ASSERT_EQ(box.Run("prefs set-int COINSEARNED 900").exitCode, 0);
        }
        // Makes the folder for the fresh cases; where a profile was stored first it already exists
        // and this changes nothing.
        std::filesystem::create_directories(data);
        c.prepare(data);
        // The timeout ends a run that blocks, for instance on opening the FIFO. It then exits with
        // 124, which fails the check for 1 instead of hanging the test.
        GameRun r = box.Run(c.args, std::string("timeout 60 ") + c.wrapper);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_THAT(r.output, HasSubstr(c.reason));
        EXPECT_THAT(r.output, HasSubstr("nothing was read or written"));
        // Gives the owner write access again, without which nothing could be removed from the
        // read-only folder.
        std::filesystem::permissions(data, std::filesystem::perms::owner_all);
        std::filesystem::remove(data / "profile.db");  // a FIFO there would hang the check
        // Also removes the empty directory of the second case; where nothing has that name, remove
        // just returns false.
        std::filesystem::remove(data / "profile.db-shm");
    }
}

// The game still starts (from defaults, in memory), and tells the player once, on screen.
TEST(Program, AProfileThatCannotBeKeptSaysSoOnceOnScreen) {
    GameSandbox box;
    const std::string profile = (box.dir() / "data" / "profile.db").string();
    // Makes a directory, parents included, at the very path where the profile file belongs, so it
    // cannot be opened as a file.
    std::filesystem::create_directories(profile);
    const std::string toast = "Progress will not be saved: cannot use '" + profile + "' ('" +
                              profile + "' is a directory, not a regular file)";
    // The toast must show within the first second. The later wait of 7 s gives it time to go, and
    // finding it hidden then shows that it does not stay or keep coming back.
    GameRun r = box.Run("--headless --script " +
                        box.Script("t.txt", "expect-text ToastText \"" + toast +
                                                "\" within 1\n"
                                                "expect-scene MenuScene within 10\n"
                                                "wait 7\n"
                                                "expect-hidden Toast\n"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(PrefsTool, WritesAreSeenByTheGame) {
    GameSandbox box;
    // 0.5 is exact in binary, so the comparison in the script cannot fail through rounding.
    ASSERT_EQ(box.Run("prefs set-float sounds 0.5").exitCode, 0);
    GameRun r = box.Run("--headless --script " + box.Script("p.txt", "expect-pref sounds 0.5\n"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
