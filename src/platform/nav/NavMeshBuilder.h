#pragma once
// Builds a navigation mesh from world triangles with Recast (one tile). Triangles may come with
// either winding: each is turned to face up before the walkable slope is judged, so a floor
// counts whichever way its mesh was wound. Failures come back as an error text, never thrown.
// With a NavMeshCache folder set, a mesh built before from the same input is read instead.
#include <memory>
#include <string>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshSource.h"

namespace eng {

struct NavMeshBuildResult {
    std::shared_ptr<NavMesh> navMesh;  ///< null when the build failed
    std::string error;                 ///< what went wrong, for the log
    bool fromCache = false;            ///< read from the NavMeshCache, not built
    bool ok() const { return navMesh != nullptr; }
};

class NavMeshBuilder {
  public:
    /// Polygon flag every walkable polygon carries (Detour's default filter needs one).
    static constexpr unsigned short kWalkableFlag = 1;
    /// Grids above this many cells are refused: raise the cell size instead.
    static constexpr long kMaxCells = 16L * 1024 * 1024;

    static NavMeshBuildResult Build(const NavMeshSource& source,
                                    const NavMeshBuildSettings& settings = {});
};

}  // namespace eng
