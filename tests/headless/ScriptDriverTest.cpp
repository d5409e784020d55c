// The script driver that every scenario test and bot leans on: when each kind of wait ends,
// that an expectation's grace period runs in real time, and that bad or endless scripts are
// refused with the file and line before anything runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/backend/headless/ScriptDriver.h"
#include "platform/core/Application.h"

using ::testing::HasSubstr;

namespace {

// An application with one empty scene, and a script with a "mark" verb.
struct Rig {
    eng::Application app;
    eng::ScriptDriver script;
    std::vector<long> marks;  // frame counts at which each "mark" ran

    Rig() {
        app.scenes().Register({"Empty", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        // The lambda keeps a pointer to this rig, so a rig must stay where it was built while its
        // script is in use. The default status ends the command, so one "mark" line records one
        // frame.
        script.AddCommand("mark", [this](eng::Application& a, const auto&, int) {
            marks.push_back(a.time().frameCount);
            return eng::ScriptDriver::Status{};
        });
    }
    // Loads the script and runs it to its end, returning the runner's exit code: 0 when the script
    // succeeds, 1 when an expectation fails. The frame limit stops a script that would never
    // finish; at 60 frames a second 600 frames are 10 s.
    int Play(const std::string& text, long maxFrames = 600) {
        std::string error;
        EXPECT_TRUE(script.LoadText(text, "t.txt", &error)) << error;
        return eng::HeadlessRunner::Run(app, {-1, maxFrames}, &script);
    }
};

// A frame is 1/60 s. Waiting 0.5 s of game time takes 30 frames at normal speed and 60 at half
// speed, while "wait-real" takes 30 even with the time scale at 0. Waiting 0 frames costs none,
// and a key press costs one.
TEST(ScriptRun, EachWaitEndsOnTheFrameItNames) {
    struct Case {
        const char* script;
        float timeScale;
        long frame;  // frames run before the mark
    } cases[] = {
        {"wait-frames 3\nmark\n", 1, 3},
        {"wait-frames 0\nmark\n", 1, 0},
        {"wait-frames 1\nwait-frames 1\nmark\n", 1, 2},
        {"wait 0.5\nmark\n", 1, 30},
        {"wait 0.5\nmark\n", 0.5f, 60},
        {"wait-real 0.5\nmark\n", 0, 30},
        {"press space\nmark\n", 1, 1},
    };
    for (const Case& c : cases) {
        // A new rig for each case starts the frame count at 0 again, so the mark can be compared
        // with the number of frames directly.
        Rig rig;
        rig.app.time().timeScale = c.timeScale;
        EXPECT_EQ(rig.Play(c.script), 0) << c.script;
        // This has to stop the test on failure, because the next line reads the first mark.
        ASSERT_EQ(rig.marks.size(), 1u) << c.script;
        EXPECT_EQ(rig.marks[0], c.frame) << c.script << " at time scale " << c.timeScale;
    }
}

// One real second is 60 frames. Ending near 60, far below the limit of 600, shows that the grace
// period stopped the run and not the frame limit. The mark after the failed line must not run.
TEST(ScriptRun, WithinGivesUpAfterRealSecondsEvenWhenGameTimeStandsStill) {
    Rig rig;
    rig.app.time().timeScale = 0;
    EXPECT_EQ(rig.Play("expect-scene Elsewhere within 1\nmark\n"), 1);
    EXPECT_TRUE(rig.marks.empty());
    EXPECT_NEAR(rig.app.time().frameCount, 60, 1);
    EXPECT_THAT(rig.script.failure(),
                HasSubstr("t.txt:1: expect-scene: expected scene 'Elsewhere', current is 'Empty'"));
}

TEST(ScriptRun, AMetExpectationGoesOnAtOnce) {
    Rig rig;
    EXPECT_EQ(rig.Play("expect-scene Empty within 5\nmark\n"), 0);
    // The five seconds are an upper bound and not a delay: the mark runs on frame 0.
    EXPECT_EQ(rig.marks, std::vector<long>{0});
}

TEST(ScriptLoad, BadLinesAreRefusedWithTheirLineNumber) {
    // The text is a std::string because the long cases are put together at run time. Their lengths
    // matter: the "echo" line has 5005 characters and breaks the 4096 limit, while the "jump" line
    // has 4005 and the "frobnicate" word 4010, so both get past the length check and reach the
    // command lookup.
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"wait-frames 3000000000\n",
         "t.txt:1: 'wait-frames' needs a whole number from 0 to "
         "2147483647, got '3000000000'"},
        {"wait 1\nwait-frames 1.5\n", "t.txt:2: 'wait-frames' needs a whole number"},
        {"wait-frames -1\n", "t.txt:1: 'wait-frames' needs a whole number"},
        {"wait nan\n", "t.txt:1: 'wait' needs a number, got 'nan'"},
        {"expect-scene A within inf\n", "t.txt:1: 'within' needs a number of seconds"},
        {"echo " + std::string(5000, 'x') + "\n", "t.txt:1: line longer than 4096 characters"},
        {"jump " + std::string(4000, 'y') + "\n", "unknown command 'jump'"},
        {"frobnicate" + std::string(4000, 'z') + "\n", "...'"},
        {"click-random 1\n", "t.txt:1: 'click-random' needs a number from 0 to below 1, got '1'"},
        {"click-random -0.5\n", "'click-random' needs a number from 0 to below 1"},
        {"click-random 0.5 Quit extra\n", "'click-random' takes 1..2 argument(s), got 3"},
    };
    for (const Case& c : cases) {
        eng::ScriptDriver script;
        std::string error;
        EXPECT_FALSE(script.LoadText(c.text, "t.txt", &error)) << c.text.substr(0, 40);
        EXPECT_THAT(error, HasSubstr(c.message)) << c.text.substr(0, 40);
        // Quoting a word of 4000 characters in full would break this bound, so the message has to
        // cut it short.
        EXPECT_LT(error.size(), 200u) << "a message quotes a short excerpt";
    }
}

// The kind of file has to be checked before reading. /dev/zero never reaches an end, and opening a
// fifo for reading normally blocks until a writer appears, so a loader without the check would
// hang here instead of failing.
TEST(ScriptLoad, OnlyARegularFileOfBoundedSizeIsAScript) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    auto dir =
        std::filesystem::temp_directory_path() / ("script-load-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // One byte over the limit. The temporary stream closes at the end of the statement, so the
    // file is complete before it is loaded.
    std::ofstream(dir / "big.txt") << std::string(eng::ScriptDriver::kMaxScriptBytes + 1, '\n');
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        const char* message;
    } cases[] = {
        {"/dev/zero", "not a regular file: '/dev/zero'"},
        {dir / "fifo", "not a regular file"},
        {dir, "not a regular file"},
        {dir / "big.txt", "is larger than 1048576 bytes"},
        {dir / "missing.txt", "cannot open"},
    };
    for (const Case& c : cases) {
        eng::ScriptDriver script;
        std::string error;
        EXPECT_FALSE(script.Load(c.file, &error)) << c.file;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.file;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
