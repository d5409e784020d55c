// The advert manager against the simulated networks: which advert a rewarded request gets,
// the request guard, load retries, the app-open advert on resume, revenue reports, banners.
#include "ads/AdGame.h"
#include "ads/AdMob_Orv.h"
#include "ads/RewardCodes.h"
#include "ads/RewardedAdsController.h"
#include "platform/net/Reachability.h"
#include "platform/packages/Toast.h"
#include "platform/sdk/AttributionSdk.h"

namespace {

using eng::AdFormat;

// A rewarded request for 1000 coins (a configured control's code).
void RequestCoins() {
    // The request call takes no argument, so the reward code has to be set first.
    Data_Vesk::AdType() = reward::Coins3;
    RewardedAdsController::ShowRewardedAd();
}

// Each case empties one more advert from the front of the order, so the request has to fall
// through to the next: mediation rewarded, mediation interstitial, fallback rewarded, fallback
// interstitial. Whichever is served, the pay is the same 1000 coins.
TEST(RewardedChoice, TakesTheFirstAvailableOfTheFourAdvertsAndPaysOnce) {
    struct Case {
        const char* name;
        bool maxRewarded, maxInterstitial, fallbackRewarded, fallbackInterstitial;
        const char* placement;  // the game-analytics ad event of the choice, if any
    } cases[] = {
        {"mediation rewarded", true, true, true, true, "Show:Max_Rewarded"},
        {"mediation interstitial", false, true, true, true, "Show:Max_Rewarded_Interstitial"},
        {"fallback rewarded", false, false, true, true, nullptr},
        {"fallback interstitial", false, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildSettings s = TestAdSettings();
        // Without its last argument SetFormat touches only the mediation networks, so the fallback
        // keeps its adverts and is emptied separately below.
        if (!c.maxRewarded) SetFormat(s, AdFormat::Rewarded, NoFill());
        if (!c.maxInterstitial) SetFormat(s, AdFormat::Interstitial, NoFill());
        if (!c.fallbackRewarded) s.adSimulator.fallback.formats[AdFormat::Rewarded] = NoFill();
        if (!c.fallbackInterstitial)
            s.adSimulator.fallback.formats[AdFormat::Interstitial] = NoFill();
        AdGame game(s, "MenuScene");
        game.LetAdvertsLoad();
        int before = PrefsManager::GetCoinsValue();
        // Booting and loading may already have sent ad events, so the test judges only what the
        // request adds.
        size_t events = game.AdPlacements().size();
        RequestCoins();
        EXPECT_TRUE(game.simulator().presenting());
        ASSERT_TRUE(game.UntilAdvertEnds());
        EXPECT_EQ(PrefsManager::GetCoinsValue() - before, 1000);
        auto placements = game.AdPlacements();
        if (c.placement) {
            ASSERT_EQ(placements.size(), events + 1);
            EXPECT_EQ(placements.back(), c.placement);
        } else {
            // A fallback advert is served and paid without any game-analytics ad event, so the
            // count must stay where it was.
            EXPECT_EQ(placements.size(), events);
        }
    }
}

TEST(RewardedChoice, NothingAnywhereShowsTheToastAndSaysWhetherTheDeviceIsOnline) {
    for (bool offline : {false, true}) {
        BuildSettings s = TestAdSettings();
        // The last argument empties the fallback too; with both formats gone, none of the four
        // choices is left.
        SetFormat(s, AdFormat::Rewarded, NoFill(), true);
        SetFormat(s, AdFormat::Interstitial, NoFill(), true);
        s.deviceOffline = offline;
        AdGame game(s, "MenuScene");
        game.LetAdvertsLoad();
        RequestCoins();
        EXPECT_FALSE(game.simulator().presenting());
        // Not switched offline, the machine's own tables decide.
        bool online = !offline && eng::Reachability::FromInterfacesAndRoutes() !=
                                      eng::NetworkReachability::NotReachable;
        EXPECT_EQ(game.Designs(online ? "No_Rewarded_Available_Internet"
                                      : "No_Rewarded_Available_No_Internet"),
                  1);
        EXPECT_EQ(game.AdPlacements().back(), "FailedShow:Rewarded_Failed");
        game.Frames(2);
        EXPECT_EQ(game.Text("ToastText"), "No AD Available, Check Your Internet.");
    }
}

// The requests fall at 0, 100 and 300 ms. The third comes only 200 ms after the ignored second
// one, so its being served also shows that an ignored request does not restart the 250 ms window.
TEST(RewardedGuard, ASecondRequestWithin250MsIsIgnoredAndOneAfterItIsServed) {
    AdGame game(TestAdSettings(), "MenuScene");
    game.LetAdvertsLoad();
    size_t events = game.AdPlacements().size();
    RequestCoins();
    game.RealSeconds(0.1);
    RequestCoins();
    EXPECT_EQ(game.AdPlacements().size(), events + 1);
    game.RealSeconds(0.2);
    RequestCoins();  // 300 ms after the first: served (the interstitial substitutes)
    EXPECT_EQ(game.AdPlacements().size(), events + 2);
}

TEST(LoadRetries, FailedLoadsRetryAfter2_4_8_16_32SecondsOfGameTime) {
    BuildSettings s = TestAdSettings();
    eng::AdFormatSim never = NoFill();
    // With no latency a load fails as soon as it is asked for, so the gap between two failures is
    // the retry delay alone.
    never.latencyMs = 0;
    SetFormat(s, AdFormat::Interstitial, never);
    AdGame game(s, "MenuScene");
    std::vector<double> failures;
    // The list must start with the very first failure: had one been missed, the first gap would
    // read 4 instead of 2 and every later one would be off as well.
    game.mediation().interstitial.loadFailed +=
        [&](const std::string&, int) { failures.push_back(game.app.time().time); };
    // Six failures have five gaps, 2 + 4 + 8 + 16 + 32 = 62 seconds, well within the limit of 120.
    ASSERT_TRUE(game.Until([&] { return failures.size() == 6; }, 120));
    const double expected[] = {2, 4, 8, 16, 32};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(failures[i + 1] - failures[i], expected[i], 0.05);
    EXPECT_EQ(game.ads().interstitialRetryAttempt, 6);
}

TEST(AppOpen, AResumeAfterTheGamesOwnAdvertShowsNoneAndTheNextOneDoes) {
    BuildSettings s;
    s = TestAdSettings();
    // TestAdSettings takes the app-open format away from the mediation networks; this puts it back
    // with the simulator's defaults.
    SetFormat(s, AdFormat::AppOpen, eng::AdFormatSim{});
    AdGame game(s, "MenuScene");
    game.LetAdvertsLoad();
    // With the 1.5 s of loading this reaches 6.5 s after the start, past the moment of the
    // start-up advert. That one has to be over before the resumes are tested, or it would be
    // mistaken for theirs.
    game.RealSeconds(5);  // the app-open advert 5 s after start
    ASSERT_TRUE(game.UntilAdvertEnds());
    game.ads().ShowInterstitialWithLoadingInst();
    ASSERT_TRUE(game.Until([&] { return game.simulator().presenting(); }, 2));
    // Closing it brought the game back to the foreground: that resume shows nothing.
    ASSERT_TRUE(game.UntilAdvertEnds());
    // UntilAdvertEnds steps 0.8 s beyond the close, less than the 1 s an app-open advert lasts, so
    // one wrongly shown on that resume would still be on screen here.
    EXPECT_FALSE(game.simulator().presenting());
    EXPECT_FALSE(AdsManager::IsAdShowing());
    // The start-up advert used up the loaded one, so another needs time to load before the next
    // resume.
    game.LetAdvertsLoad();
    // This pause and resume belong to no advert, so the app-open advert is due, and it must be up
    // before another frame is stepped.
    game.app.SetPaused(true);
    game.app.SetPaused(false);
    EXPECT_TRUE(game.simulator().presenting());
}

// The app-open advert hides the banner in both rounds; what differs is whether the game had last
// asked for it. Afterwards the banner must match that wish, so a banner the game had hidden must
// not appear because an advert closed.
TEST(AppOpen, TheBannerStepsAsideAndComesBackOnlyIfTheGameWantedIt) {
    for (bool wanted : {true, false}) {
        BuildSettings s = TestAdSettings();
        SetFormat(s, AdFormat::AppOpen, eng::AdFormatSim{});
        AdGame game(s, "MenuScene");
        game.LetAdvertsLoad();
        wanted ? game.ads().ShowBanner() : game.ads().HideBanner();
        game.Frames(2);
        EXPECT_EQ(game.Shown("AdBannerStrip"), wanted);
        // Only about 1.5 s have passed since the start, so the 5 s advert has not come yet and
        // this call is what opens one.
        game.ads().ShowAdIfReady();
        EXPECT_TRUE(game.simulator().presenting());
        EXPECT_FALSE(game.mediation().IsBannerVisible(game.ads().BannerAdUnitId));
        ASSERT_TRUE(game.UntilAdvertEnds());
        EXPECT_EQ(game.mediation().IsBannerVisible(game.ads().BannerAdUnitId), wanted);
    }
}

TEST(Revenue, EveryPaidImpressionGoesToAnalyticsAndAttributionWithItsFields) {
    AdGame game(TestAdSettings(), "MenuScene");
    game.LetAdvertsLoad();
    RequestCoins();
    ASSERT_TRUE(game.UntilAdvertEnds());
    const eng::AnalyticsEvent* impression = nullptr;
    // The size is tested before the fourth parameter is read, so events with fewer fields are
    // skipped. Asking for REWARDED leaves out impressions of other formats, and the last match is
    // kept.
    for (const auto& e : game.analytics().events())
        if (e.name == "ad_impression" && e.params.size() == 6 && e.params[3].second == "REWARDED")
            impression = &e;
    ASSERT_NE(impression, nullptr);
    const char* keys[] = {"ad_platform", "ad_source", "ad_unit_name",
                          "ad_format",   "value",     "currency"};
    // The fields are checked by position, so their order is part of what the report must keep.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(impression->params[i].first, keys[i]);
    EXPECT_EQ(impression->params[0].second, "AppLovin");
    EXPECT_EQ(impression->params[1].second, "Simulated Alpha Ads");
    EXPECT_EQ(impression->params[2].second, game.ads().RewardedAdUnitId);
    EXPECT_EQ(impression->params[5].second, "USD");
    auto& attribution = eng::AttributionSdk::Of(game.app).revenue;
    ASSERT_FALSE(attribution.empty());
    bool found = false;
    // Other revenue records may be in the list; one with the right source, currency and unit is
    // enough. The unit is the format, an underscore and the ad unit id.
    for (const auto& r : attribution)
        found |= r.source == "applovin_max_sdk" && r.currency == "USD" &&
                 r.unit == "REWARDED_" + game.ads().RewardedAdUnitId;
    EXPECT_TRUE(found);
}

TEST(Banners, TheMrecWaitsForTheRemoteSwitchTheBannerDoesNot) {
    AdGame game(TestAdSettings(), "MenuScene");
    game.LetAdvertsLoad();
    // The switch is set after the boot, so the value the test gives is the one in force when the
    // two strips are asked for.
    AdsManager::RemoteAdsOn() = false;
    game.ads().ShowMRecAdBanner();
    game.ads().ShowBanner();
    game.Frames(2);
    EXPECT_FALSE(game.Shown("AdMRecStrip"));
    EXPECT_TRUE(game.Shown("AdBannerStrip"));
    AdsManager::RemoteAdsOn() = true;
    // The MREC is asked for again after the switch goes on; the test does not rely on the refused
    // request being remembered.
    game.ads().ShowMRecAdBanner();
    game.Frames(2);
    EXPECT_TRUE(game.Shown("AdMRecStrip"));
}

}  // namespace
