/*
 * Forwards each call to the current application's physics world and keeps no state of its own.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace eng {

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit,
                      uint32_t layerMask, bool queryTriggers) {
    // Current() adds a world to the application when it has none, so even a query can create it.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit, layerMask,
                                           queryTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask, bool queryTriggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask,
                                              queryTriggers);
}

std::vector<Collider*> Physics::SphereOverlap(Vec3 center, float radius, uint32_t layerMask,
                                              bool queryTriggers) {
    return PhysicsWorld::Current().SphereOverlap(center, radius, layerMask, queryTriggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // An unchanged setting returns early; otherwise the next rebuild re-adds the objects in the
    // world, since Bullet filters pairs only when they form.
    PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

}  // namespace eng
