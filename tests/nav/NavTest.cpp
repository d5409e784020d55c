// Navigation: building meshes, queries on them, and agents walking round a wall.
//
// The test level: a 20 x 20 floor at y = 0 and a wall across z = 0 from x = -10 to x = 6,
// leaving a gap from x = 6 to x = 10. Going from z = -5 to z = 5 means going through the gap.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavigationSystem.h"

using namespace eng;

namespace {

// Must match the wall in Level(): its centre is at x = -2 and it is 16 wide, so it ends at -2 + 8
// = 6.
constexpr float kGapX = 6.0f;

NavMeshSource Level() {
    NavMeshSource src;
    // Wound clockwise seen from above, as meshes of a left-handed world often are.
    src.AddQuad({-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10});
    // AddBox takes a centre and a full size, so this wall is 2 high, from y = 0 to 2, and 1 thick,
    // from z = -0.5 to 0.5.
    src.AddBox({-2, 1, 0}, {16, 2, 1});
    return src;
}

// Tests a point against the wall itself, not the wall widened by the agent's radius. No lower
// limit on x is needed, as the floor and the wall both begin at -10.
bool InWall(Vec3 p) {
    return p.x < kGapX && std::fabs(p.z) < 0.5f;
}

// ---- building ----------------------------------------------------------------------------

struct BuildCase {
    // One input for the builder and the outcome expected of it. `error` need only be a part of the
    // message, so the wording around it may change.
    const char* name;
    std::function<NavMeshSource()> source;
    NavMeshBuildSettings settings;
    const char* error;  // null: must build
};
struct Build : ::testing::TestWithParam<BuildCase> {};

TEST_P(Build, GivesAMeshOrAClearError) {
    Application app;
    NavMeshBuildResult r = NavMeshBuilder::Build(GetParam().source(), GetParam().settings);
    if (!GetParam().error) {
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_GT(r.navMesh->polygonCount(), 0);
        return;
    }
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

NavMeshBuildSettings Fine() {
    return {};
}
// Changes the cell size alone; the other settings keep their defaults.
NavMeshBuildSettings Coarse(float cell) {
    NavMeshBuildSettings s;
    s.cellSize = cell;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Build,
    ::testing::Values(
        BuildCase{"Level", Level, Fine(), nullptr},
        BuildCase{"CounterClockwiseFloor",
                  [] {
                      NavMeshSource s;
                      // Wound the other way from Level()'s floor. Both have to build, so the
                      // winding must not decide which side can be walked on.
                      s.AddQuad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5});
                      return s;
                  },
                  Fine(), nullptr},
        BuildCase{"Nothing", [] { return NavMeshSource{}; }, Fine(), "no triangles"},
        BuildCase{"OnlyWalls",
                  [] {
                      NavMeshSource s;
                      // Two upright quads: there are triangles, so the failure has to come from
                      // their slope and not from an empty source.
                      s.AddQuad({-5, 0, 0}, {5, 0, 0}, {5, 3, 0}, {-5, 3, 0});
                      s.AddQuad({0, 0, -5}, {0, 0, 5}, {0, 3, 5}, {0, 3, -5});
                      return s;
                  },
                  Fine(), "no walkable polygons"},
        BuildCase{"TooSteep",
                  [] {
                      NavMeshSource s;  // a 60 degree ramp
                      // It rises 8.66 over a run of 5, and 8.66 / 5 = 1.73 is the tangent of 60
                      // degrees.
                      s.AddQuad({-5, 0, 0}, {5, 0, 0}, {5, 8.66f, 5}, {-5, 8.66f, 5});
                      return s;
                  },
                  Fine(), "no walkable polygons"},
        BuildCase{"NarrowerThanTheAgent",
                  [] {
                      NavMeshSource s;  // a 0.6 m plank for a 1 m wide agent
                      s.AddQuad({-5, 0, -0.3f}, {5, 0, -0.3f}, {5, 0, 0.3f}, {-5, 0, 0.3f});
                      return s;
                  },
                  Fine(), "no walkable polygons"},
        BuildCase{"GridTooLarge",
                  [] {
                      NavMeshSource s;
                      // 5000 / 0.25 gives 20000 cells along each side, or 400 million in all,
                      // which the builder has to refuse with a message.
                      s.AddQuad({0, 0, 0}, {5000, 0, 0}, {5000, 0, 5000}, {0, 0, 5000});
                      return s;
                  },
                  Coarse(0.25f), "too large"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- queries -----------------------------------------------------------------------------

struct OnLevel : ::testing::Test {
    Application app;
    std::shared_ptr<NavMesh> mesh;
    void SetUp() override {
        // If this build fails, the assert ends SetUp and gtest skips the test body, so the tests
        // use `mesh` without checking it.
        NavMeshBuildResult r = NavMeshBuilder::Build(Level());
        ASSERT_TRUE(r.ok()) << r.error;
        mesh = r.navMesh;
    }
};

TEST_F(OnLevel, SamplePositionFindsTheNearestWalkablePointWithinReach) {
    NavMeshHit hit;
    // The point is 1.5 above the floor and the reach is 2, so the hit should be straight below it.
    ASSERT_TRUE(mesh->SamplePosition({3, 1.5f, 3}, 2, hit));
    EXPECT_NEAR(hit.position.y, 0, 0.05f) << "the surface, not a voxel above it";
    EXPECT_NEAR(hit.position.x, 3, 0.05f);
    // The wall's footprint, widened by the agent radius, is not walkable.
    EXPECT_FALSE(mesh->SamplePosition({0, 0, 0}, 0.5f, hit));
    ASSERT_TRUE(mesh->SamplePosition({0, 0, 0}, 2, hit));
    // The wall's face is at 0.5 and the agent's radius adds 0.5, so walkable ground starts near z
    // = 1 on either side. That is out of a reach of 0.5 but within 2. The 0.9 leaves room for the
    // voxel grid.
    EXPECT_GE(std::fabs(hit.position.z), 0.9f);
}

TEST_F(OnLevel, PathGoesThroughTheGap) {
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({0, 0, -5}, {0, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // The start, at least one turn at the wall's end, and the destination.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(Distance(path.corners.front(), {0, 0, -5}), 0, 0.2f);
    EXPECT_NEAR(Distance(path.corners.back(), {0, 0, 5}), 0, 0.2f);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        Vec3 a = path.corners[i - 1], b = path.corners[i];
        // Picks the segments that change sides of z = 0 and works out x at the crossing. From (7,
        // -1) to (7.5, 1) the share is 1 / 2, so x = 7.25, which is in the gap. As the two signs
        // differ, the division is never by zero.
        if ((a.z < 0) != (b.z < 0)) {
            float x = a.x + (b.x - a.x) * (-a.z / (b.z - a.z));
            EXPECT_GT(x, kGapX) << "crosses the wall line at x = " << x;
        }
    }
    // The straight line is 10 long and the way round the wall's end about 17, so 15 tells them
    // apart.
    EXPECT_GT(path.Length(), 15.0f);
    // This destination is 40 beyond the floor's edge, with no mesh near it, so the result is
    // Invalid. NavPartial below covers a destination that is on the mesh but cut off.
    EXPECT_EQ(mesh->FindPath({0, 0, -5}, {0, 0, 50}).status, NavMeshPathStatus::Invalid);
}

// A canal across x = -10..10, z = -2..2, with its bed 3 m down (an island: no way up) and a
// bridge over it at x = 6..10. The reachable point nearest a destination on the bed, near the
// north wall, is on the north bank's edge beside it, from either bank and from the bridge.
TEST(NavPartial, EndsAtTheReachablePointNearestTheDestination) {
    Application app;
    NavMeshSource src;
    src.AddBox({0, -0.5f, -6}, {20, 1, 8});     // south bank, top at y = 0
    src.AddBox({0, -0.5f, 6}, {20, 1, 8});      // north bank
    src.AddBox({0, -3.5f, 0}, {20, 1, 4});      // canal bed
    src.AddBox({8, -0.5f, 0}, {4, 1, 4});       // bridge
    // They narrow the bridge to x = 6.4 .. 9.6, and the agent's radius of 0.5 narrows the walkable
    // strip to about 6.9 .. 9.1.
    src.AddBox({6.2f, 0.5f, 0}, {0.4f, 1, 4});  // its parapets
    src.AddBox({9.8f, 0.5f, 0}, {0.4f, 1, 4});
    NavMeshBuildResult r = NavMeshBuilder::Build(src);
    ASSERT_TRUE(r.ok()) << r.error;
    // At z = 1 the north bank, walkable from about 2 + 0.5 = 2.5, is 1.5 away across the canal,
    // and the south bank, up to about -2.5, is 3.5 away. All the starts must end at the same
    // place, so it is the destination that decides the end, not the side the path comes from.
    const Vec3 bed{-4, -3, 1};
    for (Vec3 from : {Vec3{8, 0, 0}, Vec3{0, 0, -6}, Vec3{-8, 0, 6}}) {
        NavMeshPath path;
        ASSERT_TRUE(r.navMesh->CalculatePath(from, bed, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
        const Vec3 end = path.corners.back();
        EXPECT_NEAR(end.x, bed.x, 0.3f) << "from x = " << from.x << " z = " << from.z;
        EXPECT_NEAR(end.z, 2.7f, 0.3f) << "on the north bank's edge";
        EXPECT_NEAR(end.y, 0, 0.2f);
    }
}

TEST_F(OnLevel, RaycastStopsAtTheWallAndPassesTheGap) {
    NavMeshHit hit;
    // Raycast returns true when something blocks the line. The hit is near -0.5 - 0.5 = -1, the
    // wall's face plus the agent's radius, and the normal points back towards the start. The line
    // at x = 8 runs through the gap and returns false.
    ASSERT_TRUE(mesh->Raycast({0, 0, -5}, {0, 0, 5}, hit));
    EXPECT_NEAR(hit.position.z, -1.0f, 0.3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.1f);
    EXPECT_FALSE(mesh->Raycast({8, 0, -5}, {8, 0, 5}, hit));
}

TEST(NavRandom, PointsAreOnTheMeshInReachAndRepeatWithTheSeed) {
    auto draw = [](uint64_t seed) {
        // Each call makes its own Application, so the draws start afresh from the given seed and
        // owe nothing to earlier ones.
        Application app(AppConfig{true, seed});
        auto& nav = app.AddModule<NavigationSystem>();
        NavMeshBuildResult r = NavMeshBuilder::Build(Level());
        nav.SetNavMesh(r.navMesh);
        std::vector<Vec3> points;
        for (int i = 0; i < 20; ++i) {
            Vec3 p;
            // The circle reaches from z = -7 to -1, up to the edge of the ground that the wall
            // takes away.
            EXPECT_TRUE(nav.RandomPointInRadius({3, 0, -4}, 3, p));
            NavMeshHit hit;
            EXPECT_TRUE(nav.SamplePosition(p, 0.1f, hit)) << "on the mesh";
            // The distance is measured flat, in x and z; p.z + 4 is the offset from the centre's z
            // of -4.
            EXPECT_LE(Vec2(p.x - 3, p.z + 4).Length(), 3.0f);
            points.push_back(p);
        }
        return points;
    };
    std::vector<Vec3> a = draw(7), b = draw(7), c = draw(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// ---- the mesh cache ----------------------------------------------------------------------

struct Cache : ::testing::Test {
    Application app;
    std::filesystem::path folder;
    void SetUp() override {
        // The process id and the test's name keep test runs going on at the same time out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("croc_navcache_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A file left by an earlier run would be read back and make the first build count as
        // cached.
        std::filesystem::remove_all(folder);
        NavMeshCache::SetFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // One fixed path round the wall serves as a fingerprint: two meshes count as the same if it
    // has exactly equal corners on both.
    static std::vector<Vec3> Corners(const NavMesh& mesh) {
        return mesh.FindPath({0, 0, -5}, {0, 0, 5}).corners;
    }
    // Needs a folder holding a single cache file. With none it records a failure and returns an
    // empty path rather than reading past the end of the list.
    std::filesystem::path OnlyFile() const {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? std::filesystem::path{} : files[0];
    }
};

TEST_F(Cache, ASecondBuildOfTheSameInputIsReadBackAndWalksTheSame) {
    NavMeshBuildResult first = NavMeshBuilder::Build(Level());
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_FALSE(first.fromCache);
    NavMeshBuildResult second = NavMeshBuilder::Build(Level());
    ASSERT_TRUE(second.ok()) << second.error;
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(Corners(*second.navMesh), Corners(*first.navMesh));
    EXPECT_EQ(second.navMesh->polygonCount(), first.navMesh->polygonCount());
    EXPECT_EQ(second.navMesh->bounds().min(), first.navMesh->bounds().min());
    // Other settings or other geometry are another mesh.
    NavMeshBuildSettings wide;
    // The key has to cover the settings as well as the geometry, or an agent of another size would
    // be given a mesh made for this one.
    wide.agentRadius = 0.8f;
    EXPECT_FALSE(NavMeshBuilder::Build(Level(), wide).fromCache);
    NavMeshSource moved = Level();
    moved.AddBox({5, 1, 5}, {1, 2, 1});
    EXPECT_FALSE(NavMeshBuilder::Build(moved, {}).fromCache);
    // Meshes nobody asks for any more do not pile up: the oldest go past a limit.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    // These stand in for old meshes. Dated a day back, they are older than the real ones, so
    // dropping by age has to take them first.
    for (int i = 0; i < 60; ++i) {
        auto stale = folder / ("navmesh-stale" + std::to_string(i) + ".bin");
        std::ofstream(stale) << "old";
        std::filesystem::last_write_time(stale, old);
    }
    // A new input is needed to make the cache write again. By then the folder holds 3 real meshes
    // and 60 stale files; afterwards at most 48 may be left, so with 4 real ones no more than 44
    // stale ones.
    NavMeshSource third = moved;
    third.AddBox({-5, 1, 5}, {1, 2, 1});
    ASSERT_TRUE(NavMeshBuilder::Build(third, {}).ok());
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        files += e.path().filename().string().starts_with("navmesh-stale") ? 0 : 1;
    EXPECT_EQ(files, 4u) << "the four real meshes stay";
    EXPECT_LE(std::distance(std::filesystem::directory_iterator(folder), {}), 48);
    NavMeshCache::SetFolder({});
    EXPECT_FALSE(NavMeshBuilder::Build(Level()).fromCache) << "no folder, nothing kept";
}

TEST_F(Cache, AFileThatDoesNotCheckOutIsBuiltAgainAndReplaced) {
    ASSERT_TRUE(NavMeshBuilder::Build(Level()).ok());
    const std::filesystem::path file = OnlyFile();
    std::string good;
    {
        // The inner block closes the file before it is damaged and built from again.
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The damage below touches offsets up to 55 and the tenth byte from the end, so the file has
    // to be longer than that.
    ASSERT_GT(good.size(), 100u);
    struct Damage {
        const char* name;
        std::function<std::string(std::string)> apply;
    } damages[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"truncated", [](std::string s) { return s.substr(0, s.size() / 2); }},
        {"longer", [](std::string s) { return s + "x"; }},
        {"mesh byte",
         [](std::string s) {
             // Flipping a bit changes the byte whatever it held; writing a fixed value might leave
             // the file as it was.
             s[s.size() - 10] ^= 0x40;
             return s;
         }},
        {"digest byte",
         [](std::string s) {
             s[10] ^= 0x01;
             return s;
         }},
        {"other format",
         [](std::string s) {
             s[4] ^= 0x7f;
             return s;
         }},
        {"size field",
         [](std::string s) {
             // 8 + 16 + 24 = 48 bytes come before the size field, and 7 more lead to its last
             // byte, offset 55. Setting that to 0x7f claims a size far beyond the file's real
             // length.
             s.replace(8 + 16 + 24 + 7, 1, 1, '\x7f');  // the top byte of the mesh size
             return s;
         }},
    };
    for (const Damage& d : damages) {
        {
            // Each damage starts from the good bytes, not from the file the last round left.
            // Leaving the block closes the stream, so the bytes are on file before Build reads
            // them.
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << d.apply(good);
        }
        // Two builds for each damage: this one must turn the file down and build anew, and the
        // next must be read back, which shows that this one wrote a good file in its place.
        NavMeshBuildResult r = NavMeshBuilder::Build(Level());
        ASSERT_TRUE(r.ok()) << d.name << ": " << r.error;
        EXPECT_FALSE(r.fromCache) << d.name;
        EXPECT_TRUE(NavMeshBuilder::Build(Level()).fromCache) << d.name << ": replaced";
    }
    // A folder that cannot be made: the mesh is still built.
    std::filesystem::remove_all(folder);
    { std::ofstream(folder) << "a file"; }
    // `folder` is now an ordinary file, so no folder can be made below it. Building must still
    // work, and the second build must not claim to come from a cache.
    NavMeshCache::SetFolder(folder / "sub");
    NavMeshBuildResult r = NavMeshBuilder::Build(Level());
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(NavMeshBuilder::Build(Level()).fromCache);
}

// ---- agents ------------------------------------------------------------------------------

struct Walkers : OnLevel {
    Scene* scene = nullptr;
    NavigationSystem* nav = nullptr;
    void SetUp() override {
        // The base comes first because it builds the mesh handed to the navigation system below.
        OnLevel::SetUp();
        app.scenes().Register({"Level", [](Scene&) {}});
        app.scenes().Register({"Other", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
        nav = &app.AddModule<NavigationSystem>();
        // Passing the scene ties the mesh to it: when another scene is loaded, the system lets the
        // mesh go, as the last test checks.
        nav->SetNavMesh(mesh, scene);
    }
    NavMeshAgent* Spawn(Vec3 at) {
        GameObject* go = scene->CreateObject("walker");
        // The object is placed before the agent is added, so that the agent starts on the mesh at
        // `at`. Callers have to pass a walkable point.
        go->transform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    /// Steps until the agent arrives (or `seconds` pass); returns every position on the way.
    std::vector<Vec3> Walk(NavMeshAgent* agent, float seconds) {
        std::vector<Vec3> trail;
        // Counts steps, 60 to a second. Running out of time just ends the loop, so callers check
        // hasArrived() themselves. The starting point is not in the trail, and an agent that has
        // already arrived gives an empty one.
        for (int i = 0; i < static_cast<int>(seconds * 60) && !agent->hasArrived(); ++i) {
            app.Step();
            trail.push_back(agent->transform().position());
        }
        return trail;
    }
};

TEST_F(Walkers, AgentReachesTheDestinationRoundTheWall) {
    NavMeshAgent* agent = Spawn({0, 0, -5});
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    // SetDestination only asks for the path; it is worked out during the next Step, so hasPath and
    // remainingDistance are read after one.
    EXPECT_TRUE(agent->pathPending());
    app.Step();
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), 15.0f) << "the way round, not the straight line";

    std::vector<Vec3> trail = Walk(agent, 20);
    ASSERT_TRUE(agent->hasArrived());
    // 17 / 3.5 is just under 5 s; the limit of 8 s, or 480 steps, leaves time for starting and
    // turning.
    EXPECT_LT(trail.size(), 60u * 8) << "about 17 m at 3.5 m/s";
    EXPECT_NEAR(agent->transform().position().y, 0, 0.05f);
    EXPECT_LT(Distance(agent->transform().position(), {0, 0, 5}), 0.2f);
    float furthest = 0;
    for (Vec3 p : trail) {
        EXPECT_FALSE(InWall(p)) << "walked into the wall at " << p.x << ", " << p.z;
        furthest = std::max(furthest, p.x);
    }
    EXPECT_GT(furthest, kGapX);
    // Facing the way it last walked: north-west, back from the gap.
    EXPECT_LT(agent->transform().forward().x, 0);
}

// A way to stop an agent and the way to undo it. `keepsDestination` is false where stopping also
// drops the path, so that the test must set the destination again.
struct PauseCase {
    const char* name;
    std::function<void(NavMeshAgent&, Application&)> pause;
    std::function<void(NavMeshAgent&, Application&)> resume;
    bool keepsDestination;
};
struct Paused : Walkers, ::testing::WithParamInterface<PauseCase> {};

TEST_P(Paused, AgentDoesNotMoveAndWalksOnWhenResumed) {
    NavMeshAgent* agent = Spawn({0, 0, -5});
    ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
    // Half a second of walking, enough to get past the 0.5 m checked below but far short of the
    // destination 8 m away.
    for (int i = 0; i < 30; ++i) app.Step();
    Vec3 before = agent->transform().position();
    ASSERT_GT(before.x, 0.5f) << "it was walking";

    GetParam().pause(*agent, app);
    for (int i = 0; i < 60; ++i) app.Step();
    // `before` was read just ahead of the pause, so even one step of drift, about 3.5 / 60 = 0.06
    // m, would fail.
    EXPECT_LT(Distance(agent->transform().position(), before), 1e-4f);

    GetParam().resume(*agent, app);
    // Disabling the agent or hiding its object drops the path. A stopped clock keeps it, and there
    // the agent must walk on without being told again.
    if (!GetParam().keepsDestination) {
        EXPECT_FALSE(agent->hasPath());
        ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
    }
    Walk(agent, 10);
    EXPECT_TRUE(agent->hasArrived());
    EXPECT_LT(Distance(agent->transform().position(), {8, 0, -5}), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Paused,
    ::testing::Values(
        PauseCase{"DisabledAgent", [](NavMeshAgent& a, Application&) { a.SetEnabled(false); },
                  [](NavMeshAgent& a, Application&) { a.SetEnabled(true); }, false},
        PauseCase{"InactiveObject",
                  [](NavMeshAgent& a, Application&) { a.gameObject().SetActive(false); },
                  [](NavMeshAgent& a, Application&) { a.gameObject().SetActive(true); }, false},
        PauseCase{"TimeScaleZero",
                  [](NavMeshAgent&, Application& app) { app.time().timeScale = 0; },
                  [](NavMeshAgent&, Application& app) { app.time().timeScale = 1; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Walkers, MovingTheTransformWarpsTheAgent) {
    NavMeshAgent* agent = Spawn({0, 0, -5});
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    for (int i = 0; i < 10; ++i) app.Step();
    // An agent that kept a position of its own would pull the object back to the old side on the
    // next Step. The 0.2 m allowed below covers that Step's walking.
    agent->transform().SetPosition({8, 0, 2});  // on the far side of the wall
    app.Step();
    EXPECT_LT(Distance(agent->transform().position(), {8, 0, 2}), 0.2f);
    // The destination is not set again, so it has to outlive the jump; the 3 m left take about a
    // second.
    Walk(agent, 5);
    EXPECT_TRUE(agent->hasArrived());
}

TEST_F(Walkers, AgentsAndTheMeshLeaveWithTheirScene) {
    Spawn({0, 0, -5})->SetDestination({0, 0, 5});
    app.Step();
    EXPECT_EQ(nav->agentCount(), 1u);
    // The count and the mesh are checked before any further Step, so both must go during the load.
    // The fixture still holds the mesh itself, so the null shows that the system let go of it.
    app.scenes().LoadSceneNow(1);
    EXPECT_EQ(nav->agentCount(), 0u);
    EXPECT_EQ(nav->navMesh(), nullptr);
    // A few more frames would bring out anything still reaching for the agents that have gone.
    for (int i = 0; i < 3; ++i) app.Step();
}

}  // namespace
