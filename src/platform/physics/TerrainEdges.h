#pragma once
// Internal-edge data of a height field: for every triangle, the angle to each neighbour across
// its edges, which the contact callback uses to keep bodies from catching on the seams between
// triangles. Bullet's own generator finds the neighbours with a box query per triangle over the
// nine cells around it; on a grid they are known, so each triangle meets just its three.
// The numbers, flags and keys are the ones Bullet's generator writes (a test compares them).
struct btTriangleInfoMap;
class btHeightfieldTerrainShape;

namespace eng {

/// Fills `edges` for `shape` (samplesX by samplesZ heights, Y up, the default split of each
/// cell, already scaled) and hands it to the shape. Cells narrower than a millimetre go to
/// Bullet's generator, whose corner search then finds more than the neighbours.
void BuildTerrainEdges(btHeightfieldTerrainShape& shape, int samplesX, int samplesZ,
                       btTriangleInfoMap& edges);

}  // namespace eng
