#pragma once
// The local advert simulator behind the SDK stand-ins. It answers fill requests after a
// configured latency (per network and format: fill rate, latency, error code, eCPM), and
// presents filled adverts: a full-screen panel with a countdown, the network's name and a
// close button, or a strip for banners and MRECs. It can misbehave as real networks do
// (duplicate or late reward reports, no reward, an advert that closes itself early, the
// app sent to the background mid-advert, a load that never answers).
//
// Threading: every report reaches its listener on the simulator's own worker thread, as a
// real SDK's callbacks arrive on its threads. The worker runs the reports that fell due at
// the frame's EarlyUpdate and the frame waits for it, so runs stay reproducible; listeners
// hand the reports to the main thread through MainThreadQueue.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace eng {

class Application;
class GameObject;

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };
/// "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN" (the impression data's format names).
const char* AdFormatName(AdFormat f);

enum class AdMisbehaviour {
    None,
    DuplicateReward,     ///< the reward is reported twice
    RewardAfterClose,    ///< the reward comes after the advert was hidden
    NoReward,            ///< a rewarded video watched to the end reports no reward
    CloseWithoutReward,  ///< the advert closes itself half-way, without a reward
    BackgroundMidAd,     ///< half-way the app is resumed and paused again (home and back)
    NeverAnswers,        ///< a load request never gets an answer
};
/// The settings name of a mode ("none", "duplicate_reward" ...); false for an unknown name.
bool ParseMisbehaviour(const std::string& name, AdMisbehaviour& out);

struct AdFormatSim {
    double fillRate = 1;
    int latencyMs = 400;
    int errorCode = 204;  ///< reported when the network does not fill
    double ecpm = 2.0;    ///< revenue per thousand impressions, USD
    AdMisbehaviour misbehaviour = AdMisbehaviour::None;
};

struct AdNetworkSim {
    std::string name;
    std::map<AdFormat, AdFormatSim> formats;  ///< a format not listed never fills
};

struct AdSimSettings {
    bool enabled = true;                  ///< false: every request fails at once (adverts off)
    std::vector<AdNetworkSim> mediation;  ///< the mediation waterfall, in order
    AdNetworkSim fallback;                ///< the second network
    double interstitialSeconds = 5;
    double rewardedSeconds = 15;
    double appOpenSeconds = 3;
    /// What the simulated viewer does: "watch" closes when the countdown ends, "close_early"
    /// closes rewarded videos half-way, "manual" waits for a click on the close button.
    /// Empty: the game picks ("watch" headless, "manual" in a window).
    std::string viewer;

    /// Three networks of each side with full fill, as shipped.
    static AdSimSettings Defaults();
};

struct AdFill {
    bool filled = false;
    std::string network;
    double ecpm = 0;
    int errorCode = 0;
    AdMisbehaviour misbehaviour = AdMisbehaviour::None;
};

/// What a presented advert reports, in order.
enum class AdReport { Displayed, Revenue, Reward, Hidden };

class AdSimulator final : public EngineModule {
  public:
    static AdSimulator& Of(Application& app);
    AdSimulator();
    ~AdSimulator() override;

    void Configure(AdSimSettings settings, uint64_t seed);
    const AdSimSettings& settings() const { return settings_; }

    /// Asks the mediation waterfall (`fallback` false) or the second network for an advert;
    /// `done` runs on the worker thread after the network's latency, or never.
    void RequestFill(AdFormat format, bool fallback, std::function<void(const AdFill&)> done);
    /// Puts a filled full-screen advert on screen; `report` runs on the worker thread for
    /// each AdReport. Returns false when another full-screen advert is already showing.
    bool Present(AdFormat format, const AdFill& fill, std::function<void(AdReport)> report);
    /// Shows or hides the strip of a banner or MREC (bottom-left for MRECs, top for banners).
    void SetStrip(AdFormat format, const std::string& network, bool visible);

    bool presenting() const { return presenting_; }
    /// The worker's thread id (tests check that reports never start on the main thread).
    std::thread::id workerThread() const { return worker_.get_id(); }

    /// Closes the advert on screen as its close button does.
    void CloseAdvert();

    void EarlyUpdate() override;

  private:
    friend class AdScreen;
    struct Due {
        double at;  // real time since start
        std::function<void()> fn;
    };
    void Schedule(double delaySeconds, std::function<void()> fn);
    void RunOnWorker(std::vector<std::function<void()>> batch);
    void WorkerLoop();
    void OnCountdownEnded();
    void FinishPresentation(bool watched);
    void MidAdvert();
    double Now() const;
    GameObject* ScreenObject();

    AdSimSettings settings_;
    std::mt19937_64 rng_;
    std::vector<Due> due_;

    // The presentation on screen.
    bool presenting_ = false;
    AdFormat format_ = AdFormat::Interstitial;
    AdFill fill_;
    std::function<void(AdReport)> report_;
    bool midDone_ = false;
    float timeScaleBefore_ = 1;

    Ref<GameObject> screen_;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::vector<std::function<void()>> work_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace eng
