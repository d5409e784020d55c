/*
 * Holds references to markers rather than owning them. All() filters out the dead ones, and both
 * HideAll and Query build on it; Query then turns world positions into offsets from the player,
 * applies the range and sorts.
 */
#include "platform/packages/MarkerRegistry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/packages/MinimapMarker.h"

namespace eng {

MarkerRegistry& MarkerRegistry::Of(Application& app) {
    return app.Global<MarkerRegistry>();
}
MarkerRegistry& MarkerRegistry::Get() {
    return Of(Application::Current());
}

void MarkerRegistry::Add(MinimapMarker& m) {
    Ref<MinimapMarker> r(m);
    // Adding a marker twice leaves a single entry.
    if (std::find(markers_.begin(), markers_.end(), r) == markers_.end()) markers_.push_back(r);
}

void MarkerRegistry::Remove(const MinimapMarker& m) {
    ObjectId id = m.Id();
    // Also sheds references whose marker is already gone; All() merely skips those.
    std::erase_if(markers_, [&](const Ref<MinimapMarker>& r) { return r.Id() == id || !r; });
}

std::vector<MinimapMarker*> MarkerRegistry::All() const {
    std::vector<MinimapMarker*> out;
    for (const auto& r : markers_)
        if (MinimapMarker* m = r.Get(); m && !m->IsDestroyPending()) out.push_back(m);
    return out;
}

void MarkerRegistry::HideAll() {
    for (MinimapMarker* m : All()) m->DisableMarker();
}

std::vector<MarkerView> MarkerRegistry::Query(const Transform& player, float range,
                                              bool playerFrame) const {
    std::vector<MarkerView> out;
    Vec3 origin = player.position();
    // Heading on the ground plane: forward maps to +y, right to +x.
    Vec3 fwd = player.forward();
    float yaw = playerFrame ? std::atan2(fwd.x, fwd.z) : 0.0f;
    float c = std::cos(yaw), s = std::sin(yaw);
    for (MinimapMarker* m : All()) {
        if (!m->shown()) continue;
        Vec3 d = m->transform().position() - origin;
        // Facing +x gives a yaw of 90 degrees, so c = 0 and s = 1: a marker 5 m along +x lands at
        // (0, 5), straight ahead.
        Vec2 offset{d.x * c - d.z * s, d.x * s + d.z * c};
        MarkerView v{Ref<MinimapMarker>(m), offset, offset.Length(), false};
        if (range > 0 && v.distance > range) {
            if (!m->keepOnEdge) continue;
            // At 50 m with a range of 20 the offset shrinks by 0.4 onto the rim, while distance
            // stays 50 for the sort.
            v.offset = v.offset * (range / v.distance);
            v.onEdge = true;
        }
        out.push_back(v);
    }
    std::sort(out.begin(), out.end(),
              [](const MarkerView& a, const MarkerView& b) { return a.distance < b.distance; });
    return out;
}

}  // namespace eng
