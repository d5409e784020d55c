// The authored levels as the game loads them: their shape, that every level can be finished,
// and that a broken file is named precisely and replaced by the fallback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "gameplay/CreatureKinds.h"
#include "gameplay/LevelContent.h"
#include "platform/core/Application.h"
#include "scenes/PreyTemplates.h"

using ::testing::HasSubstr;

namespace {

// A walking crocodile is slower than a swimming one; a route must fit at this pace.
constexpr float kSlowPaceMetresPerSecond = 2.5f;

// Returns the authored levels as raw text, so the error cases can damage a real document instead
// of a made-up one. If the file can't be opened the result is an empty string, which the JSON
// parse in the error test then rejects by throwing.
std::string SourceLevels() {
    std::ifstream in(std::filesystem::path(CROC_SOURCE_DATA_DIR) / LevelContent::kLevelsFile);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The application is declared before the content, so it exists while the files load and outlives
// what was loaded. The test framework builds a new fixture for each test, so every test reads the
// files afresh.
struct AuthoredLevels : ::testing::Test {
    eng::Application app;
    LevelContent content = LevelContent::Load(CROC_SOURCE_DATA_DIR);
};

// The two flags are what proves the authored files were used: the fallback also has twenty levels,
// so the sizes alone would not show the difference. Level numbers start at 1 and the vectors at 0,
// hence the n - 1.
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
    // Counts the levels with at least two objectives; each adds 1 however many it has.
    int multi = 0;
    for (const LevelSpec& l : content.levels) multi += l.objectives.size() >= 2 ? 1 : 0;
    EXPECT_GE(multi, 3);
}

// Every kind of world actor and every way to reach an objective is played somewhere.
TEST_F(AuthoredLevels, EveryActorAndEveryWayToReachAnObjectiveIsInSomeMission) {
    // Sets collapse repeats, so an actor type used in ten levels counts once. Kill objectives are
    // left out because they are fulfilled by deaths and not by one of the ways checked below.
    std::set<std::string> actors, reached;
    for (const LevelSpec& l : content.levels) {
        for (const ActorSpec& a : l.actors) actors.insert(a.type);
        for (const ObjectiveSpec& o : l.objectives)
            if (o.type != ObjectiveTypes::Kill) reached.insert(o.reachedBy);
    }
    // This comparison is exact: a new actor type used in a level must be added here, and one that
    // drops out of all levels fails too. The check on ways to reach an objective asks only for
    // presence, so further ways pass.
    EXPECT_EQ(actors, (std::set<std::string>{"arrow", "boost", "dockWorks", "drain", "failZone",
                                             "fleeingBoat", "policeCar", "policeChase", "rival",
                                             "sign", "thief", "turntable", "waterfall"}));
    for (const char* way : {"checkpoint", "eating", "finish", "parking", "zone"})
        EXPECT_TRUE(reached.count(way)) << way;
}

TEST_F(AuthoredLevels, EveryRouteFitsItsTimeLimitAtAWalkingPace) {
    for (const LevelSpec& l : content.levels) {
        // A route of 300 m takes 120 s at 2.5 m/s, so its level needs a limit above 120 s. An
        // equal limit fails, since it would leave no time for anything but walking.
        float route = LevelContent::RouteLength(l);
        EXPECT_LT(route / kSlowPaceMetresPerSecond, l.time) << "level " << l.number;
    }
}

TEST_F(AuthoredLevels, DestructionLevelsOneToTenGrowAndCanBeReached) {
    // Starting from 0 makes level 1 need a positive target, and each later level must ask for
    // strictly more than the one before.
    int last = 0;
    for (int n = 1; n <= 10; ++n) {
        const DestructionSpec& d = content.levels[static_cast<size_t>(n - 1)].destruction;
        ASSERT_TRUE(d.present) << n;
        EXPECT_GT(d.points, last) << n;
        last = d.points;
        // The props must be worth more than the target, so the player can reach it without
        // destroying every last one.
        int worth = 0;
        for (const PropSpec& p : d.props) worth += p.value;
        EXPECT_GT(worth, d.points) << n;
    }
    // Because the targets rise from level to level, bounding the first and the last keeps all ten
    // between 400 and 3500.
    EXPECT_GE(content.levels[0].destruction.points, 400);
    EXPECT_LE(content.levels[9].destruction.points, 3500);
}

// One edit of the authored file and the error it must give.
struct BadEdit {
    // Label printed with a failure to tell which case it was.
    const char* what;
    // Changes a parsed copy of the authored document in place. When it is null, the test feeds a
    // fixed text that isn't JSON.
    std::function<void(nlohmann::json&)> edit;
    // Only a part of the error has to match, so long lists of allowed names may be cut short here.
    const char* message;
};

TEST(LevelContentErrors, NameTheFileTheKeyAndWhatWasExpected) {
    eng::Application app;
    // The indexes are zero-based, so levels[10] is level 11. Many edits lean on what the authored
    // file holds at that place, such as a Kill objective first on level 3 or a coloured actor
    // first on level 4; reordering the content can therefore break a case without any change in
    // the parser.
    const BadEdit cases[] = {
        {"not JSON", nullptr, "levels.json: (file): expected valid JSON"},
        {"19 levels", [](auto& j) { j["levels"].erase(19); },
         "levels.json: levels: expected exactly 20 levels, got 19"},
        {"bad type", [](auto& j) { j["levels"][3]["levelType"] = "Animals"; },
         "levels[3].levelType: expected one of \"Animal\", \"Human\", \"Progress\", got "
         "\"Animals\""},
        {"a world for a level", [](auto& j) { j["levels"][7]["world"] = "city"; },
         "levels[7].world: expected no such key"},
        {"unknown top-level key", [](auto& j) { j["bonusLevels"] = nlohmann::json::array(); },
         "levels.json: bonusLevels: expected no such key; known keys are \"freeMode\", "
         "\"levels\", \"worlds\""},
        {"unknown world", [](auto& j) { j["worlds"]["desert"] = nlohmann::json::object(); },
         "worlds.desert: expected no such key"},
        {"destruction on level 11",
         [](auto& j) { j["levels"][10]["destruction"] = j["levels"][9]["destruction"]; },
         "levels[10].destruction: expected no destruction variant (destruction mode has levels 1 "
         "to 10)"},
        {"15000 kill targets",
         [](auto& j) {
             // Repeats a target that is already valid, so the length of the list is its only
             // fault. The error must give the count and not print the entries.
             auto& targets = j["levels"][2]["objectives"][0]["targets"];
             while (targets.size() < 15000) targets.push_back(targets[0]);
         },
         "levels[2].objectives[0].targets: expected an array of 1 to 30 entries, got 15000 "
         "entries"},
        {"a spawn at 1e38",
         [](auto& j) {
             // 1e38 still fits in a float, so a check for finite values would let it through; the
             // map bounds have to refuse it.
             j["levels"][1]["spawn"]["position"] = {1e38, 0, 0};
         },
         "levels[1].spawn.position: expected [x, y, z] inside the jungle (x from -300 to 300, y "
         "from -50 to 150, z from -300 to 300), got [1e+38,0,0]"},
        {"a target at 1e300",
         [](auto& j) {
             // 1e300 is too large for a float, so the range must be judged before any narrowing.
             // Level 10 is a city level, which is why the city's bounds are quoted.
             j["levels"][9]["objectives"][0]["targets"][0]["position"] = {0, 0, 1e300};
         },
         "levels[9].objectives[0].targets[0].position: expected [x, y, z] inside the city (x "
         "from -240 to 240"},
        {"a city spawn on the jungle's far side",
         [](auto& j) {
             // 290 lies within the jungle's 300 but beyond the city's 240, so this passes unless
             // the bounds follow the level's own world.
             j["levels"][10]["spawn"]["position"] = {290, 0, 0};
         },
         "levels[10].spawn.position: expected [x, y, z] inside the city"},
        {"a prop in the sky",
         [](auto& j) {
             // Only the height is wrong here: 5000 against a top of 150.
             j["levels"][0]["destruction"]["props"][0]["position"] = {0, 5000, 0};
         },
         "levels[0].destruction.props[0].position: expected [x, y, z] inside the jungle"},
        {"a coin off the map",
         [](auto& j) {
             // One metre past the edge at -300, which pins the limit itself.
             j["freeMode"]["coins"][0] = {0, 0, -301};
         },
         "freeMode.coins[0]: expected [x, y, z] inside the jungle"},
        {"a try-animal zone off the map",
         [](auto& j) {
             j["freeMode"]["tryAnimal"][0] = {400, 0, 0};
         },
         "freeMode.tryAnimal[0]: expected [x, y, z] inside the jungle"},
        {"a river point off the map",
         [](auto& j) {
             j["worlds"]["jungle"]["river"][0] = {-1e9, 0};
         },
         "worlds.jungle.river[0]: expected [x, y, z] inside the jungle"},
        {"a huge statement",
         [](auto& j) { j["levels"][0]["statement"] = std::string(900000, 'a'); },
         "levels[0].statement: expected a string of at most 2000 characters, got \"aaaa"},
        {"no time", [](auto& j) { j["levels"][0].erase("time"); },
         "levels[0].time: expected a value (the key is required), got nothing"},
        {"negative time", [](auto& j) { j["levels"][0]["time"] = -5; },
         "levels[0].time: expected a number from 10 to 3600, got -5"},
        {"no objectives", [](auto& j) { j["levels"][2]["objectives"] = nlohmann::json::array(); },
         "levels[2].objectives: expected an array of 1 to 10 entries, got []"},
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
             // Two numbers fail on shape before any bounds are looked at, so this message does not
             // mention the map.
             j["levels"][1]["spawn"]["position"] = {1, 2};
         },
         "levels[1].spawn.position: expected [x, y, z], got [1,2]"},
        {"destruction missing", [](auto& j) { j["levels"][9].erase("destruction"); },
         "levels[9].destruction: expected a value (the key is required)"},
        {"props too few", [](auto& j) { j["levels"][0]["destruction"]["points"] = 100000; },
         "levels[0].destruction.props: expected props worth more than the 100000 points"},
        {"unknown actor", [](auto& j) { j["levels"][3]["actors"][0]["type"] = "helicopter"; },
         "levels[3].actors[0].type: expected one of \"arrow\", \"boost\""},
        {"a route of one point",
         [](auto& j) {
             // The outer braces make the list and the inner ones its single point, one short of
             // the minimum of two.
             j["levels"][7]["actors"][0]["route"] = {{100, 0, 50}};
         },
         "levels[7].actors[0].route: expected an array of 2 to 40 entries"},
        {"a boost without colour", [](auto& j) { j["levels"][3]["actors"][0].erase("color"); },
         "levels[3].actors[0].color: expected a value (the key is required)"},
        {"a finish without a place",
         [](auto& j) { j["levels"][3]["objectives"][2].erase("checkpoint"); },
         "levels[3].objectives[2].checkpoint: expected a value (the key is required)"},
    };
    // The file is read once but parsed again for every case, so that one edit can't leak into the
    // next.
    const std::string source = SourceLevels();
    for (const BadEdit& c : cases) {
        std::string text = "{ not json";
        if (c.edit) {
            nlohmann::json j = nlohmann::json::parse(source);
            c.edit(j);
            text = j.dump();
        }
        // A fresh result for each case makes the emptiness check at the end meaningful; a shared
        // one could carry levels over.
        LevelContent out;
        std::optional<std::string> err = LevelContent::ParseLevels(text, "levels.json", &out);
        ASSERT_TRUE(err) << c.what;
        EXPECT_THAT(*err, HasSubstr(c.message)) << c.what;
        // The cases with 900000 characters and 15000 targets would exceed this by far if the
        // offending value were quoted whole.
        EXPECT_LT(err->size(), 400u) << c.what << ": a message quotes a short excerpt";
        EXPECT_TRUE(out.levels.empty()) << c.what;  // nothing half-read is kept
    }
}

// A rewards.json of 19 rewards of 100 coins and `last` as the 20th.
std::string RewardsWith(const std::string& last) {
    // The argument goes into the text unquoted, so a caller who wants a JSON string must supply
    // the quotes. Nineteen valid entries plus this one give the right count of twenty, which
    // leaves entry 19 as the only possible fault: "-1" yields a list ending in 100,-1.
    std::string text = "{\"levelRewards\": [";
    for (int i = 0; i < 19; ++i) text += "100,";
    return text + last + "]}";
}

// Whole documents that once crashed the loader or flooded the log, for both files.
TEST(LevelContentErrors, HostileDocumentsGiveOneShortMessage) {
    eng::Application app;
    // The brackets balance, so this is well-formed JSON and its depth of 100000 is the only thing
    // wrong with it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    struct Case {
        bool rewards;
        std::string text;
        const char* message;
    } cases[] = {
        {false, "{\"levels\": " + deep + "}",
         "levels.json: (file): expected valid JSON of at most 1048576 bytes and 16 levels, got "
         "nested deeper than 16 levels (line 1)"},
        {true, "{\"levelRewards\": " + deep + "}", "nested deeper than 16 levels"},
        {true, "{\"levelRewards\": [1,\n2,\n x]}", "got not valid JSON (line 3, column"},
        {true, RewardsWith("\"" + std::string(900000, 'r') + "\""),
         "rewards.json: levelRewards[19]: expected an integer from 0 to 1000000, got \"rrrr"},
        {true, "{\"levelRewards\": [], \"bonus\": 1}", "rewards.json: bonus: expected no such key"},
    };
    for (const Case& c : cases) {
        LevelContent out;
        std::optional<std::string> err =
            c.rewards ? LevelContent::ParseRewards(c.text, "rewards.json", &out)
                      : LevelContent::ParseLevels(c.text, "levels.json", &out);
        // The documents run to hundreds of thousands of characters, so a failure prints only the
        // first 60.
        ASSERT_TRUE(err) << c.text.substr(0, 60);
        EXPECT_THAT(*err, HasSubstr(c.message)) << c.text.substr(0, 60);
        EXPECT_LT(err->size(), 300u) << *err;
    }
}

TEST(LevelContentErrors, ARewardMustBeACoinAmount) {
    eng::Application app;
    // The values cover a wrong type, a negative, a fraction, one above the maximum and two
    // extremes. 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1
    // if taken as signed, so it must be refused by its real size.
    for (const char* bad : {"\"many\"", "-1", "1.5", "1000001", "18446744073709551615", "1e300"}) {
        LevelContent out;
        std::optional<std::string> err =
            LevelContent::ParseRewards(RewardsWith(bad), "rewards.json", &out);
        ASSERT_TRUE(err) << bad;
        EXPECT_THAT(*err,
                    HasSubstr("levelRewards[19]: expected an integer from 0 to 1000000, got "))
            << bad;
    }
}

TEST(LevelContentErrors, ABrokenFileFallsBackToPlayableLevelsAndFlatRewards) {
    eng::Application app;
    auto dir =
        std::filesystem::temp_directory_path() /
        ("levelcontent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    // Both texts are valid JSON of the wrong shape: a number where the levels belong, and two
    // rewards instead of twenty. Each stream is a temporary that closes at the end of its
    // statement, so the contents are on disk before the load.
    std::ofstream(dir / LevelContent::kLevelsFile) << "{\"levels\": 3}";
    std::ofstream(dir / LevelContent::kRewardsFile) << "{\"levelRewards\": [1, 2]}";
    LevelContent c = LevelContent::Load(dir);
    // Removed before the first assertion, because a failing ASSERT leaves the test at once and
    // would skip a later cleanup.
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(c.levelsFromFile);
    EXPECT_FALSE(c.rewardsFromFile);
    ASSERT_EQ(c.levels.size(), 20u);
    EXPECT_EQ(c.rewards, LevelContent::FallbackRewards());
    // The fallback must keep the rules the authored levels follow, namely the city on 9 to 15 and
    // a destruction variant on 1 to 10, and give each level a first objective with a checkpoint to
    // walk to.
    for (const LevelSpec& l : c.levels) {
        ASSERT_FALSE(l.objectives.empty());
        EXPECT_TRUE(l.objectives[0].checkpoint.has_value());
        EXPECT_EQ(l.city, l.number >= 9 && l.number <= 15);
        EXPECT_EQ(l.destruction.present, l.number <= 10);
    }
}

// The kinds content may name and the templates the scene builds them from are two lists that
// could drift apart: a kind without a template would leave an empty marker in a level.
TEST(CreatureKinds, EveryKindHasATemplateAndEveryCreatureTemplateAKind) {
    eng::Application app;
    std::set<std::string> props;
    // Props share the template list with the creatures but are no creature kind, so their names
    // are gathered first to be passed over in the second loop.
    for (const auto& [name, t] : PropTemplates()) props.insert(name);
    for (const creatures::Kind& k : creatures::kKinds)
        EXPECT_NE(FindPreyTemplate(k.name), nullptr) << k.name << " has no template";
    // The reverse direction: a creature template without a kind could be built by the scene but
    // never be named by a level.
    for (const std::string& name : PreyKindNames()) {
        if (props.count(name)) continue;
        EXPECT_NE(creatures::Find(name), nullptr) << name << " has a template but no kind";
    }
}

}  // namespace
