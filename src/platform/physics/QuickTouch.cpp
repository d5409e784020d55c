#include "platform/physics/QuickTouch.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <algorithm>

namespace eng {
namespace {

// How far inside the shape the surface point must lie: far beyond the rounding of Bullet's own
// test, so that test would find the two overlapping too.
constexpr btScalar kInside = 0.01f;

// The point where the vertical through (x, z) meets one of the triangles handed in (field space).
struct Column : btTriangleCallback {
    double x, z;
    bool found = false;
    btVector3 point;

    Column(double px, double pz) : x(px), z(pz) {}

    void processTriangle(btVector3* t, int, int) override {
        if (found) return;
        const double ax = t[0].x(), az = t[0].z(), bx = t[1].x(), bz = t[1].z();
        const double cx = t[2].x(), cz = t[2].z();
        const double d = (bz - cz) * (ax - cx) + (cx - bx) * (az - cz);
        if (std::fabs(d) < 1e-12) return;  // seen edge-on from above
        const double l0 = ((bz - cz) * (x - cx) + (cx - bx) * (z - cz)) / d;
        const double l1 = ((cz - az) * (x - cx) + (ax - cx) * (z - cz)) / d;
        const double l2 = 1.0 - l0 - l1;
        if (l0 < 0 || l1 < 0 || l2 < 0) return;
        const double y = l0 * t[0].y() + l1 * t[1].y() + l2 * t[2].y();
        point.setValue(static_cast<btScalar>(x), static_cast<btScalar>(y),
                       static_cast<btScalar>(z));
        found = true;
    }
};

bool Primitive(int type) {
    return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE ||
           type == BOX_SHAPE_PROXYTYPE;
}

// `q` in the shape's own space lies at least kInside within it grown by `grow` (spheres and
// capsules only; boxes take no growth). A box counts without its margin (Bullet rounds its
// corners by it); spheres and capsules are exact.
bool Inside(const btCollisionShape& s, const btVector3& q, btScalar grow = 0) {
    switch (s.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape&>(s).getRadius() + grow - kInside;
            return r > 0 && q.length2() < r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& c = static_cast<const btCapsuleShape&>(s);
            const int up = c.getUpAxis();
            const btScalar r = c.getRadius() + grow - kInside, h = c.getHalfHeight();
            btVector3 off = q;
            off[up] -= std::clamp(q[up], -h, h);
            return r > 0 && off.length2() < r * r;
        }
        case BOX_SHAPE_PROXYTYPE: {
            if (grow > 0) return false;
            const btVector3 e = static_cast<const btBoxShape&>(s).getHalfExtentsWithoutMargin();
            for (int i = 0; i < 3; ++i)
                if (!(std::fabs(q[i]) < e[i] - kInside)) return false;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

bool SurfaceUnderCentreInside(const btHeightfieldTerrainShape& field, const btTransform& fieldPose,
                              const btCollisionShape& shape, const btTransform& shapePose) {
    if (!Primitive(shape.getShapeType()) || field.getUpAxis() != 1) return false;
    const btVector3 c = fieldPose.invXform(shapePose.getOrigin());
    btVector3 lo, hi;
    field.getAabb(btTransform::getIdentity(), lo, hi);
    if (c.x() < lo.x() || c.x() > hi.x() || c.z() < lo.z() || c.z() > hi.z()) return false;
    Column column(c.x(), c.z());
    field.processAllTriangles(&column, btVector3(c.x(), lo.y(), c.z()),
                              btVector3(c.x(), hi.y(), c.z()));
    if (!column.found) return false;
    return Inside(shape, shapePose.invXform(fieldPose(column.point)));
}

bool CentreInside(const btCollisionShape& a, const btTransform& aPose, const btCollisionShape& b,
                  const btTransform& bPose) {
    const int kind = b.getShapeType();
    if (!Primitive(kind) || !Primitive(a.getShapeType())) return false;
    const btScalar grow =
        kind == SPHERE_SHAPE_PROXYTYPE ? static_cast<const btSphereShape&>(b).getRadius() : 0;
    return Inside(a, aPose.invXform(bPose.getOrigin()), grow);
}

}  // namespace eng
