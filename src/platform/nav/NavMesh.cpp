#include "platform/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cfloat>

#include "platform/nav/PathSearch.h"
#include "platform/time/Random.h"

namespace eng {
namespace {

constexpr int kMaxPathPolys = 512;
constexpr int kMaxQueryNodes = 4096;
constexpr int kMaxReachPolys = 1024;  // polygons looked at for a partial path's end
constexpr float kBetterBy = 0.05f;    // metres nearer before a partial path's end moves

// Detour draws random numbers through a bare function pointer: lend it ours for one call.
thread_local Random* t_random = nullptr;
float DrawRandom() {
    return std::min(t_random->Value(), 0.99999994f);
}

float HorizontalDistance(Vec3 a, Vec3 b) {
    return Vec2(a.x - b.x, a.z - b.z).Length();
}

}  // namespace

NavMesh::NavMesh(dtNavMesh* mesh, const NavMeshBuildSettings& settings, Bounds bounds)
    : mesh_(mesh),
      query_(dtAllocNavMeshQuery(), &dtFreeNavMeshQuery),
      filter_(std::make_unique<dtQueryFilter>()),
      search_(std::make_unique<PathSearch>(*mesh_, *filter_, kMaxQueryNodes)),
      settings_(settings),
      bounds_(bounds) {
    if (dtStatusFailed(query_->init(mesh_, kMaxQueryNodes)))
        spdlog::error("navigation mesh: the query could not be set up");
}

NavMesh::~NavMesh() {
    search_.reset();
    query_.reset();
    dtFreeNavMesh(mesh_);
}

int NavMesh::polygonCount() const {
    int n = 0;
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

Vec3 NavMesh::SnapExtents() const {
    float r = std::max(settings_.agentRadius * 2, 0.5f);
    return {r, settings_.agentHeight, r};
}

uint32_t NavMesh::Nearest(Vec3 p, Vec3 halfExtents, Vec3* onMesh) const {
    dtPolyRef ref = 0;
    float nearest[3] = {p.x, p.y, p.z};
    query_->findNearestPoly(&p.x, &halfExtents.x, filter_.get(), &ref, nearest);
    if (ref && onMesh) *onMesh = {nearest[0], nearest[1], nearest[2]};
    return ref;
}

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, NavMeshHit& out) const {
    out = {};
    if (!(maxDistance > 0)) return false;
    Vec3 found;
    if (!Nearest(point, {maxDistance, maxDistance, maxDistance}, &found)) return false;
    float d = Distance(point, found);
    if (d > maxDistance) return false;  // the search box is wider than the sphere
    out = {found, Vec3::Up(), d, true};
    return true;
}

bool NavMesh::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const {
    path.Clear();
    Vec3 start, end;
    dtPolyRef startRef = Nearest(from, SnapExtents(), &start);
    dtPolyRef endRef = Nearest(to, SnapExtents(), &end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    dtStatus s = FindPolys(startRef, endRef, start, end, polys, count);
    if (dtStatusFailed(s) || count == 0) return false;
    bool partial = polys[count - 1] != endRef || dtStatusDetail(s, DT_PARTIAL_RESULT);
    if (polys[count - 1] != endRef) {
        Vec3 wanted = end;
        query_->closestPointOnPoly(polys[count - 1], &wanted.x, &end.x, nullptr);
        if (Vec3 better; dtPolyRef ref = NearestReachable(startRef, start, wanted, end, better)) {
            s = FindPolys(startRef, ref, start, better, polys, count);
            if (dtStatusFailed(s) || count == 0) return false;
            end = better;
        }
    }
    float corners[kMaxPathPolys * 3];
    int ncorners = 0;
    query_->findStraightPath(&start.x, &end.x, polys, count, corners, nullptr, nullptr, &ncorners,
                             kMaxPathPolys);
    for (int i = 0; i < ncorners; ++i)
        path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    if (path.corners.empty()) return false;
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

dtStatus NavMesh::FindPolys(dtPolyRef startRef, dtPolyRef endRef, Vec3 start, Vec3 end,
                            dtPolyRef* polys, int& count) const {
    if (search_->ready())
        return search_->FindPath(startRef, endRef, &start.x, &end.x, polys, &count, kMaxPathPolys);
    return query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(), polys, &count,
                            kMaxPathPolys);
}

// Detour's partial path ends at the polygon whose entry point came nearest the destination
// during the search, which can be a dead end beside it (a bridge over a canal whose far bank
// is nearer). Every polygon that could hold a nearer point lies within the start's distance to
// the destination plus the miss; their own nearest points decide.
dtPolyRef NavMesh::NearestReachable(dtPolyRef startRef, Vec3 start, Vec3 wanted, Vec3 partialEnd,
                                    Vec3& out) const {
    const float miss = Distance(partialEnd, wanted);
    const float radius = Distance(start, wanted) + miss;
    dtPolyRef found[kMaxReachPolys];
    int n = 0;
    query_->findPolysAroundCircle(startRef, &start.x, radius, filter_.get(), found, nullptr,
                                  nullptr, &n, kMaxReachPolys);
    dtPolyRef best = 0;
    float bestDistance = miss - kBetterBy;
    for (int i = 0; i < n; ++i) {
        Vec3 p;
        if (dtStatusFailed(query_->closestPointOnPoly(found[i], &wanted.x, &p.x, nullptr)))
            continue;
        if (float d = Distance(p, wanted); d < bestDistance) {
            bestDistance = d;
            best = found[i];
            out = p;
        }
    }
    return best;
}

NavMeshPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    NavMeshPath path;
    CalculatePath(from, to, path);
    return path;
}

bool NavMesh::Raycast(Vec3 from, Vec3 to, NavMeshHit& hit) const {
    hit = {};
    Vec3 start;
    dtPolyRef startRef = Nearest(from, SnapExtents(), &start);
    if (!startRef) {
        hit = {from, Vec3::Up(), 0, true};  // off the mesh: blocked at once
        return true;
    }
    float t = 0, normal[3] = {0, 0, 0};
    dtPolyRef visited[kMaxPathPolys];
    int nvisited = 0;
    query_->raycast(startRef, &start.x, &to.x, filter_.get(), &t, normal, visited, &nvisited,
                    kMaxPathPolys);
    if (t == FLT_MAX) {
        hit = {to, Vec3::Up(), Distance(start, to), false};
        return false;
    }
    Vec3 at = start + (to - start) * t;
    // The ray runs in the plane; put the stop point back on the surface.
    if (nvisited > 0) {
        float h = at.y;
        if (dtStatusSucceed(query_->getPolyHeight(visited[nvisited - 1], &at.x, &h))) at.y = h;
    }
    hit = {at, Vec3{normal[0], normal[1], normal[2]}, Distance(start, at), true};
    return true;
}

bool NavMesh::RandomPointInRadius(Vec3 center, float radius, Random& random, Vec3& out) const {
    Vec3 start;
    dtPolyRef startRef = Nearest(center, SnapExtents(), &start);
    if (!startRef) return false;
    t_random = &random;
    // Detour picks a polygon that touches the circle and a point in it; that point may lie
    // outside the circle, so draw again a few times.
    bool found = false;
    for (int attempt = 0; attempt < 8 && !found; ++attempt) {
        dtPolyRef ref = 0;
        float p[3];
        if (dtStatusFailed(query_->findRandomPointAroundCircle(
                startRef, &start.x, radius, filter_.get(), &DrawRandom, &ref, p)))
            break;
        Vec3 v{p[0], p[1], p[2]};
        if (HorizontalDistance(v, center) <= radius) {
            out = v;
            found = true;
        }
    }
    t_random = nullptr;
    if (!found) out = start;
    return true;
}

}  // namespace eng
