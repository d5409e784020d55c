/*
 * Turns loose triangles into a single-tile Detour mesh. Build checks the input, turns the
 * triangles up, converts the settings to voxels and runs the Recast stages, each of which reads
 * the result of an earlier one, so their order is fixed. With a cache folder set, the digest of
 * the prepared input is looked up before any voxelising and the packed data is stored after it.
 * Failures leave through Fail with a null mesh. Recast's objects free themselves on those exits,
 * while Detour's data buffer is freed by hand until a mesh owns it.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/nav/NavMeshCache.h"

namespace eng {
namespace {

// Recast's allocations, freed by its own functions.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

NavMeshBuildResult Fail(std::string why) {
    return {nullptr, "navigation mesh: " + std::move(why)};
}

// Flat vertex and index arrays with every triangle wound to face +Y, as Recast expects
// ((v1 - v0) x (v2 - v0) pointing up).
void FaceUp(const NavMeshSource& src, std::vector<float>& verts, std::vector<int>& tris) {
    verts.reserve(src.vertices().size() * 3);
    for (Vec3 v : src.vertices()) verts.insert(verts.end(), {v.x, v.y, v.z});
    tris = src.indices();
    // Drops trailing indices that do not complete a triangle: 7 indices leave 6.
    tris.resize(tris.size() / 3 * 3);
    const int n = static_cast<int>(src.vertices().size());
    for (size_t i = 0; i < tris.size(); i += 3) {
        int a = tris[i], b = tris[i + 1], c = tris[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
            tris[i] = tris[i + 1] = tris[i + 2] = 0;  // degenerate: rasterises to nothing
            continue;
        }
        const auto& v = src.vertices();
        // Only the sign of up.y counts. A floor wound the other way gives a negative one, and
        // swapping two corners turns it over; a vertical wall gives 0 and stays as it is, because
        // the slope test refuses it with either winding.
        Vec3 up = Cross(v[static_cast<size_t>(b)] - v[static_cast<size_t>(a)],
                        v[static_cast<size_t>(c)] - v[static_cast<size_t>(a)]);
        if (up.y < 0) std::swap(tris[i + 1], tris[i + 2]);
    }
}

// Converts metres to voxels, rounding towards the stricter limit: headroom and radius up, climb
// down. With the defaults 2.0 / 0.1 gives 20 voxels of headroom, 0.4 / 0.1 gives 4 of climb and
// 0.5 / 0.25 gives 2 of radius; a radius of 0.6 would take 3 cells, that is 0.75 m. Both cell
// sizes must be above zero, which Build checks first.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const float* bmin, const float* bmax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    // Recast compares a normal's y with the cosine of this angle. Staying below 90 keeps that
    // cosine above zero, so a vertical wall can't pass as walkable.
    cfg.walkableSlopeAngle = std::clamp(s.maxSlope, 0.0f, 89.9f);
    cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
    cfg.walkableClimb = std::max(0, static_cast<int>(std::floor(s.maxClimb / s.cellHeight)));
    cfg.walkableRadius = std::max(0, static_cast<int>(std::ceil(s.agentRadius / s.cellSize)));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Areas are counted in cells: 1 m^2 / (0.25 * 0.25) gives 16. mergeRegionArea is a cell count
    // too, so it covers less ground as the cells shrink.
    cfg.minRegionArea = std::max(0, static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize)));
    cfg.mergeRegionArea = 20 * 20;
    // dtCreateNavMeshData refuses polygons with more corners than this.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.cellSize * 6;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// A Detour mesh over a copy of `data` (Detour frees it with the mesh); null if Detour refuses.
dtNavMesh* LoadDetour(const unsigned char* data, size_t size) {
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(size), DT_ALLOC_PERM));
    dtNavMesh* mesh = copy ? dtAllocNavMesh() : nullptr;
    if (!mesh) {
        dtFree(copy);
        return nullptr;
    }
    std::copy(data, data + size, copy);
    // DT_TILE_FREE_DATA hands the copy to the mesh only once init succeeds, so a failure has to
    // free both.
    if (dtStatusFailed(mesh->init(copy, static_cast<int>(size), DT_TILE_FREE_DATA))) {
        dtFree(copy);
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    return mesh;
}

}  // namespace

NavMeshBuildResult NavMeshBuilder::Build(const NavMeshSource& source,
                                         const NavMeshBuildSettings& s) {
    if (source.triangleCount() == 0) return Fail("no triangles to build from");
    // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0)
        return Fail("cell size, cell height and agent height must be positive");
    std::vector<float> verts;
    std::vector<int> tris;
    FaceUp(source, verts, tris);
    const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);

    float bmin[3], bmax[3];
    rcCalcBounds(verts.data(), nv, bmin, bmax);
    rcConfig cfg = MakeConfig(s, bmin, bmax);
    // Checked before Recast allocates the grid. At 0.25 m a level 1000 m square needs 4000 x 4000
    // = 16,000,000 cells and passes; one 1100 m square needs 19,360,000 and is refused.
    if (static_cast<long>(cfg.width) * cfg.height > kMaxCells)
        return Fail(fmt::format("a {} x {} cell grid is too large; use a cell size above {:.2f}",
                                cfg.width, cfg.height, s.cellSize));

    // A mesh kept from an earlier build of the same triangles and settings.
    const bool keep = !NavMeshCache::Folder().empty();
    NavMeshCache::Key key{};
    if (keep) {
        // Taken after FaceUp, so the digest covers the triangles exactly as Recast will get them.
        key = NavMeshCache::KeyOf(verts, tris, s);
        NavMeshCache::Entry kept;
        if (NavMeshCache::Load(key, kept)) {
            // If Detour refuses the kept data, control falls through to a full build, whose Store
            // replaces the file under the same key.
            if (dtNavMesh* mesh = LoadDetour(kept.data.data(), kept.data.size()))
                return {std::make_shared<NavMesh>(mesh, s, kept.bounds), {}, true};
            spdlog::warn("navigation cache: Detour refused '{}'; building again",
                         NavMeshCache::PathOf(key).string());
        }
    }

    rcContext ctx(false);
    Heightfield hf(rcAllocHeightfield());
    if (!hf ||
        !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("out of memory for the height field");
    // Triangles too steep to walk keep RC_NULL_AREA but are rasterised all the same, so they still
    // stand in the way as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *hf,
                              cfg.walkableClimb))
        return Fail("rasterising the triangles failed");
    // These filters only change which spans count as walkable: low obstacles within the climb
    // become walkable, then ledges with too deep a drop and spans without headroom stop being so.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    Compact chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf))
        return Fail("building the compact height field failed");
    // The compact field holds all that later stages need, so the large grid is released early.
    hf.reset();
    // Eroding first keeps the agent's centre a radius away from walls, and regions are then grown
    // only over what is left. rcBuildRegions reads the distance field, so that has to come before
    // it.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail("building walkable regions failed");

    Contours cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return Fail("tracing region contours failed");
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        return Fail("building polygons failed");
    // A floor narrower than twice the agent's radius erodes away completely and ends here.
    if (pmesh->npolys == 0)
        return Fail(
            "no walkable polygons (is there a floor wide enough for the agent, "
            "at a slope below the limit?)");
    DetailMesh dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh))
        return Fail("building the height detail failed");

    // Recast puts the surface on top of the voxel that holds it, up to one cell high: lower the
    // mesh by a cell so that floors at the bottom of the grid come out at their true height.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= cfg.ch;
    // Polygon vertices are stored as voxel offsets from bmin, so moving bmin lowers all of them at
    // once. Detail vertices are absolute positions and needed the loop; both must drop by the same
    // amount to stay aligned.
    pmesh->bmin[1] -= cfg.ch;

    // Detour's default filter lets through only polygons with a flag it includes.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour wants these three in metres, hence the settings and not the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.maxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return Fail(fmt::format("Detour refused the mesh ({} vertices, {} polygons)", pmesh->nverts,
                                pmesh->npolys));
    Bounds bounds = Bounds::MinMax({pmesh->bmin[0], pmesh->bmin[1], pmesh->bmin[2]},
                                   {pmesh->bmax[0], pmesh->bmax[1], pmesh->bmax[2]});
    // Stored before init, because loading a tile writes its links into this same buffer.
    if (keep) NavMeshCache::Store(key, data, size, bounds);
    dtNavMesh* mesh = dtAllocNavMesh();
    // From a successful init on, the mesh owns data; until then it is freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return Fail("Detour could not load the mesh");
    }
    return {std::make_shared<NavMesh>(mesh, s, bounds), {}};
}

}  // namespace eng
