#pragma once
// The minimap package's view, on a UI widget: a camera looking straight down on the player
// renders the ground into a texture the widget shows ("rt:NAME circle"), turned with the
// player's heading, and a dot in its colour marks each shown MinimapMarker within `range`;
// an arrow in the middle is the player. It follows in LateUpdate, after everything moved.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

class Camera;
class Image;

class MinimapView : public Component {
  public:
    Ref<Transform> player;
    Ref<Camera> camera;  ///< orthographic, rendering into the texture the widget shows
    float range = 45;    ///< metres from the middle to the edge
    float height = 120;  ///< metres above the player
    float dotSize = 18;  ///< pixels of the widget
    int maxDots = 24;

    void LateUpdate() override;
    /// Dots shown in the last LateUpdate.
    int dotCount() const { return shown_; }

  private:
    Image& Dot(size_t i);
    std::vector<Ref<Image>> dots_;
    int shown_ = 0;
};

}  // namespace eng
