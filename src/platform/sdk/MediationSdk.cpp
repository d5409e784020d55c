/*
 * Keeps a small state machine per pair of format and ad unit: Empty, Loading, Ready and, for
 * full-screen adverts, Showing. A load asks the simulator for a fill, and a show hands that stored
 * fill back to it. The simulator's answers are posted to the main thread queue and come back
 * through OnFill and OnReport, which update the unit and then raise the format's callback group.
 * Banners and MRECs use the same load path but stay Ready while on screen, with a separate visible
 * flag. The unit map has no lock, so loads, shows and queries belong on the main thread.
 */
#include "platform/sdk/MediationSdk.h"

#include <spdlog/spdlog.h>

#include "platform/core/Application.h"
#include "platform/sdk/MainThreadQueue.h"

namespace eng {

bool IsPlaceholderAdUnit(const std::string& unit) {
    // Searching backwards from position 0 can match only at the start: "ENTER_BANNER" counts as a
    // placeholder, "MY_ENTER_ID" does not.
    return unit.empty() || unit.rfind("ENTER_", 0) == 0;
}

MediationSdk& MediationSdk::Of(Application& app) {
    return app.Module<MediationSdk>();
}

// The queue is looked up through the current application, so one must be current when this module
// is built.
MediationSdk::MediationSdk() : queue_(&MainThreadQueue::Of(Application::Current())) {}

void MediationSdk::InitializeSdk() {
    // Never log the key itself: it is a secret of the build.
    spdlog::info("mediation: initialising (key {})", sdkKey_.empty() ? "missing" : "set");
    // Posting delays the event until a drain, so a subscriber added right after this call still
    // receives it.
    queue_->Post([this] {
        initialized_ = true;
        initialized.Raise();
    });
}

AdCallbacks& MediationSdk::Group(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::MRec:
            return mrec;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
        case AdFormat::AppOpen:
            return appOpen;
    }
    // Reached only by a value outside the enumerators; a reference has to be returned in any case.
    return interstitial;
}

AdInfo MediationSdk::Info(const std::string& unit, const AdFill& fill, AdFormat f) const {
    // The eCPM is a price per thousand impressions, so 2.5 becomes 0.0025 for this one.
    return {unit, fill.network, AdFormatName(f), fill.ecpm / 1000.0};
}

void MediationSdk::Load(AdFormat f, const std::string& unit) {
    // The first use of a key creates an Empty unit. The format is part of the key, so the same id
    // under two formats has two independent states.
    Unit& u = units_[{f, unit}];
    u.format = f;
    if (u.state != State::Empty) return;  // one load or advert per unit at a time
    ++u.loads;
    if (IsPlaceholderAdUnit(unit) || sdkKey_.empty()) {
        queue_->Post([this, f, unit] {
            // Emptied before the event, so a loadFailed subscriber can call Load() again at once.
            // The retry's own failure is posted to the next drain instead of recursing here.
            units_[{f, unit}].state = State::Empty;
            Group(f).loadFailed.Raise(unit, kInvalidAdUnit);
        });
        // The unit counts as loading until the posted failure runs, so repeated loads before then
        // are dropped and yield a single loadFailed.
        u.state = State::Loading;
        return;
    }
    u.state = State::Loading;
    MainThreadQueue* q = queue_;
    AdSimulator::Of(Application::Current())
        .RequestFill(f, false, [this, q, f, unit](const AdFill& fill) {
            // Simulator thread: only hand over.
            q->Post([this, f, unit, fill] { OnFill(f, unit, fill); });
        });
}

void MediationSdk::OnFill(AdFormat f, const std::string& unit, const AdFill& fill) {
    Unit& u = units_[{f, unit}];
    if (!fill.filled) {
        u.state = State::Empty;
        Group(f).loadFailed.Raise(unit, fill.errorCode);
        return;
    }
    // State and fill are stored before loaded is raised, so a subscriber may query or show the
    // unit from inside the callback.
    u.state = State::Ready;
    u.fill = fill;
    Group(f).loaded.Raise(unit, Info(unit, fill, f));
    // ShowBanner() or ShowMRec() may have been called while the load was running. Applying the
    // stored flag again turns the strip on now that there is an advert for it.
    if (f == AdFormat::Banner || f == AdFormat::MRec) SetVisible(f, unit, u.visible);
}

bool MediationSdk::Ready(AdFormat f, const std::string& unit) const {
    // A lookup with find() leaves the map unchanged, so asking about an unknown unit does not
    // create it.
    auto it = units_.find({f, unit});
    return it != units_.end() && it->second.state == State::Ready;
}

void MediationSdk::Show(AdFormat f, const std::string& unit) {
    auto it = units_.find({f, unit});
    if (it == units_.end() || it->second.state != State::Ready) {
        queue_->Post([this, f, unit] { Group(f).displayFailed.Raise(unit, kNotReady); });
        return;
    }
    Unit& u = it->second;
    // The reports carry their own copy of the fill, so a late one still describes this advert
    // after the unit has been loaded again.
    AdFill fill = u.fill;
    MainThreadQueue* q = queue_;
    bool shown = AdSimulator::Of(Application::Current())
                     .Present(f, fill, [this, q, f, unit, fill](AdReport r) {
                         q->Post([this, f, unit, fill, r] { OnReport(f, unit, fill, r); });
                     });
    if (!shown) {
        queue_->Post([this, f, unit] { Group(f).displayFailed.Raise(unit, kNotReady); });
        return;
    }
    // Set only once the simulator has accepted the advert; a refused one leaves the unit Ready for
    // another attempt.
    u.state = State::Showing;
}

void MediationSdk::OnReport(AdFormat f, const std::string& unit, const AdFill& fill, AdReport r) {
    AdInfo info = Info(unit, fill, f);
    AdCallbacks& g = Group(f);
    switch (r) {
        case AdReport::Displayed:
            g.displayed.Raise(unit, info);
            break;
        case AdReport::Revenue:
            g.revenuePaid.Raise(unit, info);
            break;
        case AdReport::Reward:
            g.rewardReceived.Raise(unit, info);
            break;
        case AdReport::Hidden: {
            Unit& u = units_[{f, unit}];
            // Emptied before hidden is raised, so a subscriber can load the next advert from that
            // callback; Load() ignores a unit that is still Showing.
            if (u.state == State::Showing) u.state = State::Empty;
            g.hidden.Raise(unit, info);
            break;
        }
    }
}

void MediationSdk::CreateView(AdFormat f, const std::string& unit) {
    Load(f, unit);
}

void MediationSdk::CreateBanner(const std::string& unit, BannerPosition) {
    CreateView(AdFormat::Banner, unit);
}

void MediationSdk::CreateMRec(const std::string& unit, BannerPosition) {
    CreateView(AdFormat::MRec, unit);
}

void MediationSdk::SetBannerExtraParameter(const std::string&, const std::string&,
                                           const std::string&) {}

void MediationSdk::SetBannerBackgroundColor(const std::string&, Color) {}

void MediationSdk::SetVisible(AdFormat f, const std::string& unit, bool visible) {
    Unit& u = units_[{f, unit}];
    u.format = f;
    // Revenue is due on the change from off screen to on screen. Showing a visible banner twice
    // adds nothing, while hiding it and showing it again reports another impression.
    bool wasOnScreen = u.visible && u.state == State::Ready;
    u.visible = visible;
    bool onScreen = visible && u.state == State::Ready;
    AdSimulator::Of(Application::Current()).SetStrip(f, u.fill.network, onScreen);
    if (onScreen && !wasOnScreen) {
        // Built now and captured by value, so the report does not depend on what the unit holds
        // when the queue drains.
        AdInfo info = Info(unit, u.fill, f);
        queue_->Post([this, f, unit, info] { Group(f).revenuePaid.Raise(unit, info); });
    }
}

void MediationSdk::ShowBanner(const std::string& unit) {
    SetVisible(AdFormat::Banner, unit, true);
}
void MediationSdk::HideBanner(const std::string& unit) {
    SetVisible(AdFormat::Banner, unit, false);
}
void MediationSdk::ShowMRec(const std::string& unit) {
    SetVisible(AdFormat::MRec, unit, true);
}
void MediationSdk::HideMRec(const std::string& unit) {
    SetVisible(AdFormat::MRec, unit, false);
}

bool MediationSdk::IsBannerVisible(const std::string& unit) const {
    auto it = units_.find({AdFormat::Banner, unit});
    // The visible flag records only the caller's wish; without a Ready advert nothing is on
    // screen.
    return it != units_.end() && it->second.visible && it->second.state == State::Ready;
}

bool MediationSdk::IsMRecVisible(const std::string& unit) const {
    auto it = units_.find({AdFormat::MRec, unit});
    return it != units_.end() && it->second.visible && it->second.state == State::Ready;
}

void MediationSdk::ShowMediationDebugger() {
    ++debuggerShown;
    for (const auto& [key, u] : units_)
        spdlog::info("mediation debugger: {} unit {}: {}", AdFormatName(key.first),
                     key.second.size() > 6 ? key.second.substr(0, 6) + "..." : key.second,
                     u.state == State::Ready ? "ready" : "not ready");
}

}  // namespace eng
