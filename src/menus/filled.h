#pragma once
// A stat bar that fills up to its target at 60 percentage points per second (it may pass
// the target by one frame's step). The fill image is the bar's first child's image.
#include "platform/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class filled : public eng::Component {
  public:
    float stratpoint = 0;
    float endpoint = 50;
    eng::Ref<eng::Text> TexttoShowPer;  ///< optional: shows the target as "e%"
    eng::Ref<eng::Image> image;

    /// Restarts the bar towards `e` percent from empty.
    void SetEndpoint(float e);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};
