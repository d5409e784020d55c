#pragma once
// The one place that talks to the mediation SDK: initialises it, creates the banner and MREC
// views, keeps one interstitial, one rewarded and one app-open advert loaded, shows them on
// request, falls back to the second network (AdMob_Orv) when nothing is ready, reports each
// paid impression to analytics and attribution, and turns a reward report into
// Data_Vesk::RewardedAdWatched. Lives on an object of the first scene and survives loads.
//
// A displayed advert pays at most one reward: networks that report a reward twice, or once
// more after a later show was refused, pay nothing extra.
#include <string>

#include "ads/AdsManagerSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace eng {
struct AdInfo;
class GameObject;
}  // namespace eng
class AdMob_Orv;

class AdsManager : public eng::Component, public AdvertCalls {
  public:
    /// The first AdsManager created (null before, or once it is destroyed).
    static AdsManager* Instance();
    /// Remote switch for remote-dependent adverts (false until a fetch succeeds).
    static bool& RemoteAdsOn();
    /// Set while the game's own full-screen advert is up; consumed by the next resume.
    static bool& IsAdShowing();

    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string AppOpenAdUnitId;
    std::string BannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    bool isSmartBannerShowing = true;
    bool isRectBannerShowing = true;
    eng::Ref<eng::GameObject> AdLoadingInst;
    eng::Ref<eng::GameObject> Loading;
    eng::Ref<AdMob_Orv> adMob;
    bool RewardedGiven = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool isShowAd = true;

    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRecAdBanner() override;
    void HideMRecAdBanner() override;
    bool BannerWanted() const override { return isSmartBannerShowing; }
    bool MRecWanted() const override { return isRectBannerShowing; }
    void ShowInterstitialWithLoadingInst() override;
    void ShowRewardedAd() override;
    void MediationDebug() override;

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpen();
    void ShowAdIfReady();
    void HideBannerAppOpen();
    void HideMRecAdBannerAppOpen();
    /// Writes the debug line "RB >> " + log.
    static void ShowLogs(const std::string& log);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

  private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeAppOpenAds();
    void OnAdRevenuePaid(const std::string& unit, const eng::AdInfo& info);
    void PayReward(bool fromRewardCallback);
    void OnInterstitialHidden();
    void SendNoAdEvent(const char* online, const char* offline);
    eng::Routine ShowMaxInterstitial();
    eng::Routine ShowFallbackInterstitial();
    eng::Routine ReopenRewardedGate();

    // One reward per displayed advert (see the header comment).
    bool rewardOwed_ = false;
};
