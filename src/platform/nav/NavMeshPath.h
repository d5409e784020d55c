#pragma once
// A path over the navigation mesh as the corners an agent walks through, start and end included.
#include <vector>

#include "platform/core/MathTypes.h"

namespace eng {

enum class NavMeshPathStatus {
    Complete,  ///< reaches the destination
    Partial,   ///< ends at the reachable point nearest to the destination
    Invalid,   ///< no path (start or end off the mesh)
};

struct NavMeshPath {
    std::vector<Vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    /// Sum of the corner-to-corner distances (metres).
    float Length() const;
    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::Invalid;
    }
};

}  // namespace eng
