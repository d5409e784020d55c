#pragma once
// Quick answers for trigger and overlap tests: a point found well inside both shapes proves
// that they touch, without Bullet's general test (GJK and penetration depth, or every triangle
// of a height field near the shape). Only "touching" is ever answered quickly; every other
// case still goes to Bullet's test, so the answers stay Bullet's.
//   - Shapes that meet the ground mostly sit in it: the point of the surface right under (or
//     over) their centre lies inside them.
//   - Movers standing in a trigger volume, and volumes of the same kind overlapping: one
//     shape's centre lies inside the other (for a sphere, near enough the other's core).
class btCollisionShape;
class btHeightfieldTerrainShape;
class btTransform;

namespace eng {

/// True when the point of `field`'s surface straight below or above `shape`'s centre (along the
/// field's own vertical) lies inside `shape` by at least a centimetre. Only spheres, capsules
/// and boxes are looked at; false for other shapes and for centres beside the field.
bool SurfaceUnderCentreInside(const btHeightfieldTerrainShape& field, const btTransform& fieldPose,
                              const btCollisionShape& shape, const btTransform& shapePose);

/// True when the centre of `b` (a sphere, capsule or box) lies inside `a` (one of those too)
/// by at least a centimetre; a sphere `b` counts when its centre is that much nearer `a` than
/// its radius.
bool CentreInside(const btCollisionShape& a, const btTransform& aPose, const btCollisionShape& b,
                  const btTransform& bPose);

}  // namespace eng
