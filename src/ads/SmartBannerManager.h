#pragma once
// Banner placement: the banner shows while its object is active (hides, with isReverse).
#include "platform/core/Component.h"

class SmartBannerManager : public eng::Component {
  public:
    bool isReverse = false;
    void ShowBanner();
    void HideBanner();
    void OnEnable() override;
    void OnDisable() override;
};
