#pragma once
// Where the advert manager publishes itself once the ads subsystem creates one. Until then
// Get() is null and every "if an advert manager exists" call is skipped.
#include "platform/core/Component.h"

/// The advert operations the rest of the game calls on the advert manager.
class AdvertCalls {
  public:
    virtual ~AdvertCalls() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRecAdBanner() = 0;
    virtual void HideMRecAdBanner() = 0;
    /// Whether the game wants the banner / the MREC visible now (what a panel that covers
    /// them hides while it shows, and gives back when it closes).
    virtual bool BannerWanted() const = 0;
    virtual bool MRecWanted() const = 0;
    virtual void MediationDebug() = 0;
    virtual void ShowInterstitialWithLoadingInst() = 0;
    virtual void ShowRewardedAd() = 0;
};

class AdsManagerSlot {
  public:
    /// The live advert manager of this application, or null.
    static AdvertCalls* Get();
    /// Publishes `manager` (a component implementing AdvertCalls); it reads as null once
    /// that component is destroyed.
    static void Set(eng::Component* manager);
};
