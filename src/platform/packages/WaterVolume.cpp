/*
 * Finds the water at a point by scanning a per-application list of volume references. OnEnable
 * appends to that list and OnDisable removes from it; At tests the entries with Contains.
 */
#include "platform/packages/WaterVolume.h"

#include <algorithm>
#include <vector>

#include "platform/core/Application.h"
#include "platform/physics/Collider.h"

namespace eng {

namespace {
struct WaterList {
    std::vector<Ref<WaterVolume>> volumes;
};
}  // namespace

Bounds WaterVolume::bounds() const {
    if (auto* c = GetComponent<Collider>()) return c->bounds();
    return Bounds(transform().position(), {});
}

float WaterVolume::surfaceHeight() const {
    return hasSurface_ ? surface_ : bounds().max().y;
}

// A surface set above the box extends the water upwards, but one set below does not lower it: with
// a box top of 2, surface 3 admits y = 2.5, while surface 1 still admits y = 1.5.
bool WaterVolume::Contains(Vec3 point) const {
    Bounds b = bounds();
    Vec3 lo = b.min(), hi = b.max();
    return point.x >= lo.x && point.x <= hi.x && point.z >= lo.z && point.z <= hi.z &&
           point.y >= lo.y && point.y <= std::max(hi.y, surfaceHeight());
}

WaterVolume* WaterVolume::At(Application& app, Vec3 point) {
    // Where volumes overlap, the one enabled first wins.
    for (const auto& r : app.Global<WaterList>().volumes)
        if (WaterVolume* w = r.Get(); w && w->isActiveAndEnabled() && w->Contains(point)) return w;
    return nullptr;
}

void WaterVolume::OnEnable() {
    App().Global<WaterList>().volumes.emplace_back(this);
}

void WaterVolume::OnDisable() {
    ObjectId id = Id();
    // References that no longer resolve are swept out as well.
    std::erase_if(App().Global<WaterList>().volumes,
                  [&](const Ref<WaterVolume>& r) { return r.Id() == id || !r; });
}

}  // namespace eng
