#pragma once
// How a navigation mesh is voxelised: the agent it is made for and the voxel size.
namespace eng {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;    ///< metres kept clear of walls
    float agentHeight = 2.0f;    ///< metres of headroom needed
    float maxClimb = 0.4f;       ///< highest step walked up (metres)
    float maxSlope = 45.0f;      ///< steepest walkable slope (degrees, below 90)
    float cellSize = 0.25f;      ///< horizontal voxel size (metres); smaller is finer and slower
    float cellHeight = 0.1f;     ///< vertical voxel size (metres); the surface may sink by one
    float minRegionArea = 1.0f;  ///< walkable islands smaller than this (m^2) are dropped
};

}  // namespace eng
