/*
 * Runs a reload cycle on the fallback advert SDK: a load delivers an advert, handlers are attached
 * to it, and its closing or its failure to show requests the next one. Callbacks that touch the
 * component go through a guard that drops them once it is gone. Rewards for shown adverts are not
 * paid where they arise; a flag is raised and Update pays it. A failed load is only logged, and
 * the next attempt comes when a show call finds nothing ready. Awake publishes the instance and
 * queues the first two requests.
 */
#include "ads/AdMob_Orv.h"

#include <spdlog/spdlog.h>

#include "ads/AdjustCustomEvent.h"
#include "ads/Data_Vesk.h"
#include "platform/core/Application.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Template.h"
#include "platform/sdk/FallbackAdSdk.h"

namespace {

// The SDK is looked up through the current application on every call, so no pointer to it is kept
// here.
eng::FallbackAdSdk& Sdk() {
    return eng::FallbackAdSdk::Of(eng::Application::Current());
}

// Handlers hold a checked handle: adverts and the SDK may outlive this component.
template <class F>
auto Guard(AdMob_Orv* m, F f) {
    // The handler gets the live component first, then the event's own arguments. They are passed
    // on as lvalues, so a handler that takes a shared_ptr by value holds its own share.
    return [self = eng::Ref<AdMob_Orv>(m), f](auto&&... a) {
        if (AdMob_Orv* p = self.Get()) f(*p, a...);
    };
}

}  // namespace

AdMob_Orv* AdMob_Orv::Instance() {
    return eng::InstanceSlot<AdMob_Orv>::Get();
}

void AdMob_Orv::PrintStatus(const std::string& message) {
    spdlog::debug("{}", message);
}

void AdMob_Orv::Awake() {
    eng::DontDestroyOnLoad(gameObject());
    eng::InstanceSlot<AdMob_Orv>::Set(this);
    Sdk().SetiOSAppPauseOnBackground(true);
    deviceIds = {"SIMULATOR"};
    Sdk().SetRequestConfiguration(-1, deviceIds);
    // Set before the first load is queued, because the handlers change plain members without any
    // locking.
    Sdk().RaiseAdEventsOnMainThread(true);
    PrintStatus("Initialization complete.");
    // The first requests wait for the SDK's next update instead of running inside Awake. The
    // component may be destroyed before then, hence the guard.
    Sdk().RunOnNextUpdate(Guard(this, [](AdMob_Orv& m) {
        m.RequestAndLoadInterstitialAd();
        m.RequestAndLoadRewardedAd();
    }));
}

void AdMob_Orv::Update() {
    // At most one reward is paid per call, the rewarded video's first. If both flags are up, the
    // interstitial's waits for the next frame.
    if (giveReward) {
        // The flag is cleared before paying, so a payment handler that throws does not get the
        // same reward paid again on the next frame.
        giveReward = false;
        Data_Vesk::RewardedAdWatched();
    } else if (giveRewardInter) {
        giveRewardInter = false;
        Data_Vesk::RewardedAdWatched();
    }
}

void AdMob_Orv::RewardSuccess() {
    Data_Vesk::RewardedAdWatched();
}

// ---- interstitial ---------------------------------------------------------------------------

void AdMob_Orv::RequestAndLoadInterstitialAd() {
    PrintStatus("Requesting Interstitial ad.");
    DestroyInterstitialAd();
    // The answer arrives through the callback, not when this call returns. An error text and a
    // missing advert are separate failures, and both leave InterAd as it was.
    Sdk().LoadInterstitial(
        interstitialID, Guard(this, [](AdMob_Orv& m, std::shared_ptr<eng::FallbackAd> ad,
                                       const std::string& error) {
            if (!error.empty()) {
                m.PrintStatus("Interstitial ad failed to load with error: " + error);
                return;
            }
            if (!ad) {
                m.PrintStatus("Interstitial ad failed to load.");
                return;
            }
            m.PrintStatus("Interstitial ad loaded.");
            m.InterAd = ad;
            // Events belong to the advert object, so each newly loaded advert needs its handlers
            // attached again.
            m.SubscribeInterstitial(*ad);
        }));
}

void AdMob_Orv::SubscribeInterstitial(eng::FallbackAd& ad) {
    ad.opened += Guard(this, [](AdMob_Orv& m) { m.PrintStatus("Interstitial ad opening."); });
    // An advert is used up once it closes, so the replacement is requested here to be ready for
    // the next show call.
    ad.closed += Guard(this, [](AdMob_Orv& m) {
        m.PrintStatus("Interstitial ad closed.");
        m.RequestAndLoadInterstitialAd();
    });
    ad.impressionRecorded +=
        Guard(this, [](AdMob_Orv& m) { m.PrintStatus("Interstitial ad recorded an impression."); });
    ad.clicked +=
        Guard(this, [](AdMob_Orv& m) { m.PrintStatus("Interstitial ad recorded a click."); });
    // A failed show ends the advert just as closing does. Without this request nothing would be
    // loaded until a later show call found none ready.
    ad.failedToShow += Guard(this, [](AdMob_Orv& m, const std::string& message) {
        m.PrintStatus("Interstitial ad failed to show with error: " + message);
        m.RequestAndLoadInterstitialAd();
    });
    // This handler uses nothing of the component and so needs no guard. The attribution component
    // is looked up when revenue arrives, and the report is dropped if there is none.
    ad.paid += [](long long micros) {
        if (AdjustCustomEvent* a = AdjustCustomEvent::Instance()) a->SendAdmobRevEvent(micros);
    };
}

bool AdMob_Orv::IsInterstitialAvailable() const {
    return InterAd && InterAd->CanShowAd();
}

// When nothing is ready this only starts a load; the new advert serves a later call and does not
// appear by itself.
void AdMob_Orv::ShowInterstitialAd(bool isRewarded) {
    if (IsInterstitialAvailable()) {
        giveRewardInter = isRewarded;
        InterAd->Show();
        PrintStatus("Interstitial ad is ready to show.");
    } else {
        PrintStatus("Interstitial ad is not ready yet.");
        RequestAndLoadInterstitialAd();
    }
}

// The pointer is kept after the advert is destroyed and changes only when a later load succeeds.
// Until then, availability depends on what CanShowAd answers for the old advert.
void AdMob_Orv::DestroyInterstitialAd() {
    if (InterAd) InterAd->Destroy();
}

// ---- rewarded -------------------------------------------------------------------------------

void AdMob_Orv::RequestAndLoadRewardedAd() {
    PrintStatus("Requesting Rewarded ad.");
    // The previous advert is not destroyed first, unlike the interstitial. This component lets go
    // of it when a successful load replaces the pointer.
    Sdk().LoadRewarded(rewardedID, Guard(this, [](AdMob_Orv& m, std::shared_ptr<eng::FallbackAd> ad,
                                                  const std::string& error) {
                           if (!error.empty()) {
                               m.PrintStatus("Rewarded ad failed to load with error: " + error);
                               return;
                           }
                           if (!ad) {
                               m.PrintStatus("Rewarded ad failed to load.");
                               return;
                           }
                           m.PrintStatus("Rewarded ad loaded.");
                           m.RewardedAd = ad;
                           m.SubscribeRewarded(*ad);
                       }));
}

void AdMob_Orv::SubscribeRewarded(eng::FallbackAd& ad) {
    ad.opened += Guard(this, [](AdMob_Orv& m) { m.PrintStatus("Rewarded ad opening."); });
    // Closing only fetches the next video. The reward comes through the callback given to Show, so
    // an advert closed early pays nothing here.
    ad.closed += Guard(this, [](AdMob_Orv& m) {
        m.PrintStatus("Rewarded ad closed.");
        m.RequestAndLoadRewardedAd();
    });
    ad.impressionRecorded +=
        Guard(this, [](AdMob_Orv& m) { m.PrintStatus("Rewarded ad recorded an impression."); });
    ad.clicked += Guard(this, [](AdMob_Orv& m) { m.PrintStatus("Rewarded ad recorded a click."); });
    ad.failedToShow += Guard(this, [](AdMob_Orv& m, const std::string& message) {
        m.PrintStatus("Rewarded ad failed to show with error: " + message);
        m.RequestAndLoadRewardedAd();
    });
    ad.paid += [](long long micros) {
        if (AdjustCustomEvent* a = AdjustCustomEvent::Instance()) a->SendAdmobRevEvent(micros);
    };
}

bool AdMob_Orv::IsRewardVideoAvailable() const {
    return RewardedAd && RewardedAd->CanShowAd();
}

void AdMob_Orv::ShowRewardAd() {
    if (!IsRewardVideoAvailable()) {
        PrintStatus("Rewarded ad is not ready yet.");
        RequestAndLoadRewardedAd();
        return;
    }
    // One reward per shown video, whatever the network reports.
    auto owed = std::make_shared<bool>(true);
    // All copies of the callback share one flag on the heap. The first report finds it true,
    // clears it and raises giveReward; a second finds it false and returns. Payment then waits for
    // Update.
    RewardedAd->Show(Guard(this, [owed](AdMob_Orv& m) {
        if (!*owed) return;
        *owed = false;
        m.giveReward = true;
    }));
}
