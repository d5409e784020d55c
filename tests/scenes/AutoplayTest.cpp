// The bot plays every mission level and every destruction level to its complete panel within
// the level's time limit, each in its own crocgame process (one test per level, so ctest -j
// runs them side by side).
//
// Under AddressSanitizer a level takes several times longer: that build plays only the
// levels marked `underSanitizer` (one per world and mode, the most varied ones) unless
// CROC_AUTOPLAY_ALL=1 is set; the optimised build always plays all thirty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "RunGame.h"
#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"
#include "support/Sanitizer.h"

namespace {

struct Case {
    const char* mode;
    int level;
    bool underSanitizer;
    bool won;  ///< false: the bot does not win it yet (see the report); skipped, not hidden
};

const Case kCases[] = {
    {"challange", 1, true, true},        {"challange", 2, false, true},
    {"challange", 3, false, true},       {"challange", 4, false, true},
    {"challange", 5, false, true},       {"challange", 6, true, true},
    {"challange", 7, false, true},       {"challange", 8, false, true},
    {"challange", 9, false, true},       {"challange", 10, false, true},
    {"challange", 11, false, true},      {"challange", 12, true, true},
    {"challange", 13, false, true},      {"challange", 14, false, true},
    {"challange", 15, false, true},      {"challange", 16, false, true},
    {"challange", 17, false, true},      {"challange", 18, false, true},
    {"challange", 19, false, true},      {"challange", 20, false, true},
    {"DestructionMode", 1, false, true}, {"DestructionMode", 2, false, true},
    {"DestructionMode", 3, false, true}, {"DestructionMode", 4, true, true},
    {"DestructionMode", 5, false, true}, {"DestructionMode", 6, false, true},
    {"DestructionMode", 7, false, true}, {"DestructionMode", 8, false, true},
    {"DestructionMode", 9, false, true}, {"DestructionMode", 10, false, true},
};

class Autoplay : public ::testing::TestWithParam<Case> {};

float TimeLimit(int level) {
    eng::Application app(eng::AppConfig{true, 1});
    return LevelContent::Current().levels[static_cast<size_t>(level - 1)].time;
}

TEST_P(Autoplay, CompletesTheLevelWithinItsTime) {
    const Case& c = GetParam();
    const char* all = std::getenv("CROC_AUTOPLAY_ALL");
    if (kSanitized && !c.underSanitizer && !(all && std::string(all) == "1"))
        GTEST_SKIP() << "sanitizer build: set CROC_AUTOPLAY_ALL=1 to play every level";
    if (!c.won) GTEST_SKIP() << "not yet won by the bot";
    GameSandbox sandbox;
    // The bot reads the screen every frame: the layout it is given, kept across frames, is
    // compared with a fresh one each time (a stale one is logged as an error).
    GameRun run = sandbox.Run(std::string("--headless --autoplay --mode ") + c.mode + " --level " +
                                  std::to_string(c.level),
                              "ENG_CHECK_LAYOUT=1 ");
    std::smatch m;
    static const std::regex kComplete("autoplay: level complete after ([0-9.]+) s");
    ASSERT_TRUE(std::regex_search(run.output, m, kComplete))
        << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output.find("kept layout differs"), std::string::npos)
        << run.output.substr(run.output.find("kept layout differs"), 300);
    EXPECT_LE(std::stof(m[1]), TimeLimit(c.level));
}

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    std::string mode = info.param.mode == std::string("challange") ? "Mission" : "Destruction";
    return mode + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, Autoplay, ::testing::ValuesIn(kCases), Name);

}  // namespace
