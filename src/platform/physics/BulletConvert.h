#pragma once
// Conversions between the engine's math types and Bullet's. Internal to the physics module.
// Bullet is handed the same numbers the game uses: the engine's left-handed convention only
// changes how axes are named, not the arithmetic of rotations.
#include <LinearMath/btTransform.h>

#include "platform/core/MathTypes.h"

namespace eng {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(Vec3 p, Quat q) {
    return btTransform(ToBt(q), ToBt(p));
}

}  // namespace eng
