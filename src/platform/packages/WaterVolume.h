#pragma once
// Marks a volume as water for animals of the locomotion package. The volume is the world box
// of the object's collider (make it a trigger so it stops nothing); its top is the surface.
// Animals ask for the water at their position each frame, so no contact bookkeeping is needed.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class Application;

class WaterVolume : public Component {
  public:
    /// Height of the surface in world units; the collider's top when not set.
    float surfaceHeight() const;
    void SetSurfaceHeight(float y) {
        surface_ = y;
        hasSurface_ = true;
    }
    /// The world box of the water (empty when the object has no collider).
    Bounds bounds() const;
    bool Contains(Vec3 point) const;

    /// The enabled water volume holding `point`, or null.
    static WaterVolume* At(Application& app, Vec3 point);

    void OnEnable() override;
    void OnDisable() override;

  private:
    float surface_ = 0;
    bool hasSurface_ = false;
};

}  // namespace eng
