/*
 * Connects the game to its advert, consent, remote config and analytics services in two stages.
 * ConfigureAdServices passes the build settings to the platform services and marks the application
 * as configured. BuildAdServices then creates the components, and it needs that mark: without it,
 * it stops after the first two. The remaining functions work on single scenes, adding a screen
 * event or attaching advert components to the play scene's panels according to a table of
 * placements.
 */
#include "scenes/AdServices.h"

#include <spdlog/spdlog.h>

#include "ads/AdMob_Orv.h"
#include "ads/AdjustCustomEvent.h"
#include "ads/AdsIds_Vesk.h"
#include "ads/AdsManager.h"
#include "ads/CheckInternetPing_Vesk.h"
#include "ads/Adscaller_Vesk.h"
#include "ads/Data_Vesk.h"
#include "ads/RectBannerManager.h"
#include "ads/RewardedAdsController.h"
#include "ads/SendScreenEvent.h"
#include "ads/UmpManager.h"
#include "ads/firebasecall.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/net/Reachability.h"
#include "platform/packages/ToastView.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsUploader.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "profile/BuildSettings.h"
#include "scenes/UiBuild.h"

namespace {

// The upload queue's own store file, beside the profile; and whether the game was booted
// with its services (in-process tests that build one scene get the analytics facade only).
struct Services {
    bool configured = false;
    // Owns the queue's store; the uploader is configured with the object itself, so this must stay
    // in place while uploads are queued.
    std::unique_ptr<eng::KeyValueStore> queue;
};

// The loading panel around interstitials and the toast line, above the scenes' canvases.
void BuildOverlay(eng::Scene& scene, AdsManager& ads) {
    eng::GameObject* canvas = scene.CreateObject("AdsOverlayCanvas");
    // Keeps the overlay through scene loads, so the loading panel and the toast line remain
    // available in later scenes.
    eng::DontDestroyOnLoad(*canvas);
    ui::Canvas(*canvas, 900);
    eng::GameObject* loading = ui::Panel(canvas->transform(), "AdLoadingInst",
                                         {ui::kStretch, {0, 0}, {0, 0}}, {0, 0, 0, 0.75f}, "");
    ui::Label(loading->transform(), "AdLoadingText", "Loading advert...",
              {ui::kCenter, {0, 0}, {900, 100}}, 56);
    loading->SetActive(false);
    ads.AdLoadingInst = loading;
    eng::GameObject* toast = ui::Panel(canvas->transform(), "Toast",
                                       {ui::kBottom, {0, 140}, {1100, 90}}, {0, 0, 0, 0.7f});
    // The view sits on the canvas and not on the toast panel, so hiding the panel does not
    // deactivate the component that has to show it again.
    auto* view = canvas->AddComponent<eng::ToastView>();
    view->panel = toast;
    view->label =
        ui::Label(toast->transform(), "ToastText", "", {ui::kStretch, {0, 0}, {0, 0}}, 36);
    toast->SetActive(false);
}

}  // namespace

void ConfigureAdServices(eng::Application& app, const std::filesystem::path& dataDir) {
    const BuildSettings& c = BuildSettings::Current();
    app.Global<Services>().configured = true;
    eng::AdSimSettings sim = c.adSimulator;
    // The general advert switch overrides whatever the simulator's own settings say.
    sim.enabled = c.adsEnabled;
    // Nobody watches a headless run: the simulated viewer sits adverts out.
    if (sim.viewer.empty()) sim.viewer = app.config().headless ? "watch" : "manual";
    eng::AdSimulator::Of(app).Configure(sim, app.config().seed);
    eng::RemoteConfigService::Of(app).Configure(
        {c.remoteConfigUrl, static_cast<double>(c.remoteConfigMinFetchSeconds),
         c.remoteConfigTimeoutMs, static_cast<size_t>(c.remoteConfigMaxBytes)});
    eng::ConsentSettings consent;
    consent.region = c.consentRegion;
    consent.viewer = c.consentViewer;
    eng::ConsentSdk::Of(app).Configure(consent);
    eng::Reachability::Of(app).SetOffline(c.deviceOffline);
    if (c.analyticsUploadUrl.empty()) return;  // upload off: nothing is queued
    eng::UploadSettings upload;
    upload.endpoint = c.analyticsUploadUrl;
    upload.batchSize = c.analyticsBatchSize;
    upload.maxQueued = c.analyticsMaxQueued;
    // A reference into the application's global, so the store opened next outlives this function.
    auto& queue = app.Global<Services>().queue;
    queue = eng::KeyValueStore::Open(dataDir / "analytics-queue.db");
    auto& uploader = eng::AnalyticsUploader::Of(app);
    uploader.Configure(upload, *queue);
    // The captured reference leads to the uploader obtained from the application, not to a local,
    // so the recorder can go on calling this after the function returns.
    eng::AnalyticsRecorder::Current().onRecord = [&uploader](const std::string& line) {
        uploader.Enqueue(line);
    };
}

void BuildAdServices(eng::Scene& scene) {
    // A scene built while the services exist adds nothing, which prevents a second set of
    // components.
    if (firebasecall::Instance()) return;
    const BuildSettings& c = BuildSettings::Current();
    eng::GameObject* go = scene.CreateObject("AdsManager");
    go->AddComponent<firebasecall>();
    go->AddComponent<Data_Vesk>();
    if (!scene.app().Global<Services>().configured) return;
    go->AddComponent<AdsIds_Vesk>();
    go->AddComponent<AdjustCustomEvent>();
    go->AddComponent<RewardedAdsController>();
    go->AddComponent<CheckInternetPing_Vesk>()->defaultAddress = c.pingAddress;
    // Created before AdsManager because that component is given a pointer to it below. It has its
    // own interstitial and rewarded unit ids.
    auto* fallback = go->AddComponent<AdMob_Orv>();
    fallback->interstitialID = c.fallbackInterstitialAdUnitId;
    fallback->rewardedID = c.fallbackRewardedAdUnitId;
    auto* ads = go->AddComponent<AdsManager>();
    ads->SdkKey = c.adSdkKey;
    ads->InterstitialAdUnitId = c.interstitialAdUnitId;
    ads->RewardedAdUnitId = c.rewardedAdUnitId;
    ads->AppOpenAdUnitId = c.appOpenAdUnitId;
    ads->BannerAdUnitId = c.bannerAdUnitId;
    ads->MRecAdUnitId = c.mrecAdUnitId;
    ads->adMob = fallback;
    // Comes after AdsManager is added, since the overlay stores its loading panel in that
    // component.
    BuildOverlay(scene, *ads);
    // The consent component belongs to the first scene only.
    scene.CreateObject("UmpManager")->AddComponent<UmpManager>()->testId = c.consentTestDeviceId;
}

void AddScreenEvent(eng::Scene& scene, ScreenName screen) {
    eng::GameObject* go = scene.CreateObject("ScreenEvent");
    // The object is switched off while the component is added, so the component first becomes
    // active with its screen name already set. On an active object it could start with the default
    // name.
    go->SetActive(false);
    go->AddComponent<SendScreenEvent>()->screenName = screen;
    go->SetActive(true);
}

std::span<const AdPlacement> GamePlayAdPlacements() {
    // The end panels: the win waits behind the loading screen, a failure or the time-up gives
    // the player two seconds to read why first; the pause and fail panels carry the MREC.
    static const AdPlacement kPlacements[] = {
        {AdPlacement::Interstitial, "LevelCompleteMenu", true, false},
        {AdPlacement::Interstitial, "LevelFailMenu", false, true},
        {AdPlacement::Interstitial, "TimeupsDialog", false, true},
        {AdPlacement::Mrec, "LevelFailMenu"},
        {AdPlacement::Mrec, "PauseMenu"},
    };
    // The table is static, so the returned span stays valid after the call.
    return kPlacements;
}

void PlaceGamePlayAdverts(eng::Scene& scene) {
    for (const AdPlacement& p : GamePlayAdPlacements()) {
        // A panel may have several rows: LevelFailMenu is found twice and ends up with both an
        // interstitial caller and an MREC component.
        eng::GameObject* panel = scene.FindObject(p.panel, true);
        if (!panel) {
            // A missing panel costs only its own placement; the loop goes on with the other rows.
            spdlog::error("advert placement: the play scene has no panel '{}'", p.panel);
            continue;
        }
        if (p.kind == AdPlacement::Mrec) {
            panel->AddComponent<RectBannerManager>();
            continue;
        }
        // Only interstitial rows get this far. LevelCompleteMenu receives isLoading true and
        // isDelay false; LevelFailMenu and TimeupsDialog receive the opposite.
        auto* caller = panel->AddComponent<Adscaller_Vesk>();
        caller->IsRemoteDependant = true;
        caller->isLoading = p.loading;
        caller->isDelay = p.delay;
    }
}
