/*
 * Chooses which advert to show from the main mediation SDK or the fallback network, keeps the main
 * one's adverts loaded and pays for rewarded ones. Start subscribes to the SDK's initialisation,
 * whose handler sets up each advert type; events then drive reloading, payment and revenue
 * reports. rewardOwed_ ties a main-network showing to a single payment. A flag kept in the
 * application makes the next resume skip its app-open advert after another advert was shown. Awake
 * must have claimed the instance before Start, because a duplicate does nothing in either.
 */
#include "ads/AdsManager.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "ads/AdMob_Orv.h"
#include "ads/AdjustCustomEvent.h"
#include "ads/Data_Vesk.h"
#include "ads/GameAnalytics.h"
#include "ads/firebasecall.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Template.h"
#include "platform/net/Reachability.h"
#include "platform/packages/Toast.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/MediationSdk.h"

namespace {

// Kept per application, so the values outlast any one component. isAdShowing starts true, so the
// first resume only clears it and shows no app-open advert unless something has reset it earlier.
struct Statics {
    bool remoteAdsOn = false;
    bool isAdShowing = true;
};

eng::MediationSdk& Sdk() {
    return eng::MediationSdk::Of(eng::Application::Current());
}

// Real seconds that the loading panel stays up before and after the show call, 0.6 s in total with
// the lead-out.
constexpr float kLeadIn = 0.45f;
constexpr float kLeadOut = 0.15f;
// Real seconds during which a further rewarded request is ignored.
constexpr float kRewardedGate = 0.25f;

}  // namespace

AdsManager* AdsManager::Instance() {
    return eng::InstanceSlot<AdsManager>::Get();
}

bool& AdsManager::RemoteAdsOn() {
    return eng::Application::Current().Global<Statics>().remoteAdsOn;
}

bool& AdsManager::IsAdShowing() {
    return eng::Application::Current().Global<Statics>().isAdShowing;
}

void AdsManager::ShowLogs(const std::string& log) {
    spdlog::debug("RB >> {}", log);
}

void AdsManager::Awake() {
    // The first instance wins. A later copy neither takes the slots nor survives a scene load, and
    // Start turns it away as well.
    if (Instance()) return;
    eng::InstanceSlot<AdsManager>::Set(this);
    AdsManagerSlot::Set(this);
    eng::DontDestroyOnLoad(gameObject());
}

// ---- initialisation -----------------------------------------------------------------------

void AdsManager::Start() {
    if (Instance() != this) return;
    eng::Ref<AdsManager> self(this);
    // Subscribing comes before InitializeSdk so that an initialisation that finishes at once is
    // not missed.
    Sdk().initialized += [self] {
        if (AdsManager* m = self.Get()) m->OnSdkInitialized();
    };
    Sdk().SetSdkKey(SdkKey);
    Sdk().InitializeSdk();
}

// Each setup call adds handlers with +=, so this must run once per SDK. A second run would double
// every reaction, including the revenue reports.
void AdsManager::OnSdkInitialized() {
    ShowLogs("MAX SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
    InitializeAppOpenAds();
}

// Subscriptions hold a checked handle: the SDK outlives scenes, this component may not.
template <class F>
static auto Guard(AdsManager* m, F f) {
    // The handler gets the live component followed by the event's arguments; once the component is
    // gone, the event is dropped.
    return [self = eng::Ref<AdsManager>(m), f](auto&&... a) {
        if (AdsManager* p = self.Get()) f(*p, a...);
    };
}

void AdsManager::InitializeInterstitialAds() {
    // All handlers are attached before the first load at the end, so its result cannot slip past
    // them.
    eng::AdCallbacks& g = Sdk().interstitial;
    g.loaded += Guard(this, [](AdsManager& m, const std::string&, const eng::AdInfo&) {
        ShowLogs("Interstitial loaded");
        m.interstitialRetryAttempt = 0;
    });
    g.loadFailed += Guard(this, [](AdsManager& m, const std::string& unit, int code) {
        ShowLogs(unit + "InterstitialAdUnitId");
        ShowLogs("Interstitial failed to load with error code: " + std::to_string(code));
        // The attempt is counted before the delay is worked out, so repeated failures wait 2, 4,
        // then 8 seconds. A successful load sets the count back to 0.
        ++m.interstitialRetryAttempt;
        m.Invoke(&AdsManager::LoadInterstitial,
                 static_cast<float>(std::pow(2.0, m.interstitialRetryAttempt)));
    });
    // A failed display is followed by a new load straight away. The growing delay applies only
    // when loading itself fails.
    g.displayFailed += Guard(this, [](AdsManager& m, const std::string&, int code) {
        ShowLogs("Interstitial failed to display with error code: " + std::to_string(code));
        m.LoadInterstitial();
    });
    g.hidden += Guard(this, [](AdsManager& m, const std::string&, const eng::AdInfo&) {
        m.OnInterstitialHidden();
    });
    g.revenuePaid += Guard(this, [](AdsManager& m, const std::string& unit,
                                    const eng::AdInfo& info) { m.OnAdRevenuePaid(unit, info); });
    LoadInterstitial();
}

void AdsManager::InitializeRewardedAds() {
    eng::AdCallbacks& g = Sdk().rewarded;
    g.loaded += Guard(this, [](AdsManager& m, const std::string&, const eng::AdInfo&) {
        ShowLogs("Rewarded ad loaded");
        m.rewardedRetryAttempt = 0;
    });
    g.loadFailed += Guard(this, [](AdsManager& m, const std::string&, int code) {
        ShowLogs("Rewarded ad failed to load with error code: " + std::to_string(code));
        // Rewarded adverts have their own counter, so trouble with interstitials does not lengthen
        // this delay.
        ++m.rewardedRetryAttempt;
        m.Invoke(&AdsManager::LoadRewardedAd,
                 static_cast<float>(std::pow(2.0, m.rewardedRetryAttempt)));
    });
    g.displayFailed += Guard(this, [](AdsManager& m, const std::string&, int code) {
        ShowLogs("Rewarded ad failed to display with error code: " + std::to_string(code));
        // The video was not shown, so nothing is owed; a late reward report will be turned down by
        // PayReward.
        m.rewardOwed_ = false;
        m.LoadRewardedAd();
    });
    g.displayed += Guard(this, [](AdsManager&, const std::string&, const eng::AdInfo&) {
        ShowLogs("Rewarded ad displayed");
    });
    g.clicked += Guard(this, [](AdsManager&, const std::string&, const eng::AdInfo&) {
        ShowLogs("Rewarded ad clicked");
    });
    // Closing only loads the next video and leaves rewardOwed_ alone, so a reward reported after
    // the close is still paid.
    g.hidden += Guard(this, [](AdsManager& m, const std::string&, const eng::AdInfo&) {
        ShowLogs("Rewarded ad dismissed");
        m.LoadRewardedAd();
    });
    g.rewardReceived += Guard(this, [](AdsManager& m, const std::string&, const eng::AdInfo&) {
        // PayReward accepts one report per showing, so a repeated event from the network does not
        // pay again.
        m.PayReward(true);
        ShowLogs("Rewarded ad received reward");
    });
    g.revenuePaid += Guard(this, [](AdsManager& m, const std::string& unit,
                                    const eng::AdInfo& info) { m.OnAdRevenuePaid(unit, info); });
    LoadRewardedAd();
}

void AdsManager::InitializeBannerAds() {
    // The banner is only created here; it appears when ShowBanner is called.
    Sdk().CreateBanner(BannerAdUnitId, eng::BannerPosition::TopCenter);
    Sdk().SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
    Sdk().SetBannerBackgroundColor(BannerAdUnitId, {1, 1, 1, 0});
    eng::AdCallbacks& g = Sdk().banner;
    // These handlers only write a log line and touch no component, so they need no guard. The
    // revenue handler does.
    g.loaded += [](const std::string&, const eng::AdInfo&) { ShowLogs("Banner Loaded"); };
    g.loadFailed += [](const std::string&, int) { ShowLogs("Banner Loaded Failed"); };
    g.clicked += [](const std::string&, const eng::AdInfo&) { ShowLogs("Banner Clicked"); };
    g.revenuePaid += Guard(this, [](AdsManager& m, const std::string& unit,
                                    const eng::AdInfo& info) { m.OnAdRevenuePaid(unit, info); });
}

void AdsManager::InitializeMRecAds() {
    // As with the banner, creation does not show it. ShowMRecAdBanner does that, and only while
    // remote adverts are switched on.
    Sdk().CreateMRec(MRecAdUnitId, eng::BannerPosition::BottomLeft);
    Sdk().SetBannerBackgroundColor(MRecAdUnitId, {1, 1, 1, 0});
    eng::AdCallbacks& g = Sdk().mrec;
    g.loaded += [](const std::string&, const eng::AdInfo&) { ShowLogs("MRecAd Banner Loaded"); };
    g.loadFailed += [](const std::string&, int) { ShowLogs("MRecAdBanner Loaded Failed"); };
    g.clicked += [](const std::string&, const eng::AdInfo&) { ShowLogs("MRecBanner Clicked"); };
    g.revenuePaid += Guard(this, [](AdsManager& m, const std::string& unit,
                                    const eng::AdInfo& info) { m.OnAdRevenuePaid(unit, info); });
}

void AdsManager::InitializeAppOpenAds() {
    eng::AdCallbacks& g = Sdk().appOpen;
    g.loaded += [](const std::string&, const eng::AdInfo&) { ShowLogs("AppOpen Loaded"); };
    g.loadFailed += [](const std::string&, int) { ShowLogs("AppOpen Loaded Failed"); };
    g.clicked += [](const std::string&, const eng::AdInfo&) { ShowLogs("AppOpen Clicked"); };
    g.revenuePaid += Guard(this, [](AdsManager& m, const std::string& unit,
                                    const eng::AdInfo& info) { m.OnAdRevenuePaid(unit, info); });
    g.hidden += Guard(this, [](AdsManager& m, const std::string&, const eng::AdInfo&) {
        // ShowAdIfReady hid the banners but left their flags set, so the flags tell which ones to
        // bring back.
        if (m.isSmartBannerShowing) m.ShowBanner();
        if (m.isRectBannerShowing) m.ShowMRecAdBanner();
        m.LoadAppOpen();
    });
    LoadAppOpen();
    // The first app-open advert is tried 5 seconds after setup, which gives the load above time to
    // finish. If it is not ready by then, the attempt only asks for another load.
    Invoke(&AdsManager::ShowAdIfReady, 5.0f);
}

// ---- loading --------------------------------------------------------------------------------

void AdsManager::LoadInterstitial() {
    Sdk().LoadInterstitial(InterstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
    Sdk().LoadRewardedAd(RewardedAdUnitId);
}

void AdsManager::LoadAppOpen() {
    Sdk().LoadAppOpenAd(AppOpenAdUnitId);
}

// ---- banners --------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
    // The flag records that the game wants the banner, which is what lets it return after an
    // app-open advert.
    isSmartBannerShowing = true;
    ShowLogs("SHOW_MAX_Banner");
    Sdk().ShowBanner(BannerAdUnitId);
}

void AdsManager::HideBanner() {
    isSmartBannerShowing = false;
    ShowLogs("HIDE_MAX_Banner");
    Sdk().HideBanner(BannerAdUnitId);
}

// Hides the banner for the length of an app-open advert. Unlike HideBanner it keeps
// isSmartBannerShowing, without which the banner would not come back.
void AdsManager::HideBannerAppOpen() {
    ShowLogs("HIDE_MAX_Banner");
    Sdk().HideBanner(BannerAdUnitId);
}

void AdsManager::ShowMRecAdBanner() {
    // While remote adverts are off, neither the flag nor the SDK is touched, so the rectangle is
    // not restored later by mistake.
    if (!RemoteAdsOn()) return;
    isRectBannerShowing = true;
    Sdk().ShowMRec(MRecAdUnitId);
    ShowLogs("MREC Show Call");
}

void AdsManager::HideMRecAdBanner() {
    if (!RemoteAdsOn()) return;
    isRectBannerShowing = false;
    Sdk().HideMRec(MRecAdUnitId);
    ShowLogs("MREC Hide Call");
}

// Keeps isRectBannerShowing for the same reason as the banner's version, so that closing the
// app-open advert can restore the rectangle.
void AdsManager::HideMRecAdBannerAppOpen() {
    if (!RemoteAdsOn()) return;
    Sdk().HideMRec(MRecAdUnitId);
    ShowLogs("MREC Hide Call");
}

void AdsManager::MediationDebug() {
    Sdk().ShowMediationDebugger();
}

// ---- interstitial ---------------------------------------------------------------------------

void AdsManager::SendNoAdEvent(const char* online, const char* offline) {
    if (!firebasecall::Instance()) return;
    // The name depends on whether the device is online, which separates a lack of adverts from a
    // lack of connection in the reports.
    firebasecall::Event(eng::Reachability::Of(App()).online() ? online : offline);
}

// The main network comes first, then the fallback if its component still exists and has one ready.
// Only when both fail is the missing advert reported.
void AdsManager::ShowInterstitialWithLoadingInst() {
    if (Sdk().IsInterstitialReady(InterstitialAdUnitId)) {
        StartCoroutine(ShowMaxInterstitial());
    } else if (AdMob_Orv* fb = adMob.Get(); fb && fb->IsInterstitialAvailable()) {
        StartCoroutine(ShowFallbackInterstitial());
    } else {
        SendNoAdEvent("No_Interstitial_Available_Internet",
                      "No_Interstitial_Available_No_Internet");
        GameAnalytics::NewAdEvent(GAAdAction::FailedShow, GAAdType::Interstitial, "Admob",
                                  "Interstitial_Failed");
    }
}

// Shows the loading panel, waits, shows the advert, waits again and hides the panel. The waits use
// real time, so they end even while game time is stopped. The panel is looked up again after
// waiting because it may have been destroyed meanwhile.
eng::Routine AdsManager::ShowMaxInterstitial() {
    if (eng::GameObject* p = AdLoadingInst.Get()) p->SetActive(true);
    co_await eng::WaitForRealSeconds{kLeadIn};
    // Raised before the advert opens, so that the resume after it finds the flag and does not put
    // an app-open advert on top.
    IsAdShowing() = true;
    Sdk().ShowInterstitial(InterstitialAdUnitId);
    firebasecall::Event("Max_Interstitial_Show");
    GameAnalytics::NewAdEvent(GAAdAction::Show, GAAdType::Interstitial, "Max", "Max_Interstitial");
    co_await eng::WaitForRealSeconds{kLeadOut};
    if (eng::GameObject* p = AdLoadingInst.Get()) p->SetActive(false);
}

eng::Routine AdsManager::ShowFallbackInterstitial() {
    if (eng::GameObject* p = AdLoadingInst.Get()) p->SetActive(true);
    co_await eng::WaitForRealSeconds{kLeadIn};
    // The fallback is fetched again after the wait, since its component may have gone. Passing
    // false means this showing earns no reward.
    if (AdMob_Orv* fb = adMob.Get()) fb->ShowInterstitialAd(false);
    IsAdShowing() = true;
    co_await eng::WaitForRealSeconds{kLeadOut};
    if (eng::GameObject* p = AdLoadingInst.Get()) p->SetActive(false);
}

void AdsManager::OnInterstitialHidden() {
    // RewardedGiven marks an interstitial that stood in for a rewarded video. Such an advert has
    // no reward event, so its closing triggers the payment. An ordinary interstitial goes straight
    // on to the reload.
    if (RewardedGiven) {
        RewardedGiven = false;
        PayReward(false);
    }
    ShowLogs("Interstitial dismissed");
    LoadInterstitial();
}

// ---- rewarded -------------------------------------------------------------------------------

void AdsManager::ShowRewardedAd() {
    if (!isShowAd) return;  // a second request inside the guard time
    // Closed before any advert is shown, so a double tap cannot start two. The routine at the end
    // reopens it whichever branch ran.
    isShowAd = false;
    AdMob_Orv* fb = adMob.Get();
    // Sources are tried in a fixed order: main rewarded video, main interstitial, fallback
    // rewarded video, fallback interstitial. The first one ready is used.
    if (Sdk().IsRewardedAdReady(RewardedAdUnitId)) {
        IsAdShowing() = true;
        // The debt is recorded before the show call, so that a reward reported during the call is
        // not turned down.
        rewardOwed_ = true;
        Sdk().ShowRewardedAd(RewardedAdUnitId);
        if (firebasecall::Instance()) firebasecall::Event("Max_Rewarded_Show");
        GameAnalytics::NewAdEvent(GAAdAction::Show, GAAdType::RewardedVideo, "Max", "Max_Rewarded");
    } else if (Sdk().IsInterstitialReady(InterstitialAdUnitId)) {
        IsAdShowing() = true;
        RewardedGiven = true;
        rewardOwed_ = true;
        Sdk().ShowInterstitial(InterstitialAdUnitId);
        GameAnalytics::NewAdEvent(GAAdAction::Show, GAAdType::RewardedVideo, "Max",
                                  "Max_Rewarded_Interstitial");
        firebasecall::Event("Rewarded_Max_Interstitial_Show");
    } else if (fb && fb->IsRewardVideoAvailable()) {
        // The fallback pays through its own Update, so rewardOwed_ is not set for it here.
        fb->ShowRewardAd();
    } else if (fb && fb->IsInterstitialAvailable()) {
        fb->ShowInterstitialAd(true);
    } else {
        SendNoAdEvent("No_Rewarded_Available_Internet", "No_Rewarded_Available_No_Internet");
        GameAnalytics::NewAdEvent(GAAdAction::FailedShow, GAAdType::RewardedVideo, "Admob",
                                  "Rewarded_Failed");
        eng::Toast::ShowToast("No AD Available, Check Your Internet.");
    }
    // Also runs when no advert was available; otherwise one failed request would block rewarded
    // adverts for good.
    StartCoroutine(ReopenRewardedGate());
}

eng::Routine AdsManager::ReopenRewardedGate() {
    // Real time is used so that the gate reopens even while the game is paused by a zero time
    // scale.
    co_await eng::WaitForRealSeconds{kRewardedGate};
    isShowAd = true;
}

void AdsManager::PayReward(bool fromRewardCallback) {
    // A report counts only while a showing is owed one. If the network reports twice, the first
    // call pays and clears the debt, and the second ends here with a warning.
    if (!rewardOwed_) {
        spdlog::warn("RB >> reward report without an advert that owes one ignored (type {})",
                     Data_Vesk::AdType());
        return;
    }
    // Cleared before the handler runs, so a handler that fails cannot be paid twice, and a new
    // debt recorded from within the handler is not wiped out afterwards.
    rewardOwed_ = false;
    // Standard exceptions from the game's reward code stop here and are reported, so they do not
    // escape into the SDK callback that led here. The reward is not tried again.
    try {
        Data_Vesk::RewardedAdWatched();
    } catch (const std::exception& e) {
        GameAnalytics::NewErrorEvent(GAErrorSeverity::Warning,
                                     gameObject().name() + "-" +
                                         std::to_string(Data_Vesk::AdType()) +
                                         "_Error Occured On During Given AD Type");
        spdlog::warn("RB >> reward handler failed: {}", e.what());
    }
    (void)fromRewardCallback;
}

// ---- app-open and pause ---------------------------------------------------------------------

void AdsManager::ShowAdIfReady() {
    ShowLogs("ShowCallReceived");
    if (Sdk().IsAppOpenAdReady(AppOpenAdUnitId)) {
        ShowLogs("ShowCallReceived Ready");
        // Banners are hidden before the app-open advert appears, and its hidden event restores
        // them. The variants used here keep the flags which that step reads.
        if (isSmartBannerShowing) HideBannerAppOpen();
        if (isRectBannerShowing) HideMRecAdBannerAppOpen();
        Sdk().ShowAppOpenAd(AppOpenAdUnitId);
    } else {
        ShowLogs("ShowCallReceived Not Ready");
        // Nothing is shown later on its own account; the advert loaded now is for the next call,
        // normally the next resume.
        LoadAppOpen();
    }
}

void AdsManager::OnApplicationPause(bool paused) {
    ShowLogs(std::string("paused:") + (paused ? "True" : "False"));
    // Going to the background needs no action; only the return can show an advert.
    if (paused) return;
    // One resume is used up per flag. After an interstitial, the first return clears the flag and
    // shows nothing; the next return, with no advert in between, tries an app-open advert.
    if (IsAdShowing()) {
        IsAdShowing() = false;
        return;
    }
    ShowLogs("AppOpenAd show on pause:");
    ShowAdIfReady();
}

// ---- revenue --------------------------------------------------------------------------------

void AdsManager::OnAdRevenuePaid(const std::string& unit, const eng::AdInfo& info) {
    // Each paid impression is recorded twice, here for analytics and below for attribution.
    // std::to_string keeps six decimals, so a revenue of 0.0123456789 is recorded as "0.012346".
    eng::AnalyticsRecorder::Current().Design("ad_impression",
                                             {{"ad_platform", "AppLovin"},
                                              {"ad_source", info.networkName},
                                              {"ad_unit_name", info.adUnitIdentifier},
                                              {"ad_format", info.adFormat},
                                              {"value", std::to_string(info.revenue)},
                                              {"currency", "USD"}});
    // Attribution gets the original AdInfo with its unrounded revenue. The report is skipped when
    // no such component exists.
    if (AdjustCustomEvent* a = AdjustCustomEvent::Instance()) a->SendMaxRevEvent(unit, info);
}
