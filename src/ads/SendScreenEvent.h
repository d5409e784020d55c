#pragma once
// Sends its screen's once-per-installation event when its object becomes active.
#include "ads/ScreenEvents.h"
#include "platform/core/Component.h"

class SendScreenEvent : public eng::Component {
  public:
    const ScreenEvents* screenEvents = &ScreenEvents::Shared();
    ScreenName screenName = ScreenName::Splash;
    void OnEnable() override;
};
