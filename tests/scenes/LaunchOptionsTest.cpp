// The program's command line as a hostile or careless user drives it: every bad value is
// refused with a message naming the option, before anything is stored or started.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RunGame.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Each case is added to a headless run of one frame, so a value that slipped through would still
// end soon and then fail on the exit code. The seed cases stand on both sides of the unsigned
// 64-bit range: -1 must not wrap round to the largest value, and 18446744073709551616 is one more
// than fits.
TEST(LaunchOptions, BadValuesAreRefusedBeforeTheGameStarts) {
    GameSandbox box;
    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--seconds nan", "--seconds: expected a finite number of at least 0, got 'nan'"},
        {"--seconds inf", "--seconds: expected a finite number"},
        {"--seconds -1", "--seconds: expected a finite number"},
        {"--mode DestructionMode --level 11",
         "--level 11: mode 'DestructionMode' has levels 1 to 10"},
        {"--mode DestructionMode --level 20",
         "--level 20: mode 'DestructionMode' has levels 1 to 10"},
        {"--mode challange --level 21", "--level"},
        {"--script /dev/zero", "script: not a regular file: '/dev/zero'"},
        {"--settings /dev/zero", "--settings: not a regular file: '/dev/zero'"},
        {"--scene Nope", "--scene: Nope not in {Splash,MenuScene,GamePlay"},
        {"--seed -1", "--seed: expected a whole number from 0 to 18446744073709551615, got '-1'"},
        {"--seed 18446744073709551616", "--seed: expected a whole number"},
        {"--frames 1e3", "--frames: expected a whole number from 0 to"},
    };
    for (const Case& c : cases) {
        GameRun r = box.Run(std::string("--headless --frames 1 ") + c.args);
        EXPECT_NE(r.exitCode, 0) << c.args << "\n" << r.output;
        EXPECT_THAT(r.output, HasSubstr(c.message)) << c.args;
        // The log names each scene it loads, so the absence of that text shows that the refusal
        // came before the game began.
        EXPECT_THAT(r.output, Not(HasSubstr("loading scene"))) << c.args;
    }
}

TEST(LaunchOptions, ASettingsFileOverridesTheShippedOneOrStopsTheRun) {
    GameSandbox box;
    std::string bad = box.Script("bad.json", "{\"pingAddress\": \"localhost\"}");
    // The mode given here is valid and differs from the default. Reading Mode back as "free"
    // afterwards proves that no option is stored while another one is refused.
    GameRun refused = box.Run("--headless --frames 1 --mode challange --settings " + bad);
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_THAT(refused.output,
                HasSubstr("--settings: " + bad + ": pingAddress: expected an IPv4 address"));
    EXPECT_THAT(refused.output, Not(HasSubstr("loading scene")));
    EXPECT_EQ(box.Run("prefs get Mode").output, "free\n") << "nothing was stored";

    std::string good = box.Script("good.json", "{\"pingAddress\": \"127.0.0.1\"}");
    GameRun run = box.Run("--headless --frames 1 --settings " + good);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("build settings overridden by '" + good + "'"));
}

TEST(LaunchOptions, ADataDirThatIsAFileIsRefusedInsteadOfPlayingWithoutSaving) {
    GameSandbox box;
    // A regular file takes the name of the data folder. The temporary stream closes at the end of
    // this statement, so the file is complete before the program starts.
    std::ofstream(box.dir() / "data") << "not a folder";
    for (const char* args : {"--headless --frames 1", "prefs set-int COINSEARNED 5"}) {
        GameRun r = box.Run(args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
        EXPECT_THAT(r.output, HasSubstr("is not a directory and cannot be made one")) << args;
    }
}

TEST(LaunchOptions, ALevelAloneIsCheckedAgainstTheStoredModeAndNothingIsStored) {
    GameSandbox box;
    // Level 12 exists in challange, which has 20 levels, but not in DestructionMode, which has 10.
    // So the refusal below can come only from the mode stored here.
    ASSERT_EQ(box.Run("prefs set-string Mode DestructionMode").exitCode, 0);
    GameRun r = box.Run("--headless --frames 1 --level 12");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_THAT(r.output, HasSubstr("--level 12: mode 'DestructionMode' has levels 1 to 10"));
    // LEVEL still reads as its default 1; a level stored before the check would read 12.
    EXPECT_EQ(box.Run("prefs get LEVEL").output, "1\n");
}

// The accepted side of the limits: levels 10 and 20 start, while 11 and 21 are refused in the
// cases above.
TEST(LaunchOptions, TheLastLevelOfEachModeStarts) {
    GameSandbox box;
    for (const char* args : {"--mode DestructionMode --level 10", "--mode challange --level 20"}) {
        GameRun r = box.Run(std::string("--headless --frames 2 ") + args);
        EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.output;
        EXPECT_THAT(r.output, HasSubstr("loading scene 'GamePlay'")) << args;
    }
}

}  // namespace
