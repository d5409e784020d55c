#pragma once
// Stand-in for the second mobile-advertising SDK: request configuration, interstitial and
// rewarded adverts loaded per unit (the advert comes back as an object, or an error with a
// message), can-show, show (rewarded: with an earned-reward callback), destroy, and each
// advert's events (opened, closed, failed to show, impression, click, paid in micros).
// Its reports start on the simulator's thread; they are raised on the main thread only when
// RaiseAdEventsOnMainThread(true) was called, otherwise on that thread, as the real SDK does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/sdk/SdkEvent.h"

namespace eng {

class MainThreadQueue;
class FallbackAdSdk;

/// One loaded full-screen advert of the second network.
class FallbackAd : public std::enable_shared_from_this<FallbackAd> {
  public:
    SdkEvent<> opened, closed, impressionRecorded, clicked;
    SdkEvent<const std::string&> failedToShow;
    SdkEvent<long long> paid;  ///< advert value in micros of USD

    bool CanShowAd() const { return !destroyed_ && !shown_; }
    /// Shows the advert; for rewarded adverts `earned` runs when the viewer earned it.
    void Show(std::function<void()> earned = {});
    void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }
    const std::string& network() const { return fill_.network; }

  private:
    friend class FallbackAdSdk;
    void OnReport(AdReport r, const std::function<void()>& earned);
    FallbackAdSdk* sdk_ = nullptr;
    AdFormat format_ = AdFormat::Interstitial;
    AdFill fill_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class FallbackAdSdk final : public EngineModule {
  public:
    using LoadDone = std::function<void(std::shared_ptr<FallbackAd>, const std::string& error)>;

    static FallbackAdSdk& Of(Application& app);
    FallbackAdSdk();

    void SetiOSAppPauseOnBackground(bool on) { pauseOnBackground = on; }
    /// Child-directed tag (-1 unspecified) and test device ids of every later request.
    void SetRequestConfiguration(int childDirectedTag, std::vector<std::string> testDeviceIds);
    void RaiseAdEventsOnMainThread(bool on) { onMainThread_ = on; }
    /// Runs `fn` on the main thread at the next frame.
    void RunOnNextUpdate(std::function<void()> fn);

    /// Loads an interstitial or rewarded advert; `done` gets the advert or an error message.
    void LoadInterstitial(const std::string& unit, LoadDone done) {
        Load(AdFormat::Interstitial, unit, std::move(done));
    }
    void LoadRewarded(const std::string& unit, LoadDone done) {
        Load(AdFormat::Rewarded, unit, std::move(done));
    }

    bool pauseOnBackground = false;
    int childDirectedTag = -1;
    std::vector<std::string> testDeviceIds;
    int loadsStarted = 0;

  private:
    friend class FallbackAd;
    void Load(AdFormat f, const std::string& unit, LoadDone done);
    /// Raises `fn` where the SDK's events go (main thread or the simulator's thread).
    void Deliver(std::function<void()> fn);

    bool onMainThread_ = false;
    MainThreadQueue* queue_ = nullptr;
};

}  // namespace eng
