#pragma once
// The authored content of the play scene, read from data/levels.json and data/rewards.json:
// the 20 mission levels (level type, time limit, statement, intro timings, spawn point,
// objectives with their targets and checkpoints), the destruction variants of levels 1-10
// (spawn point, points to reach, props), the world layout and the free-mode spawn points, and
// the coin reward per level. How many levels there are and which play in the city is not
// content: gameplay/GameLevels.h says it, and the files are held to it.
//
// levels.json: {"levels": [20 x {"level": n, "name", "levelType": "Human"|"Animal"|"Progress",
// "time": s, "statement", "hintSprite"?, "autoAttach"?, "intro"?: {"delay",
// "disableThingDelay", "statementDelay", "camera": offset}, "spawn": {"position": [x,y,z],
// "yaw"?}, "objectives": [{"type": "Kill", "targets": [{"kind", "position"}]} |
// {"type": "Secure"|"Rescue", "reachedBy": "checkpoint" (+ "checkpoint": {"position",
// "radius"?}) | "eating" | "points" | "zone"}], "creatures"?: [{"kind", "position"}],
// "actors"?: [{"type", ...}] (LevelContent_Actors.cpp), "destruction" (levels 1-10 only): {"spawn",
// "points", "hide"?: ["Targets", "Checkpoints", "Markers"], "props": [{"size":
// "small"|"medium"|"large", "position"}]}}], "worlds"?: {"jungle": {"size", "river": [[x,z]...],
// "riverWidth", "trees", "rocks"}, "city": {"size", "block", "road", "canalZ"}}, "freeMode"?:
// {"spawns", "coins", "tryAnimal"?: [positions of skin-try zones]}}. rewards.json: {"levelRewards":
// [20 coin amounts]}. Kinds are those of gameplay/CreatureKinds.h. Unknown keys are refused (a typo
// would silently drop a value); props must be worth more than the points to reach; every position
// lies on its level's map (the square of the world's size, from 50 m below to 150 m above the
// ground); lists are capped at what a level can hold (10 objectives, 30 targets each, 60 more
// creatures, 120 props). A file is at most 1 MB and 16 levels deep.
//
// Both files are validated when loaded. A bad file is logged as one error naming the file, the
// key and what was expected (quoting a short excerpt of what was found); the game then plays
// the built-in fallback of that file (a plain one-checkpoint level per number, and flat
// rewards), so a broken edit never stops the game.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/Level.h"
#include "platform/core/MathTypes.h"

struct SpawnSpec {
    eng::Vec3 position;
    float yaw = 0;  ///< degrees about Y
};

/// A creature placed for a kill objective; the creature itself is built from its kind.
struct TargetSpec {
    std::string kind;  ///< e.g. "deer", "fisherman"
    eng::Vec3 position;
};

struct CheckpointSpec {
    eng::Vec3 position;
    float radius = 4;  ///< half the side of the trigger box, metres
};

struct ObjectiveSpec {
    ObjectiveTypes type = ObjectiveTypes::Secure;
    std::string label;  ///< what the player does, for tools and logs
    /// "checkpoint", "finish" (a finish line), "parking" (stay on a spot), "zone" (an action
    /// zone), "eating" or "points"
    std::string reachedBy;
    std::optional<CheckpointSpec> checkpoint;  ///< where it is reached, unless by eating/points
    std::vector<TargetSpec> targets;           ///< the enemies of a kill objective
};

/// A scripted piece of a level (see LevelContent_Actors.cpp for what each type reads).
struct ActorSpec {
    std::string type;  ///< "boost", "failZone", "rival", "fleeingBoat", "thief", "policeChase",
                       ///< "policeCar", "arrow", "waterfall", "drain", "turntable", "sign",
                       ///< "dockWorks"
    eng::Vec3 position;
    eng::Vec3 size{4, 3, 4};            ///< metres (zones, water planes)
    float yaw = 0;                      ///< degrees about Y
    std::vector<eng::Vec3> route;       ///< waypoints in order
    std::vector<eng::Vec3> points;      ///< extra places (police car guards)
    std::string color;                  ///< boosts: "blue" or "yellow"
    bool loop = false;                  ///< the route closes on itself
    float speed = 3;                    ///< m/s
    float nearSpeed = 2, farSpeed = 4;  ///< fleeing boats, m/s
};

struct PropSpec {
    std::string size;  ///< "small", "medium", "large"
    int value = 0;     ///< destruction points
    eng::Vec3 position;
};

struct DestructionSpec {
    bool present = false;
    SpawnSpec spawn;
    int points = 0;                 ///< destructionLevelPoints
    std::vector<std::string> hide;  ///< level groups hidden in destruction mode
    std::vector<PropSpec> props;
};

struct LevelSpec {
    int number = 0;
    std::string name;
    bool city = false;
    LevelType levelType = LevelType::Progress;
    float time = 180;  ///< LevelTime
    std::string statement;
    std::string hintSprite;
    float introDelay = 3;
    float disableThingDelay = 1;
    float statementDelay = 3.2f;  ///< DelayTime
    bool autoAttach = true;
    SpawnSpec spawn;
    eng::Vec3 introCamera{0, 6, -12};  ///< intro camera offset from the spawn, in its frame
    std::vector<ObjectiveSpec> objectives;
    std::vector<TargetSpec> creatures;  ///< placed but not counted: food, bystanders
    std::vector<ActorSpec> actors;
    DestructionSpec destruction;
};

struct JungleLayout {
    float size = 600;              ///< side of the square map, centred on the origin
    std::vector<eng::Vec2> river;  ///< centre line, (x, z) points
    float riverWidth = 18;
    int trees = 700;
    int rocks = 120;
    unsigned seed = 7;
};

struct CityLayout {
    float size = 480;
    float block = 60;  ///< road spacing; roads run along multiples of it
    float road = 16;   ///< road width
    float canalZ = 0;  ///< the canal replaces the road along this z
    unsigned seed = 11;
};

struct LevelContent {
    std::vector<LevelSpec> levels;  ///< gamelevels::kMissionLevels, in level order
    std::vector<int> rewards;       ///< coins per level, index = level - 1
    JungleLayout jungle;
    CityLayout city;
    std::vector<SpawnSpec> freeModeSpawns;
    std::vector<eng::Vec3> freeModeCoins;
    std::vector<eng::Vec3> freeModeTryAnimalZones;  ///< where a video lets the player try a skin
    bool levelsFromFile = false;  ///< false: the built-in fallback levels are used
    bool rewardsFromFile = false;

    static constexpr const char* kLevelsFile = "levels.json";
    static constexpr const char* kRewardsFile = "rewards.json";

    /// Loads both files from `dir`; a bad or missing file is logged and replaced by its
    /// fallback.
    static LevelContent Load(const std::filesystem::path& dir);
    /// Load(Directory()), cached per application and directory.
    static const LevelContent& Current();
    /// The content directory: the one set for this application, else an installed game's
    /// (InstalledDirectory), else the source tree's data/.
    static std::filesystem::path Directory();
    /// `<prefix>/share/crocgame/data` when this binary runs as `<prefix>/bin/crocgame` and
    /// that holds the levels; empty otherwise.
    static std::filesystem::path InstalledDirectory();
    static void SetDirectory(std::filesystem::path dir);

    /// Parses levels.json text into `out`; on failure returns "file: key: expected ..., got ...".
    static std::optional<std::string> ParseLevels(std::string_view text, std::string_view file,
                                                  LevelContent* out);
    static std::optional<std::string> ParseRewards(std::string_view text, std::string_view file,
                                                   LevelContent* out);
    static std::vector<LevelSpec> FallbackLevels();
    static std::vector<int> FallbackRewards();

    /// Walking route of a level: spawn to each checkpoint in objective order, metres.
    static float RouteLength(const LevelSpec& level);
};
