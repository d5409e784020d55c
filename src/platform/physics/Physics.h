#pragma once
// Static entry points to the current application's physics world, as game code calls them.
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/physics/RaycastHit.h"

namespace eng {

class Collider;

class Physics {
  public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    /// Every layer but "ignore raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Nearest hit within `maxDistance` metres; `hit` may be null.
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        RaycastHit* hit = nullptr, uint32_t layerMask = kDefaultRaycastLayers,
                        bool queryTriggers = false);
    /// Every collider on the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                              float maxDistance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers,
                                              bool queryTriggers = false);
    /// Colliders touching the sphere; the pointers are valid until the end of the frame.
    static std::vector<Collider*> SphereOverlap(Vec3 center, float radius,
                                                uint32_t layerMask = kAllLayers,
                                                bool queryTriggers = false);

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    /// The bit of one layer, for building masks.
    static constexpr uint32_t LayerBit(int layer) {
        return layer >= 0 && layer < 32 ? 1u << layer : 0u;
    }
};

}  // namespace eng
