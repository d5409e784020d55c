#include "platform/physics/TerrainEdges.h"

#include <BulletCollision/BroadphaseCollision/btQuantizedBvh.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

// The key under which the contact callback looks a triangle up: the height field numbers the
// two triangles of cell (x, z) as parts 2x and 2x + 1, index z.
int TriangleKey(int part, int index) {
    return (part << (31 - MAX_NUM_PARTS_IN_BITS)) | index;
}

struct D3 {
    double x, y, z;
};

// One triangle of the field, with what every meeting with a neighbour asks of it worked out
// once: whether it has no area (as Bullet tests it) and its normal in double precision.
struct Triangle {
    btVector3 v[3];
    D3 normal;
    bool degenerate;

    Triangle(const btVector3& p0, const btVector3& p1, const btVector3& p2, btScalar zeroArea)
        : v{p0, p1, p2} {
        degenerate = (v[1] - v[0]).cross(v[2] - v[0]).length2() <= zeroArea;
        const D3 u{double(v[1].x()) - v[0].x(), double(v[1].y()) - v[0].y(),
                   double(v[1].z()) - v[0].z()};
        const D3 w{double(v[2].x()) - v[0].x(), double(v[2].y()) - v[0].y(),
                   double(v[2].z()) - v[0].z()};
        normal = {u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
    }
};

btVector3 FaceNormal(const btVector3& p0, const btVector3& p1, const btVector3& p2) {
    btVector3 n = (p1 - p0).cross(p2 - p0);
    n.normalize();
    return n;
}

// The unit vector in the plane of a face, across `edge` from it and pointing into the face.
btVector3 IntoFace(const btVector3& edge, const btVector3& normal, const btVector3& toInside) {
    btVector3 in = edge.cross(normal).normalize();
    if (in.dot(toInside) < 0) in *= -1;
    return in;
}

// Whether two faces clearly lie in one plane: the sine of the angle between their normals,
// worked out in double precision, is far below the limit (a quarter of it), so that the exact
// computation certainly finds the edge planar too. Most edges of a smooth terrain are.
bool ClearlyPlanar(const Triangle& a, const Triangle& b, btScalar planarEpsilon) {
    const D3& n = a.normal;
    const D3& m = b.normal;
    const double dot = n.x * m.x + n.y * m.y + n.z * m.z;
    if (dot <= 0) return false;  // facing apart: leave it to the exact computation
    const D3 c{n.y * m.z - n.z * m.y, n.z * m.x - n.x * m.z, n.x * m.y - n.y * m.x};
    const double sin2 = (c.x * c.x + c.y * c.y + c.z * c.z) /
                        ((n.x * n.x + n.y * n.y + n.z * n.z) * (m.x * m.x + m.y * m.y + m.z * m.z));
    return sin2 < 0.25 * planarEpsilon;
}

// Where two neighbours meet: the corners of the shared edge on each, in the order of a's
// corners (as a search of matching corners would list them).
struct Meeting {
    int onA[2], onB[2];
};

// Triangle `a` meets its neighbour `b` across their shared edge: the signed angle between their
// faces about it (positive where the surface folds away, a convex edge) goes into `info`, in
// the slot of that edge of `a`, with a flag for when turning a's normal by it gives b's normal
// reversed. Returns whether it wrote anything (nothing for a triangle without area).
bool MeetAcrossEdge(const Triangle& ta, const Triangle& tb, Meeting m,
                    const btTriangleInfoMap& limits, btTriangleInfo& info) {
    if (tb.degenerate || ta.degenerate) return false;
    const btVector3* a = ta.v;
    const btVector3* b = tb.v;
    int* onA = m.onA;
    int* onB = m.onB;
    // Edges run V0V1, V1V2, V2V0: the one between corners 0 and 2 starts at 2.
    if (onA[0] == 0 && onA[1] == 2) {
        std::swap(onA[0], onA[1]);
        std::swap(onB[0], onB[1]);
    }
    const int cornersA = onA[0] + onA[1];
    struct Slot {
        int from, to;  // the edge's direction, as the contact callback turns about it
        btScalar* angle;
        int convexFlag, swapFlag;
    };
    const Slot slot =
        cornersA == 1
            ? Slot{1, 0, &info.m_edgeV0V1Angle, TRI_INFO_V0V1_CONVEX, TRI_INFO_V0V1_SWAP_NORMALB}
        : cornersA == 2
            ? Slot{0, 2, &info.m_edgeV2V0Angle, TRI_INFO_V2V0_CONVEX, TRI_INFO_V2V0_SWAP_NORMALB}
            : Slot{2, 1, &info.m_edgeV1V2Angle, TRI_INFO_V1V2_CONVEX, TRI_INFO_V1V2_SWAP_NORMALB};
    // A planar edge gets a zero angle (negated, as below) and no flag: turning a's normal by
    // nothing leaves it facing b's the same way.
    if (ClearlyPlanar(ta, tb, limits.m_planarEpsilon)) {
        *slot.angle = -btScalar(0);
        return true;
    }
    const int apexA = 3 - cornersA;
    const int apexB = 3 - (onB[0] + onB[1]);
    btVector3 edge = a[onA[1]] - a[onA[0]];
    const btVector3 normalA = FaceNormal(a[0], a[1], a[2]);
    const btVector3 normalB = FaceNormal(b[onB[1]], b[onB[0]], b[apexB]);
    edge.normalize();
    const btVector3 inA = IntoFace(edge, normalA, a[apexA] - a[onA[0]]);
    const btVector3 inB = IntoFace(edge, normalB, b[apexB] - b[onB[0]]);

    btScalar folded = 0;
    bool convex = false;
    btVector3 axis = inA.cross(inB);
    if (axis.length2() >= limits.m_planarEpsilon) {
        axis.normalize();
        btVector3 side = axis.cross(inA);
        side.normalize();
        const btScalar swing = btAtan2(inB.dot(side), inB.dot(inA));
        convex = normalA.dot(inB) < 0;
        folded = convex ? SIMD_PI - swing : -(SIMD_PI - swing);
    }
    const btQuaternion turn(a[slot.to] - a[slot.from], -folded);
    if (quatRotate(turn, normalA).dot(normalB) < 0) info.m_flags |= slot.swapFlag;
    *slot.angle = -folded;
    if (convex) info.m_flags |= slot.convexFlag;
    return true;
}

}  // namespace

void BuildTerrainEdges(btHeightfieldTerrainShape& shape, int samplesX, int samplesZ,
                       btTriangleInfoMap& edges) {
    // The grid's neighbours are the only triangles with two corners in common when cells are
    // wider than the distance at which corners count as one; else Bullet's search decides.
    const btVector3& scale = shape.getLocalScaling();
    const btScalar narrowest = std::min(std::fabs(scale.x()), std::fabs(scale.z()));
    if (narrowest * narrowest < 100 * edges.m_equalVertexThreshold) {
        btGenerateInternalEdgeInfo(&shape, &edges);
        return;
    }
    shape.setTriangleInfoMap(&edges);
    std::vector<btVector3> grid(static_cast<size_t>(samplesX) * static_cast<size_t>(samplesZ));
    for (int z = 0; z < samplesZ; ++z)
        for (int x = 0; x < samplesX; ++x)
            shape.getVertex(x, z, grid[static_cast<size_t>(z * samplesX + x)]);
    auto at = [&](int x, int z) { return grid[static_cast<size_t>(z * samplesX + x)]; };
    const int cellsX = samplesX - 1, cellsZ = samplesZ - 1;
    // Cell (x, z) is split from (x, z + 1) to (x + 1, z): its first triangle has its left and
    // lower edges on the cells to the left and below, its second its upper and right edges.
    std::vector<Triangle> triangles;
    triangles.reserve(static_cast<size_t>(cellsX) * static_cast<size_t>(cellsZ) * 2);
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x) {
            triangles.emplace_back(at(x, z), at(x, z + 1), at(x + 1, z), edges.m_zeroAreaThreshold);
            triangles.emplace_back(at(x + 1, z), at(x, z + 1), at(x + 1, z + 1),
                                   edges.m_zeroAreaThreshold);
        }
    auto triangle = [&](int x, int z, int half) -> const Triangle& {
        return triangles[(static_cast<size_t>(z) * static_cast<size_t>(cellsX) +
                          static_cast<size_t>(x)) *
                             2 +
                         static_cast<size_t>(half)];
    };
    struct Neighbour {
        int dx, dz, half;
        Meeting corners;
    };
    static constexpr Neighbour kAcross[2][3] = {
        {{-1, 0, 1, {{0, 1}, {0, 2}}}, {0, 0, 1, {{1, 2}, {1, 0}}}, {0, -1, 1, {{0, 2}, {1, 2}}}},
        {{0, 0, 0, {{0, 1}, {2, 1}}}, {0, 1, 0, {{1, 2}, {0, 2}}}, {1, 0, 0, {{0, 2}, {0, 1}}}}};
    for (int z = 0; z < cellsZ; ++z)
        for (int x = 0; x < cellsX; ++x)
            for (int half = 0; half < 2; ++half) {
                const Triangle& a = triangle(x, z, half);
                btTriangleInfo info;
                bool any = false;
                for (const Neighbour& n : kAcross[half]) {
                    int nx = x + n.dx, nz = z + n.dz;
                    if (nx < 0 || nz < 0 || nx >= cellsX || nz >= cellsZ) continue;
                    any |= MeetAcrossEdge(a, triangle(nx, nz, n.half), n.corners, edges, info);
                }
                if (any) edges.insert(TriangleKey(2 * x + half, z), info);
            }
}

}  // namespace eng
