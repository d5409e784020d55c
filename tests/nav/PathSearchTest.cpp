// The flat path search against Detour's own findPath: the same polygons and status for random
// queries on meshes with islands (partial paths that visit all the start can reach), a lattice
// of pillars, rubble, and a grid of unit squares at whole-metre corners (many exactly equal
// costs, where the open list's order decides); with the query's node pool, with a pool too
// small for the search, and with a short path buffer.
#include <gtest/gtest.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Application.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/PathSearch.h"
#include "platform/time/Random.h"

using namespace eng;

namespace {

// A canal whose bed is an island below both banks, with a bridge over it.
NavMeshSource Canal() {
    NavMeshSource s;
    s.AddBox({0, -0.5f, -6}, {20, 1, 8});
    s.AddBox({0, -0.5f, 6}, {20, 1, 8});
    s.AddBox({0, -3.5f, 0}, {20, 1, 4});
    s.AddBox({8, -0.5f, 0}, {4, 1, 4});
    s.AddBox({6.2f, 0.5f, 0}, {0.4f, 1, 4});
    s.AddBox({9.8f, 0.5f, 0}, {0.4f, 1, 4});
    return s;
}

// Equal pillars on a square grid: many paths of equal cost. A platform too high to climb
// stands in one corner.
NavMeshSource Pillars() {
    NavMeshSource s;
    s.AddQuad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});
    for (int x = -16; x <= 16; x += 4)
        for (int z = -16; z <= 16; z += 4) s.AddBox({float(x), 1, float(z)}, {1.5f, 2, 1.5f});
    s.AddBox({14, 1.5f, 14}, {6, 3, 6});
    return s;
}

// Boxes strewn at random sizes, heights and turns, some low enough to climb, and a pit.
NavMeshSource Rubble() {
    NavMeshSource s;
    s.AddBox({0, -0.5f, -5}, {50, 1, 40});
    s.AddBox({0, -0.5f, 20}, {50, 1, 10});
    s.AddBox({0, -4.5f, 20}, {50, 1, 10});  // below the far strip's edge
    Random r(5);
    for (int i = 0; i < 60; ++i) {
        Vec3 size{r.Range(0.5f, 4.0f), r.Range(0.1f, 3.0f), r.Range(0.5f, 4.0f)};
        Vec3 at{r.Range(-24.0f, 24.0f), size.y / 2, r.Range(-24.0f, 14.0f)};
        s.AddBox(at, size, Quat::Euler(0, r.Range(0.0f, 90.0f), 0));
    }
    return s;
}

std::shared_ptr<NavMesh> Built(const NavMeshSource& source) {
    NavMeshBuildResult built = NavMeshBuilder::Build(source);
    EXPECT_TRUE(built.ok()) << built.error;
    return built.navMesh;
}

// 24 x 24 squares of 1 m, laid out by hand so that every corner sits on whole metres: a
// symmetric pattern of holes, and the columns past x = 19 cut off by a gap (an island). With
// `marsh`, scattered squares are of a costly area (kMarsh) and a few carry a flag the case's
// filter refuses (kFenced).
constexpr unsigned char kMarsh = 1;
constexpr unsigned short kFenced = 2;
std::shared_ptr<NavMesh> Grid(bool marsh) {
    constexpr int kSize = 24;
    auto present = [](int x, int z) {
        if (x == 19) return false;
        return !(x % 6 == 3 && z % 6 >= 2 && z % 6 <= 4);
    };
    std::vector<unsigned short> verts;
    for (int z = 0; z <= kSize; ++z)
        for (int x = 0; x <= kSize; ++x)
            verts.insert(verts.end(),
                         {static_cast<unsigned short>(x), 0, static_cast<unsigned short>(z)});
    std::vector<int> index(kSize * kSize, -1);
    int count = 0;
    for (int z = 0; z < kSize; ++z)
        for (int x = 0; x < kSize; ++x)
            if (present(x, z)) index[size_t(z * kSize + x)] = count++;
    auto cell = [&](int x, int z) -> unsigned short {
        if (x < 0 || z < 0 || x >= kSize || z >= kSize || index[size_t(z * kSize + x)] < 0)
            return 0xffff;  // no neighbour
        return static_cast<unsigned short>(index[size_t(z * kSize + x)]);
    };
    auto corner = [](int x, int z) { return static_cast<unsigned short>(z * (kSize + 1) + x); };
    std::vector<unsigned short> polys;  // 4 corners, then the neighbour across each edge
    for (int z = 0; z < kSize; ++z)
        for (int x = 0; x < kSize; ++x)
            if (present(x, z))
                polys.insert(polys.end(), {corner(x, z), corner(x, z + 1), corner(x + 1, z + 1),
                                           corner(x + 1, z), cell(x - 1, z), cell(x, z + 1),
                                           cell(x + 1, z), cell(x, z - 1)});
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    for (int z = 0; z < kSize; ++z)
        for (int x = 0; x < kSize; ++x) {
            if (!present(x, z)) continue;
            bool costly = marsh && (x * 7 + z * 3) % 4 == 0;
            bool fenced = marsh && (x + z) % 11 == 5;
            areas.push_back(costly ? kMarsh : 63);
            flags.push_back(NavMeshBuilder::kWalkableFlag | (fenced ? kFenced : 0));
        }
    dtNavMeshCreateParams p{};
    p.verts = verts.data();
    p.vertCount = static_cast<int>(verts.size() / 3);
    p.polys = polys.data();
    p.polyFlags = flags.data();
    p.polyAreas = areas.data();
    p.polyCount = count;
    p.nvp = 4;
    p.walkableHeight = 2;
    p.walkableRadius = 0.5f;
    p.walkableClimb = 0.5f;
    p.bmin[0] = p.bmin[1] = p.bmin[2] = 0;
    p.bmax[0] = p.bmax[2] = kSize;
    p.bmax[1] = 1;
    p.cs = p.ch = 1;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) return nullptr;
    dtNavMesh* mesh = dtAllocNavMesh();
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return std::make_shared<NavMesh>(mesh, NavMeshBuildSettings{},
                                     Bounds::MinMax({0, 0, 0}, {kSize, 1, kSize}));
}

struct SearchCase {
    const char* name;
    std::function<std::shared_ptr<NavMesh>()> build;
    int maxNodes;
    int maxPath;
    dtStatus mustSee;  // a status detail some of the queries must come back with
    bool wholeMetres = false;
    bool marsh = false;  // the filter makes kMarsh cost 6 a metre and refuses kFenced
};
struct SameAsDetour : ::testing::TestWithParam<SearchCase> {};

TEST_P(SameAsDetour, GivesTheSamePathAndStatus) {
    Application app;
    const SearchCase& c = GetParam();
    std::shared_ptr<NavMesh> built = c.build();
    ASSERT_TRUE(built);
    const NavMesh& mesh = *built;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(),
                                                                     &dtFreeNavMeshQuery);
    ASSERT_TRUE(dtStatusSucceed(query->init(mesh.detour(), c.maxNodes)));
    dtQueryFilter filter = mesh.filter();
    if (c.marsh) {
        filter.setAreaCost(kMarsh, 6);
        filter.setExcludeFlags(kFenced);
    }
    PathSearch search(*mesh.detour(), filter, c.maxNodes);
    ASSERT_TRUE(search.ready());

    const Bounds b = mesh.bounds();
    Random r(11);
    // On the grid, at square centres and whole metres: equal distances are equal floats.
    auto somewhere = [&] {
        Vec3 p{r.Range(b.min().x, b.max().x), r.Range(b.min().y, b.max().y),
               r.Range(b.min().z, b.max().z)};
        if (c.wholeMetres) p = {std::round(p.x * 2) / 2, 0, std::round(p.z * 2) / 2};
        return p;
    };
    const Vec3 reach{6, 6, 6};
    int asked = 0, partial = 0, seen = 0;
    std::vector<dtPolyRef> theirs(static_cast<size_t>(c.maxPath)), ours(theirs.size());
    Vec3 lastEnd;
    dtPolyRef lastEndRef = 0;
    while (asked < 2000) {
        Vec3 from, to;
        dtPolyRef startRef = mesh.Nearest(somewhere(), reach, &from);
        // Every third query starts where the one before ended, as a walker's next leg does:
        // nothing of the last search may leak into the next.
        if (asked % 3 == 0 && lastEndRef) startRef = lastEndRef, from = lastEnd;
        dtPolyRef endRef = mesh.Nearest(somewhere(), reach, &to);
        if (!startRef || !endRef) continue;
        lastEnd = to;
        lastEndRef = endRef;
        // Half the ends lie off the mesh beside their polygon, as a goal in the water does.
        if (asked % 2 && !c.wholeMetres)
            to += Vec3{r.Range(-2.0f, 2.0f), r.Range(-1.0f, 1.0f), r.Range(-2.0f, 2.0f)};
        ++asked;
        int theirCount = -1, ourCount = -2;
        dtStatus want = query->findPath(startRef, endRef, &from.x, &to.x, &filter, theirs.data(),
                                        &theirCount, c.maxPath);
        dtStatus got =
            search.FindPath(startRef, endRef, &from.x, &to.x, ours.data(), &ourCount, c.maxPath);
        ASSERT_EQ(got, want) << "query " << asked;
        ASSERT_EQ(ourCount, theirCount) << "query " << asked;
        for (int i = 0; i < theirCount; ++i)
            ASSERT_EQ(ours[size_t(i)], theirs[size_t(i)]) << "query " << asked << ", poly " << i;
        partial += dtStatusDetail(want, DT_PARTIAL_RESULT) ? 1 : 0;
        seen += dtStatusDetail(want, c.mustSee) ? 1 : 0;
    }
    EXPECT_GT(partial, 20) << "few queries had no way to their end";
    EXPECT_GT(seen, 5) << "too few queries met the case's limit";
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, SameAsDetour,
    ::testing::Values(
        SearchCase{"Canal", [] { return Built(Canal()); }, 4096, 512, DT_PARTIAL_RESULT},
        SearchCase{"Pillars", [] { return Built(Pillars()); }, 4096, 512, DT_PARTIAL_RESULT},
        SearchCase{"Rubble", [] { return Built(Rubble()); }, 4096, 512, DT_PARTIAL_RESULT},
        SearchCase{"Grid", [] { return Grid(false); }, 4096, 512, DT_PARTIAL_RESULT, true},
        SearchCase{"GridOutOfNodes", [] { return Grid(false); }, 60, 512, DT_OUT_OF_NODES, true},
        SearchCase{"MarshGrid", [] { return Grid(true); }, 4096, 512, DT_PARTIAL_RESULT, true,
                   true},
        SearchCase{"PillarsOutOfNodes", [] { return Built(Pillars()); }, 40, 512, DT_OUT_OF_NODES},
        SearchCase{"RubbleShortBuffer", [] { return Built(Rubble()); }, 4096, 6,
                   DT_BUFFER_TOO_SMALL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathSearch, RefusesWhatDetourRefuses) {
    Application app;
    NavMeshBuildResult built = NavMeshBuilder::Build(Canal());
    ASSERT_TRUE(built.ok()) << built.error;
    const NavMesh& mesh = *built.navMesh;
    PathSearch search(*mesh.detour(), mesh.filter(), 4096);
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(),
                                                                     &dtFreeNavMeshQuery);
    ASSERT_TRUE(dtStatusSucceed(query->init(mesh.detour(), 4096)));
    Vec3 at;
    dtPolyRef ref = mesh.Nearest({0, 0, -6}, {1, 1, 1}, &at);
    ASSERT_NE(ref, 0u);
    dtPolyRef path[4];
    int count = -1;
    const float nan[3] = {0, std::numeric_limits<float>::quiet_NaN(), 0};
    struct Bad {
        dtPolyRef start, end;
        const float* from;
        int maxPath;
    };
    for (Bad bad : {Bad{0, ref, &at.x, 4}, Bad{ref, ref + 100000, &at.x, 4}, Bad{ref, ref, nan, 4},
                    Bad{ref, ref, &at.x, 0}}) {
        EXPECT_TRUE(dtStatusFailed(query->findPath(bad.start, bad.end, bad.from, &at.x,
                                                   &mesh.filter(), path, &count, bad.maxPath)));
        count = -1;
        EXPECT_TRUE(dtStatusFailed(
            search.FindPath(bad.start, bad.end, bad.from, &at.x, path, &count, bad.maxPath)));
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(search.FindPath(ref, ref, &at.x, &at.x, path, &count, 4), DT_SUCCESS);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(path[0], ref);
}

}  // namespace
