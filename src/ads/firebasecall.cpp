/*
 * Gates analytics events behind a dependency check and loads the remote advert switch. Awake
 * registers the instance and runs the check; success enables collection, opens the gate and starts
 * the remote configuration chain. That chain sets defaults, fetches, activates and finally writes
 * AdsManager::RemoteAdsOn. The static Event calls consult the registered instance, so they can be
 * made at any time and send nothing until the gate is open.
 */
#include "ads/firebasecall.h"

#include <spdlog/spdlog.h>

#include "ads/AdsManager.h"
#include "platform/core/InstanceSlot.h"
#include "platform/core/Template.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/RemoteConfigService.h"

firebasecall* firebasecall::Instance() {
    return eng::InstanceSlot<firebasecall>::Get();
}

void firebasecall::Awake() {
    eng::DontDestroyOnLoad(gameObject());
    // A later instance still runs its own check, but Initialized looks only at the registered one.
    if (!Instance()) eng::InstanceSlot<firebasecall>::Set(this);
    // The stand-in answers at once; the result is already on the main thread.
    OnDependencyCheck(eng::AnalyticsRecorder::Current().CheckDependencies());
}

void firebasecall::OnDependencyCheck(int status) {
    dependencyStatus = status;
    // Any status but 0 leaves firebaseInitialized false, so events are dropped and no remote
    // configuration is fetched.
    if (status != 0) {
        spdlog::error("Could not resolve all Firebase dependencies: {}",
                      status == 7 ? "UnavailableOther" : std::to_string(status));
        return;
    }
    eng::AnalyticsRecorder& a = eng::AnalyticsRecorder::Current();
    a.collectionEnabled = true;
    a.userProperties.push_back({"sign_up_method", "Google"});
    // Set before the fetch starts, so events do not wait for the remote configuration.
    firebaseInitialized = true;
    FetchRemoteConfiguration();
}

void firebasecall::FetchRemoteConfiguration() {
    auto& rc = eng::RemoteConfigService::Of(App());
    eng::Ref<firebasecall> self(this);
    // The fetch starts only from the callback, once the default for "RemoteAdsOn" is in place.
    rc.SetDefaultsAsync({{"RemoteAdsOn", "true"}}, [self, &rc] {
        if (!self.Get()) return;
        spdlog::info("Fetching data...");
        rc.FetchAsync([self](eng::FetchOutcome outcome) {
            // The outcome is only logged here; OnFetched runs in all cases and decides by the
            // service's last fetch status.
            switch (outcome) {
                case eng::FetchOutcome::Canceled:
                    spdlog::info("Fetch canceled.");
                    break;
                case eng::FetchOutcome::Faulted:
                    spdlog::info("Fetch encountered an error.");
                    break;
                case eng::FetchOutcome::Completed:
                    spdlog::info("Fetch completed successfully!");
                    break;
            }
            if (firebasecall* f = self.Get()) f->OnFetched();
        });
    });
}

void firebasecall::OnFetched() {
    auto& rc = eng::RemoteConfigService::Of(App());
    switch (rc.lastFetchStatus()) {
        case eng::LastFetchStatus::Success:
            // Fetched values take effect only on activation, so the switch is read inside this
            // callback.
            rc.ActivateAsync([&rc] {
                spdlog::info("Remote data loaded and ready (last fetch time {}).", rc.fetchTime());
                AdsManager::RemoteAdsOn() = rc.GetBoolean("RemoteAdsOn");
                spdlog::info("Remote Ads On : {}", AdsManager::RemoteAdsOn() ? "True" : "False");
            });
            break;
        // A failed or pending fetch leaves RemoteAdsOn as it was.
        case eng::LastFetchStatus::Failure:
            if (rc.lastFailureReason() == eng::FetchFailureReason::Throttled)
                spdlog::info("Fetch throttled until {}", rc.throttledEndTime());
            else if (rc.lastFailureReason() == eng::FetchFailureReason::Error)
                spdlog::info("Fetch failed for unknown reason");
            break;
        case eng::LastFetchStatus::Pending:
            spdlog::info("Latest Fetch call still pending.");
            break;
        default:
            break;
    }
}

void firebasecall::SendFirebaseConsentDetail(char ad_Personalization) {
    // One answer covers all four types, so '0' and NUL also deny analytics_storage.
    const char* status = ad_Personalization == '1' ? "granted" : "denied";
    eng::AnalyticsRecorder::Current().consent = {{"analytics_storage", status},
                                                 {"ad_storage", status},
                                                 {"ad_user_data", status},
                                                 {"ad_personalization", status}};
}

bool firebasecall::Initialized() {
    firebasecall* f = Instance();
    return f && f->firebaseInitialized;
}

void firebasecall::Event(const std::string& name) {
    bool on = Initialized();
    spdlog::info("{} {}", on ? "True" : "False", name);
    if (on) eng::AnalyticsRecorder::Current().Design(name);
}

// For example, ("Level", "Complete", "3") sends "LevelComplete3"; a separator has to be part of
// the arguments.
void firebasecall::Event(const std::string& name, const std::string& parameterName,
                         const std::string& parameterValue) {
    if (Initialized())
        eng::AnalyticsRecorder::Current().Design(name + parameterName + parameterValue);
}
