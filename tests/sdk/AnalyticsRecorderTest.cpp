// The analytics stand-in: events kept in order, and appended to a file as JSON lines that
// survive a reopen and hold any text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/sdk/AnalyticsRecorder.h"

namespace {

using eng::AnalyticsRecorder;

// Each line is parsed on its own, so a record broken across two lines, or a blank line, makes the
// parse throw and fails the test. A file that is not there gives an empty vector.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

struct RecorderFile : ::testing::Test {
    eng::Application app;
    // The process id and the test's name keep runs side by side, and the tests of this fixture,
    // out of each other's files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("analytics-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RecorderFile, AppendsOneJsonLinePerEventOfEachKind) {
    AnalyticsRecorder& r = AnalyticsRecorder::Current();
    r.Open(dir / "analytics.jsonl");
    r.Design("Rewarded_ADLotteryShown");
    r.Design("SendFailEvent", {{"LevelNo", "Level 3"}, {"Reason", "Oh no Time up !"}});
    r.Progression(eng::ProgressionStatus::Fail, "Mode challange Level 3");
    // Three hazards for a line-based JSON file in one string: quotes, a line break that would
    // split the record if written raw, and 0xff, which is never valid UTF-8 and which nlohmann's
    // dump refuses by default.
    r.Error(eng::ErrorSeverity::Warning, "bad \"quote\"\n\xff byte");
    auto lines = Lines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], nlohmann::json({{"type", "design"}, {"name", "Rewarded_ADLotteryShown"}}));
    EXPECT_EQ(lines[1]["params"]["Reason"], "Oh no Time up !");
    EXPECT_EQ(lines[2]["status"], "Fail");
    EXPECT_EQ(lines[2]["progression"], "Mode challange Level 3");
    EXPECT_EQ(lines[3]["severity"], "Warning");
    EXPECT_EQ(r.events().size(), 4u);
    EXPECT_EQ(r.Count(eng::AnalyticsEvent::Kind::Progression, "Mode challange Level 3"), 1);
}

TEST_F(RecorderFile, AReopenedFileKeepsWhatWasWritten) {
    {
        // The inner scope destroys this recorder before the current one opens the same path. An
        // open that truncated the file would leave one line instead of two.
        AnalyticsRecorder earlier;  // an earlier run of the program
        earlier.Open(dir / "a.jsonl");
        earlier.Design("one");
    }
    AnalyticsRecorder::Current().Open(dir / "a.jsonl");
    AnalyticsRecorder::Current().Design("two");
    auto lines = Lines(dir / "a.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["name"], "two");
}

TEST(Recorder, AFileThatCannotBeOpenedLeavesTheEventsInMemory) {
    eng::Application app;
    AnalyticsRecorder& r = AnalyticsRecorder::Current();
    // The directory does not exist, so the open fails; the Design call after it must still count
    // its event.
    r.Open("/nonexistent-dir/analytics.jsonl");
    r.Design("kept");
    EXPECT_EQ(r.Count(eng::AnalyticsEvent::Kind::Design, "kept"), 1);
}

}  // namespace
