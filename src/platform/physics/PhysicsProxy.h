#pragma once
// Common head of the world's records of colliders and bodies: what a Bullet object's user
// pointer leads to and what the broadphase filter reads. Internal to the physics module.
#include <cstdint>

#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"

namespace eng {

class BodyProxy;

enum class Mobility : uint8_t { Static, Kinematic, Dynamic };

/// A Transform's world position and rotation, as last exchanged with Bullet.
struct Pose {
    Vec3 position;
    Quat rotation;
    bool operator==(const Pose&) const = default;
};

/// A Transform change count that matches none (see Transform::worldChanges).
inline constexpr uint64_t kNotSeen = ~uint64_t{0};

struct PhysicsProxy {
    bool isBody = false;
    bool trigger = false;
    Mobility mobility = Mobility::Static;
    /// A kinematic body left out of Bullet's step and broadphase pairs, which meets its
    /// triggers on the world's grid (PhysicsWorld_TriggerOnly.cpp).
    bool parked = false;
    /// A collider's body (it is part of it, or a trigger riding on it); a body's own record.
    BodyProxy* owner = nullptr;
};

/// Packs an object id into one integer key.
inline uint64_t KeyOf(ObjectId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

}  // namespace eng
