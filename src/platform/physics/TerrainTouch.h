#pragma once
// A quick answer for trigger and overlap tests against a height field. Shapes that meet the
// ground mostly sit in it, so the point of the surface right under (or over) their centre lies
// well inside them, which proves the touch without Bullet's test of every triangle near the
// shape. Every other case still goes to Bullet's test, so the answers stay Bullet's.
class btCollisionShape;
class btHeightfieldTerrainShape;
class btTransform;

namespace eng {

/// True when the point of `field`'s surface straight below or above `shape`'s centre (along the
/// field's own vertical) lies inside `shape` by at least a centimetre. Only spheres, capsules
/// and boxes are looked at; false for other shapes and for centres beside the field.
bool SurfaceUnderCentreInside(const btHeightfieldTerrainShape& field, const btTransform& fieldPose,
                              const btCollisionShape& shape, const btTransform& shapePose);

}  // namespace eng
