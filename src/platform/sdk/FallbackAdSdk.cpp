/*
 * Loads and shows single adverts through the simulator and turns its reports into the events of
 * each advert. Load() asks for a fill and wraps it in a FallbackAd, whose Show() presents it and
 * feeds each report to OnReport(). Fill results and reports pass through Deliver(), which picks
 * the thread that callers are called on.
 */
#include "platform/sdk/FallbackAdSdk.h"

#include "platform/core/Application.h"
#include "platform/sdk/MainThreadQueue.h"

namespace eng {

FallbackAdSdk& FallbackAdSdk::Of(Application& app) {
    return app.Module<FallbackAdSdk>();
}

FallbackAdSdk::FallbackAdSdk() : queue_(&MainThreadQueue::Of(Application::Current())) {}

void FallbackAdSdk::SetRequestConfiguration(int tag, std::vector<std::string> ids) {
    childDirectedTag = tag;
    testDeviceIds = std::move(ids);
}

void FallbackAdSdk::RunOnNextUpdate(std::function<void()> fn) {
    queue_->Post(std::move(fn));
}

// The switch is read at each delivery, so changing it also affects adverts already loaded. When it
// is off, fn runs at once on the calling thread.
void FallbackAdSdk::Deliver(std::function<void()> fn) {
    if (onMainThread_)
        queue_->Post(std::move(fn));
    else
        fn();
}

void FallbackAdSdk::Load(AdFormat f, const std::string& unit, LoadDone done) {
    ++loadsStarted;
    if (unit.empty()) {
        // Goes to the main thread whatever the event switch says, and still counts as a started
        // load.
        queue_->Post([done] { done(nullptr, "Ad unit id is empty"); });
        return;
    }
    AdSimulator::Of(Application::Current())
        .RequestFill(f, true, [this, f, done](const AdFill& fill) {
            Deliver([this, f, done, fill] {
                if (!fill.filled) {
                    done(nullptr, "No fill (code " + std::to_string(fill.errorCode) + ")");
                    return;
                }
                auto ad = std::make_shared<FallbackAd>();
                ad->sdk_ = this;
                ad->format_ = f;
                ad->fill_ = fill;
                done(ad, "");
            });
        });
}

void FallbackAd::Show(std::function<void()> earned) {
    std::shared_ptr<FallbackAd> self = shared_from_this();
    if (!CanShowAd()) {
        sdk_->Deliver([self] { self->failedToShow.Raise("The ad is not ready to be shown"); });
        return;
    }
    // Set before presenting, so CanShowAd() is already false when the first report arrives; undone
    // below if the simulator refuses, so the advert can be tried again.
    shown_ = true;
    // The reports hold the advert: its owner may drop or replace it while it is on screen.
    bool ok =
        AdSimulator::Of(Application::Current()).Present(format_, fill_, [self, earned](AdReport r) {
            self->sdk_->Deliver([self, earned, r] { self->OnReport(r, earned); });
        });
    if (!ok) {
        shown_ = false;
        sdk_->Deliver([self] { self->failedToShow.Raise("Another advert is on screen"); });
    }
}

void FallbackAd::OnReport(AdReport r, const std::function<void()>& earned) {
    switch (r) {
        case AdReport::Displayed:
            opened.Raise();
            impressionRecorded.Raise();
            break;
        case AdReport::Revenue:
            // The rate is per thousand impressions: 6.5 USD is 0.0065 USD for one, which is 6500
            // micros.
            paid.Raise(static_cast<long long>(fill_.ecpm * 1000.0));  // micros per impression
            break;
        case AdReport::Reward:
            // Show() may be called without a reward callback; the report is then ignored.
            if (earned) earned();
            break;
        case AdReport::Hidden:
            closed.Raise();
            break;
    }
}

}  // namespace eng
