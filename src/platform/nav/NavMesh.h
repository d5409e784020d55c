#pragma once
// A built navigation mesh and the queries on it. Made by NavMeshBuilder; shared (shared_ptr)
// between the NavigationSystem and whoever built it. Queries are main-thread only.
#include <cstdint>
#include <memory>

#include "platform/core/MathTypes.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

class PathSearch;
class Random;

struct NavMeshHit {
    Vec3 position;       ///< the point found on the mesh (or where a ray stopped)
    Vec3 normal;         ///< wall normal for a blocked ray, else up
    float distance = 0;  ///< from the query point (metres)
    bool hit = false;
};

class NavMesh {
  public:
    /// Takes ownership of a Detour mesh built from one tile (see NavMeshBuilder).
    NavMesh(dtNavMesh* mesh, const NavMeshBuildSettings& settings, Bounds bounds);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The nearest point on the mesh within `maxDistance` metres of `point`.
    bool SamplePosition(Vec3 point, float maxDistance, NavMeshHit& out) const;
    /// Corners from `from` to `to`; both must lie within about an agent height of the mesh.
    /// Returns true for a complete or partial path.
    bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const;
    /// The same as a value; status Invalid when there is no path.
    NavMeshPath FindPath(Vec3 from, Vec3 to) const;
    /// Walks the mesh surface in a straight line; true when an edge stops it before `to`.
    bool Raycast(Vec3 from, Vec3 to, NavMeshHit& hit) const;
    /// A point on the mesh within `radius` (horizontally) of `center`, reachable from it.
    bool RandomPointInRadius(Vec3 center, float radius, Random& random, Vec3& out) const;

    const NavMeshBuildSettings& settings() const { return settings_; }
    Bounds bounds() const { return bounds_; }
    int polygonCount() const;

    // --- used by the NavigationSystem ---
    dtNavMesh* detour() const { return mesh_; }
    const dtQueryFilter& filter() const { return *filter_; }
    /// Nearest polygon and point within `halfExtents` of `p`; 0 when there is none.
    uint32_t Nearest(Vec3 p, Vec3 halfExtents, Vec3* onMesh) const;
    /// How far from a point the mesh is looked for when a query point must be on it.
    Vec3 SnapExtents() const;

  private:
    /// The polygon reachable from `startRef` whose nearest point to `wanted` (put in `out`) is
    /// nearer than `partialEnd`; 0 when there is none.
    uint32_t NearestReachable(uint32_t startRef, Vec3 start, Vec3 wanted, Vec3 partialEnd,
                              Vec3& out) const;
    /// Detour's findPath into `polys` (kMaxPathPolys of them), by the flat copy of the graph
    /// where the mesh allows it (the same result, faster).
    unsigned int FindPolys(uint32_t startRef, uint32_t endRef, Vec3 start, Vec3 end,
                           uint32_t* polys, int& count) const;

    dtNavMesh* mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    std::unique_ptr<PathSearch> search_;  // its nodes change with each search, as query_'s do
    NavMeshBuildSettings settings_;
    Bounds bounds_;
};

}  // namespace eng
