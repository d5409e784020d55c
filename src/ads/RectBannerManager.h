#pragma once
// MREC placement: the MREC shows while its object is active (hides, with isReverse, at
// once and 0.1 s later). The MREC calls act only while AdsManager::RemoteAdsOn.
#include "platform/core/Component.h"

class RectBannerManager : public eng::Component {
  public:
    bool isReverse = false;
    void ShowBanner();
    void HideBanner();
    void OnEnable() override;
    void OnDisable() override;
};
