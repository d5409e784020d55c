#pragma once
// The markers of an application, for the HUD and minimap to query: each shown marker with its
// position relative to the player, on the ground plane, in the player's frame (x right, y
// ahead) or in world axes.
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace eng {

class Application;
class MinimapMarker;
class Transform;

struct MarkerView {
    Ref<MinimapMarker> marker;
    Vec2 offset;          ///< metres on the ground plane from the player
    float distance = 0;   ///< metres on the ground plane
    bool onEdge = false;  ///< beyond range, clamped to it (keepOnEdge markers only)
};

class MarkerRegistry {
  public:
    static MarkerRegistry& Of(Application& app);
    static MarkerRegistry& Get();

    void Add(MinimapMarker& m);
    void Remove(const MinimapMarker& m);

    /// Shown markers within `range` metres of `player` (all when range <= 0), nearest first.
    /// With `playerFrame` the offsets turn with the player's heading.
    std::vector<MarkerView> Query(const Transform& player, float range = 0,
                                  bool playerFrame = true) const;
    /// Every live marker, shown or not.
    std::vector<MinimapMarker*> All() const;
    /// Hides every marker (DisableMarker on each).
    void HideAll();

  private:
    std::vector<Ref<MinimapMarker>> markers_;
};

}  // namespace eng
