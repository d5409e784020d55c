#pragma once
// A fake progress bar on a loading overlay: fills at `multiplaxer` percent per second of
// game time and hides its object once past 100 %.
#include "platform/core/Component.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

class LoadingProgress : public eng::Component {
  public:
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Text> ShowLoadingAmount;
    float loadingProgress = 0;
    int multiplaxer = 1;

    void OnEnable() override;
    void Update() override;
};
