/*
 * Simulates an advert SDK: decides fills by a seeded random draw, presents full-screen adverts
 * with the game paused, and reports what happened through callbacks. Callbacks are not called on
 * the spot: Schedule queues them in due_ with a due time, and EarlyUpdate passes those that have
 * fallen due to the worker thread, waits for the batch and then drains the MainThreadQueue. A
 * presentation runs from Present to FinishPresentation, which is reached from the countdown's end,
 * a close request or the mid-advert step.
 */
#include "platform/sdk/AdSimulator.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/AdScreen.h"
#include "platform/sdk/MainThreadQueue.h"

namespace eng {

namespace {

struct MisbehaviourName {
    const char* name;
    AdMisbehaviour mode;
};
constexpr MisbehaviourName kMisbehaviours[] = {
    {"none", AdMisbehaviour::None},
    {"duplicate_reward", AdMisbehaviour::DuplicateReward},
    {"reward_after_close", AdMisbehaviour::RewardAfterClose},
    {"no_reward", AdMisbehaviour::NoReward},
    {"close_without_reward", AdMisbehaviour::CloseWithoutReward},
    {"background_mid_ad", AdMisbehaviour::BackgroundMidAd},
    {"never_answers", AdMisbehaviour::NeverAnswers},
};

bool FullScreen(AdFormat f) {
    return f == AdFormat::Interstitial || f == AdFormat::Rewarded || f == AdFormat::AppOpen;
}

}  // namespace

const char* AdFormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// `out` keeps its value when the name is unknown.
bool ParseMisbehaviour(const std::string& name, AdMisbehaviour& out) {
    for (const MisbehaviourName& m : kMisbehaviours)
        if (name == m.name) {
            out = m.mode;
            return true;
        }
    return false;
}

// Only name and eCPM are set per network; the rest keeps AdFormatSim's defaults, so with a fill
// rate of 1 the first mediation network answers every mediation request.
AdSimSettings AdSimSettings::Defaults() {
    auto network = [](std::string name, double ecpm) {
        AdNetworkSim n;
        n.name = std::move(name);
        for (AdFormat f : {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial,
                           AdFormat::Rewarded, AdFormat::AppOpen})
            n.formats[f].ecpm = ecpm;
        return n;
    };
    AdSimSettings s;
    s.mediation = {network("Simulated Alpha Ads", 6.5), network("Simulated Beta Media", 3.2)};
    s.fallback = network("Simulated Fallback Network", 1.8);
    return s;
}

AdSimulator& AdSimulator::Of(Application& app) {
    return app.Module<AdSimulator>();
}

AdSimulator::AdSimulator() : settings_(AdSimSettings::Defaults()), rng_(1) {
    // worker_ is declared last, so the mutex, condition variables and flags the loop uses exist
    // before the thread starts.
    worker_ = std::thread([this] { WorkerLoop(); });
}

AdSimulator::~AdSimulator() {
    {
        // Set under the lock so that the worker can't miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void AdSimulator::Configure(AdSimSettings settings, uint64_t seed) {
    settings_ = std::move(settings);
    rng_.seed(seed);
}

double AdSimulator::Now() const {
    return Application::Current().time().realtimeSinceStartup;
}

void AdSimulator::Schedule(double delaySeconds, std::function<void()> fn) {
    due_.push_back({Now() + std::max(0.0, delaySeconds), std::move(fn)});
}

// The outcome is settled here and only its delivery is delayed. Networks are asked in order until
// one fills, and their latencies add up: a first network that declines after 400 ms and a second
// that fills after 400 ms give an answer after 0.8 s.
void AdSimulator::RequestFill(AdFormat format, bool fallback,
                              std::function<void(const AdFill&)> done) {
    AdFill fill;
    double latency = 0;
    if (!settings_.enabled) {
        fill.errorCode = -1;  // adverts switched off: no network is asked
    } else {
        std::vector<const AdNetworkSim*> order;
        if (fallback)
            order.push_back(&settings_.fallback);
        else
            for (const AdNetworkSim& n : settings_.mediation) order.push_back(&n);
        // Stands when no network lists the format; otherwise the last network to decline supplies
        // the code.
        fill.errorCode = 204;
        for (const AdNetworkSim* n : order) {
            auto it = n->formats.find(format);
            if (it == n->formats.end()) continue;
            const AdFormatSim& f = it->second;
            latency += f.latencyMs / 1000.0;
            if (f.misbehaviour == AdMisbehaviour::NeverAnswers) return;  // the load hangs
            // The draw lies in [0, 1), so a rate of 1 always fills and a rate of 0 never does.
            if (std::uniform_real_distribution<double>(0, 1)(rng_) < f.fillRate) {
                fill = {true, n->name, f.ecpm, 0, f.misbehaviour};
                break;
            }
            fill.errorCode = f.errorCode;
        }
    }
    Schedule(latency, [done = std::move(done), fill] { done(fill); });
}

GameObject* AdSimulator::ScreenObject() {
    if (!screen_.Get())
        if (AdScreen* s = AdScreen::Create()) screen_ = &s->gameObject();
    return screen_.Get();
}

bool AdSimulator::Present(AdFormat format, const AdFill& fill,
                          std::function<void(AdReport)> report) {
    if (presenting_ || !fill.filled || !FullScreen(format)) return false;
    GameObject* go = ScreenObject();
    if (!go) return false;
    presenting_ = true;
    midDone_ = false;
    format_ = format;
    fill_ = fill;
    report_ = std::move(report);
    bool rewarded = format == AdFormat::Rewarded;
    double seconds = rewarded                           ? settings_.rewardedSeconds
                     : format == AdFormat::Interstitial ? settings_.interstitialSeconds
                                                        : settings_.appOpenSeconds;
    go->GetComponent<AdScreen>()->Open(fill.network, seconds, rewarded, rewarded);
    spdlog::info("advert simulator: {} from {} on screen for {} s", AdFormatName(format),
                 fill.network, seconds);
    // A full-screen advert covers the game, which the platform reports as a pause; as on a
    // phone, the game's clock stands still behind it.
    Application& app = Application::Current();
    // Saved before the zero goes in, for FinishPresentation to restore.
    timeScaleBefore_ = app.time().timeScale;
    app.time().timeScale = 0;
    app.SetPaused(true);
    // The callback takes its own copy, as FinishPresentation moves report_ away and may do so
    // before the worker runs this.
    auto r = report_;
    Schedule(0, [r] {
        r(AdReport::Displayed);
        r(AdReport::Revenue);
    });
    return true;
}

void AdSimulator::SetStrip(AdFormat format, const std::string& network, bool visible) {
    if (FullScreen(format)) return;
    GameObject* go = ScreenObject();
    if (go) go->GetComponent<AdScreen>()->SetStrip(format == AdFormat::MRec, network, visible);
}

// Runs once per presentation: midDone_ is set first and keeps EarlyUpdate from calling again.
void AdSimulator::MidAdvert() {
    midDone_ = true;
    switch (fill_.misbehaviour) {
        case AdMisbehaviour::CloseWithoutReward:
            FinishPresentation(false);
            break;
        case AdMisbehaviour::BackgroundMidAd:
            Application::Current().SetPaused(false);
            Application::Current().SetPaused(true);
            break;
        default:
            if (settings_.viewer == "close_early" && format_ == AdFormat::Rewarded)
                FinishPresentation(false);
            break;
    }
}

void AdSimulator::OnCountdownEnded() {
    if (presenting_ && settings_.viewer != "manual") FinishPresentation(true);
}

void AdSimulator::CloseAdvert() {
    if (!presenting_) return;
    GameObject* go = screen_.Get();
    // Read before finishing, since Remaining is 0 once the screen is closed and an early close
    // would then count as watched.
    bool watched = go && go->GetComponent<AdScreen>()->Remaining() <= 0;
    FinishPresentation(watched);
}

void AdSimulator::FinishPresentation(bool watched) {
    if (!presenting_) return;
    // Cleared first, so a second close request finds nothing to finish.
    presenting_ = false;
    if (GameObject* go = screen_.Get()) go->GetComponent<AdScreen>()->Close();
    Application& app = Application::Current();
    // This advert's reports are taken before the game hears of the resume: it may put the
    // next advert on screen from there, which replaces the presentation's state.
    auto r = std::move(report_);
    bool pays = watched && format_ == AdFormat::Rewarded;
    // Everything but a rewarded video watched to the end becomes NoReward, so an interstitial or
    // an early close reports Hidden alone.
    AdMisbehaviour mode = pays ? fill_.misbehaviour : AdMisbehaviour::NoReward;
    // Give the clock back unless the game set its own time scale meanwhile.
    if (app.time().timeScale == 0) app.time().timeScale = timeScaleBefore_;
    app.SetPaused(false);
    switch (mode) {
        case AdMisbehaviour::DuplicateReward:
            Schedule(0, [r] {
                r(AdReport::Reward);
                r(AdReport::Reward);
                r(AdReport::Hidden);
            });
            break;
        case AdMisbehaviour::RewardAfterClose:
            // If both fall due in one pass, Hidden still goes first, as due_ keeps the order of
            // scheduling.
            Schedule(0, [r] { r(AdReport::Hidden); });
            Schedule(0.5, [r] { r(AdReport::Reward); });
            break;
        case AdMisbehaviour::NoReward:
            Schedule(0, [r] { r(AdReport::Hidden); });
            break;
        default:
            Schedule(0, [r] {
                r(AdReport::Reward);
                r(AdReport::Hidden);
            });
            break;
    }
}

void AdSimulator::EarlyUpdate() {
    if (presenting_ && !midDone_) {
        GameObject* go = screen_.Get();
        AdScreen* s = go ? go->GetComponent<AdScreen>() : nullptr;
        double total = format_ == AdFormat::Rewarded ? settings_.rewardedSeconds
                                                     : settings_.interstitialSeconds;
        // A 15 s rewarded video reaches MidAdvert on the first pass with 7.5 s or less left.
        if (s && s->Remaining() <= total / 2) MidAdvert();
    }
    double now = Now();
    std::vector<std::function<void()>> ready;
    std::vector<Due> later;
    for (Due& d : due_) {
        if (d.at <= now)
            ready.push_back(std::move(d.fn));
        else
            later.push_back(std::move(d));
    }
    // Replaced before the batch runs, so an entry that a callback schedules lands in the new list
    // and waits for a later pass.
    due_ = std::move(later);
    if (!ready.empty()) RunOnWorker(std::move(ready));
    // Reports the worker raised have been posted; hand them to the game now.
    MainThreadQueue::Of(Application::Current()).Drain();
}

// Hands the batch over and blocks until the worker has run it. A callback must not wait for the
// main thread, as neither would then move on.
void AdSimulator::RunOnWorker(std::vector<std::function<void()>> batch) {
    std::unique_lock lock(mutex_);
    work_ = std::move(batch);
    busy_ = true;
    wake_.notify_one();
    idle_.wait(lock, [this] { return !busy_; });
}

void AdSimulator::WorkerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || busy_; });
        // Stopping wins over pending work, and entries still in due_ are dropped without being
        // run.
        if (stopping_) return;
        auto batch = std::move(work_);
        work_.clear();
        // Callbacks run without the lock held; it is taken again before busy_ changes, as
        // RunOnWorker tests busy_ under it.
        lock.unlock();
        for (auto& fn : batch) fn();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace eng
