// The authored levels as the game loads them: their shape, that every level can be finished,
// and that a broken file is named precisely and replaced by the fallback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"

using ::testing::HasSubstr;

namespace {

// A walking crocodile is slower than a swimming one; a route must fit at this pace.
constexpr float kSlowPaceMetresPerSecond = 2.5f;

std::string SourceLevels() {
    std::ifstream in(std::filesystem::path(CROC_SOURCE_DATA_DIR) / LevelContent::kLevelsFile);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct AuthoredLevels : ::testing::Test {
    eng::Application app;
    LevelContent content = LevelContent::Load(CROC_SOURCE_DATA_DIR);
};

TEST_F(AuthoredLevels, LoadFromTheSourceTreeWithoutFallingBack) {
    EXPECT_TRUE(content.levelsFromFile);
    EXPECT_TRUE(content.rewardsFromFile);
    ASSERT_EQ(content.levels.size(), 20u);
    ASSERT_EQ(content.rewards.size(), 20u);
    for (int n = 1; n <= 20; ++n) {
        const LevelSpec& l = content.levels[static_cast<size_t>(n - 1)];
        EXPECT_EQ(l.number, n);
        EXPECT_EQ(l.city, n >= 9 && n <= 15) << n;
        EXPECT_FALSE(l.statement.empty()) << n;
        EXPECT_GT(content.rewards[static_cast<size_t>(n - 1)], 0) << n;
    }
}

TEST_F(AuthoredLevels, LevelOneIsWonByEatingAndSomeLevelsHaveSeveralObjectives) {
    const LevelSpec& first = content.levels[0];
    EXPECT_EQ(first.levelType, LevelType::Progress);
    ASSERT_EQ(first.objectives.size(), 1u);
    EXPECT_EQ(first.objectives[0].reachedBy, "eating");
    int multi = 0;
    for (const LevelSpec& l : content.levels) multi += l.objectives.size() >= 2 ? 1 : 0;
    EXPECT_GE(multi, 3);
}

TEST_F(AuthoredLevels, EveryRouteFitsItsTimeLimitAtAWalkingPace) {
    for (const LevelSpec& l : content.levels) {
        float route = LevelContent::RouteLength(l);
        EXPECT_LT(route / kSlowPaceMetresPerSecond, l.time) << "level " << l.number;
    }
}

TEST_F(AuthoredLevels, DestructionLevelsOneToTenGrowAndCanBeReached) {
    int last = 0;
    for (int n = 1; n <= 10; ++n) {
        const DestructionSpec& d = content.levels[static_cast<size_t>(n - 1)].destruction;
        ASSERT_TRUE(d.present) << n;
        EXPECT_GT(d.points, last) << n;
        last = d.points;
        int worth = 0;
        for (const PropSpec& p : d.props) worth += p.value;
        EXPECT_GT(worth, d.points) << n;
    }
    EXPECT_GE(content.levels[0].destruction.points, 400);
    EXPECT_LE(content.levels[9].destruction.points, 3500);
}

// One edit of the authored file and the error it must give.
struct BadEdit {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* message;
};

TEST(LevelContentErrors, NameTheFileTheKeyAndWhatWasExpected) {
    eng::Application app;
    const BadEdit cases[] = {
        {"not JSON", nullptr, "levels.json: (file): expected valid JSON"},
        {"19 levels", [](auto& j) { j["levels"].erase(19); },
         "levels.json: levels: expected exactly 20 levels, got 19"},
        {"bad type", [](auto& j) { j["levels"][3]["levelType"] = "Animals"; },
         "levels[3].levelType: expected one of \"Animal\", \"Human\", \"Progress\", got "
         "\"Animals\""},
        {"city outside 9-15", [](auto& j) { j["levels"][7]["world"] = "city"; },
         "levels[7].world: expected \"jungle\" (only levels 9 to 15 play in the city)"},
        {"no time", [](auto& j) { j["levels"][0].erase("time"); },
         "levels[0].time: expected a value (the key is required), got nothing"},
        {"negative time", [](auto& j) { j["levels"][0]["time"] = -5; },
         "levels[0].time: expected a number from 10 to 3600, got -5"},
        {"no objectives", [](auto& j) { j["levels"][2]["objectives"] = nlohmann::json::array(); },
         "levels[2].objectives: expected an array of at least 1 entries, got []"},
        {"animal on a human level",
         [](auto& j) { j["levels"][2]["objectives"][0]["targets"][0]["kind"] = "deer"; },
         "levels[2].objectives[0].targets[0].kind: expected a kind of person on a Human level"},
        {"kill on a progress level",
         [](auto& j) { j["levels"][3]["objectives"][0]["type"] = "Kill"; },
         "levels[3].objectives[0].type: expected no Kill objective on a Progress level"},
        {"typo in a key", [](auto& j) { j["levels"][4]["statment"] = "x"; },
         "levels[4].statment: expected no such key"},
        {"short vector",
         [](auto& j) {
             j["levels"][1]["spawn"]["position"] = {1, 2};
         },
         "levels[1].spawn.position: expected [x, y, z], got [1,2]"},
        {"destruction missing", [](auto& j) { j["levels"][9].erase("destruction"); },
         "levels[9].destruction: expected a value (the key is required)"},
        {"props too few", [](auto& j) { j["levels"][0]["destruction"]["points"] = 100000; },
         "levels[0].destruction.props: expected props worth more than the 100000 points"},
    };
    const std::string source = SourceLevels();
    for (const BadEdit& c : cases) {
        std::string text = "{ not json";
        if (c.edit) {
            nlohmann::json j = nlohmann::json::parse(source);
            c.edit(j);
            text = j.dump();
        }
        LevelContent out;
        std::optional<std::string> err = LevelContent::ParseLevels(text, "levels.json", &out);
        ASSERT_TRUE(err) << c.what;
        EXPECT_THAT(*err, HasSubstr(c.message)) << c.what;
        EXPECT_TRUE(out.levels.empty()) << c.what;  // nothing half-read is kept
    }
}

TEST(LevelContentErrors, ABrokenFileFallsBackToPlayableLevelsAndFlatRewards) {
    eng::Application app;
    auto dir =
        std::filesystem::temp_directory_path() /
        ("levelcontent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / LevelContent::kLevelsFile) << "{\"levels\": 3}";
    std::ofstream(dir / LevelContent::kRewardsFile) << "{\"levelRewards\": [1, 2]}";
    LevelContent c = LevelContent::Load(dir);
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(c.levelsFromFile);
    EXPECT_FALSE(c.rewardsFromFile);
    ASSERT_EQ(c.levels.size(), 20u);
    EXPECT_EQ(c.rewards, LevelContent::FallbackRewards());
    for (const LevelSpec& l : c.levels) {
        ASSERT_FALSE(l.objectives.empty());
        EXPECT_TRUE(l.objectives[0].checkpoint.has_value());
        EXPECT_EQ(l.city, l.number >= 9 && l.number <= 15);
        EXPECT_EQ(l.destruction.present, l.number <= 10);
    }
}

}  // namespace
