#pragma once
// Stand-in for the advertising mediation SDK: an SDK key and initialisation, banner and
// MREC views, interstitial, rewarded and app-open adverts (load, ready, show), revenue
// reports and the mediation debugger, on the advert simulator. Like the real SDK's
// platform layer, it receives the simulator's reports on a background thread and raises
// its callback groups on the main thread (through MainThreadQueue).
#include <map>
#include <string>

#include "platform/core/EngineModule.h"
#include "platform/core/MathTypes.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/SdkEvent.h"

namespace eng {

class MainThreadQueue;

/// Impression data of a revenue or load report.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string adFormat;  ///< AdFormatName of the advert
    double revenue = 0;    ///< USD, for this impression
};

struct AdCallbacks {
    SdkEvent<const std::string&, const AdInfo&> loaded;
    SdkEvent<const std::string&, int> loadFailed;  ///< unit, error code
    SdkEvent<const std::string&, int> displayFailed;
    SdkEvent<const std::string&, const AdInfo&> displayed;
    SdkEvent<const std::string&, const AdInfo&> clicked;
    SdkEvent<const std::string&, const AdInfo&> hidden;
    SdkEvent<const std::string&, const AdInfo&> rewardReceived;
    SdkEvent<const std::string&, const AdInfo&> revenuePaid;
};

enum class BannerPosition { TopCenter, BottomCenter, BottomLeft };

class MediationSdk final : public EngineModule {
  public:
    static MediationSdk& Of(Application& app);
    MediationSdk();

    /// Error code of a load for an ad unit that was never filled in (placeholder or empty).
    static constexpr int kInvalidAdUnit = -5603;
    /// Error code of a show without a loaded advert.
    static constexpr int kNotReady = -24;

    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    /// Raises `initialized` on the main thread shortly after (an empty key fails quietly:
    /// the callback still comes, as the real SDK's does, and every load then fails).
    void InitializeSdk();
    SdkEvent<> initialized;

    // Banner and MREC views: one per unit, loaded on creation.
    void CreateBanner(const std::string& unit, BannerPosition pos);
    void CreateMRec(const std::string& unit, BannerPosition pos);
    void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value);
    void SetBannerBackgroundColor(const std::string& unit, Color c);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void ShowMRec(const std::string& unit);
    void HideMRec(const std::string& unit);
    bool IsBannerVisible(const std::string& unit) const;
    bool IsMRecVisible(const std::string& unit) const;

    void LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) const {
        return Ready(AdFormat::Interstitial, unit);
    }
    void ShowInterstitial(const std::string& unit) { Show(AdFormat::Interstitial, unit); }
    void LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) const {
        return Ready(AdFormat::Rewarded, unit);
    }
    void ShowRewardedAd(const std::string& unit) { Show(AdFormat::Rewarded, unit); }
    void LoadAppOpenAd(const std::string& unit) { Load(AdFormat::AppOpen, unit); }
    bool IsAppOpenAdReady(const std::string& unit) const { return Ready(AdFormat::AppOpen, unit); }
    void ShowAppOpenAd(const std::string& unit) { Show(AdFormat::AppOpen, unit); }

    /// Opens the debugger screen (here: logs the state of every unit).
    void ShowMediationDebugger();
    int debuggerShown = 0;

    AdCallbacks banner, mrec, interstitial, rewarded, appOpen;

  private:
    enum class State { Empty, Loading, Ready, Showing };
    struct Unit {
        AdFormat format = AdFormat::Interstitial;
        State state = State::Empty;
        AdFill fill;
        bool visible = false;  // banners and MRECs
        int loads = 0;
    };
    AdCallbacks& Group(AdFormat f);
    void Load(AdFormat f, const std::string& unit);
    bool Ready(AdFormat f, const std::string& unit) const;
    void Show(AdFormat f, const std::string& unit);
    void CreateView(AdFormat f, const std::string& unit);
    void SetVisible(AdFormat f, const std::string& unit, bool visible);
    void OnFill(AdFormat f, const std::string& unit, const AdFill& fill);
    void OnReport(AdFormat f, const std::string& unit, const AdFill& fill, AdReport r);
    AdInfo Info(const std::string& unit, const AdFill& fill, AdFormat f) const;

    std::string sdkKey_;
    bool initialized_ = false;
    MainThreadQueue* queue_ = nullptr;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
};

/// True for an ad unit id that was never filled in.
bool IsPlaceholderAdUnit(const std::string& unit);

}  // namespace eng
