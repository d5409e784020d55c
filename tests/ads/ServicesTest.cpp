// The game's services on their stand-ins: the remote switch and the A/B value from a server
// on 127.0.0.1, the consent panel and what it stores, analytics upload from a running game,
// and the advert placements with their screen events.
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "ads/AdGame.h"
#include "ads/AdjustCustomEvent.h"
#include "ads/AdsIds_Vesk.h"
#include "ads/Adscaller_Vesk.h"
#include "ads/ScreenEvents.h"
#include "ads/UmpManager.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/store/PlayerPrefs.h"
#include "support/HttpTestServer.h"

namespace {

using testhttp::Answer;
using testhttp::Received;

TEST(RemoteSwitch, ASuccessfulFetchSetsItAndAFailedOneLeavesItOff) {
    for (int status : {200, 500}) {
        // Both statuses carry the same body with RemoteAdsOn true, so a switch that stays off
        // after the 500 shows that the status decides, not the content.
        testhttp::Server server([status](const Received&) {
            return Answer(status, R"({"RemoteAdsOn": true, "ab": {"CheckInt": "1"}})");
        });
        BuildSettings s = TestAdSettings();
        s.remoteConfigUrl = server.Url("/config");
        AdGame game(s);
        // The server counting the request says nothing about when its answer reaches the
        // game (a loaded machine takes many frames for that): wait for the fetch to end.
        auto& rc = eng::RemoteConfigService::Of(game.app);
        ASSERT_TRUE(game.WallUntil([&] {
            return rc.lastFetchStatus() == eng::LastFetchStatus::Success ||
                   rc.lastFetchStatus() == eng::LastFetchStatus::Failure;
        }));
        game.Frames(3);  // activation is applied on the next frame
        // One request in both rounds: by this point a failed fetch has not been tried again.
        EXPECT_EQ(server.RequestCount(), 1);
        EXPECT_EQ(rc.lastFetchStatus(),
                  status == 200 ? eng::LastFetchStatus::Success : eng::LastFetchStatus::Failure);
        EXPECT_EQ(AdsManager::RemoteAdsOn(), status == 200);
    }
}

// One offline switch (the setting deviceOffline, which --offline sets): the adverts and the
// connectivity check see the same fact.
TEST(OfflineSwitch, TheSettingFreezesTheGameUnderTheOfflinePanelAndTheAdvertsSeeIt) {
    BuildSettings s = TestAdSettings();
    s.deviceOffline = true;
    AdGame game(s);
    EXPECT_FALSE(eng::Reachability::Of(game.app).online());
    ASSERT_TRUE(game.Until([&] { return game.Shown("OfflinePanel"); }, 8));
    EXPECT_EQ(game.app.time().timeScale, 0);
}

// Values 0 and 1 are used and stored. The out-of-range 2 counts as 0 for this run and is not
// written under CheckInternet.
TEST(ABValue, TheFirstValueIsKeptForTheInstallation) {
    struct Case {
        const char* value;
        int choiceThisRun;
        bool written;
    } cases[] = {{"0", 0, true}, {"1", 1, true}, {"2", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        testhttp::Server server([&](const Received&) {
            return Answer(200, std::string(R"({"ab": {"CheckInt": ")") + c.value + "\"}}");
        });
        BuildSettings s = TestAdSettings();
        s.remoteConfigUrl = server.Url("/");
        AdGame game(s);
        // This key is set for all three rows, even the rejected 2, so it can serve as the sign
        // that the answer was handled. Its spelling is that of the stored key.
        ASSERT_TRUE(game.WallUntil([&] { return eng::PlayerPrefs::HasKey("ABTestingRecieved"); }));
        EXPECT_EQ(AdsIds_Vesk::ButtonChoice(), c.choiceThisRun);
        EXPECT_EQ(eng::PlayerPrefs::HasKey("CheckInternet"), c.written);
    }
}

// Each digit is one purpose, counted from 1, and the second argument is the value held so far. Ten
// ones give '1'; 1100001011, which lacks purposes 3 and 4, gives '0'; purpose 1 alone leaves the
// value unset. The last string has only eight digits, so the earlier '1' stands.
TEST(Consent, PersonalisationFromThePurposeString) {
    EXPECT_EQ(UmpManager::Personalisation("1111111111", '\0'), '1');
    EXPECT_EQ(UmpManager::Personalisation("1100001011", '\0'), '0');
    EXPECT_EQ(UmpManager::Personalisation("1000000000", '\0'), '\0');
    EXPECT_EQ(UmpManager::Personalisation("11000010", '1'), '1') << "short: kept";
}

struct ConsentPanel : ::testing::Test {
    BuildSettings Eea() {
        BuildSettings s = TestAdSettings();
        s.consentRegion = "eea";
        return s;
    }
};

TEST_F(ConsentPanel, AcceptAllStoresTheStringsAndGrantsEverything) {
    AdGame game(Eea());
    game.Frames(5);
    ASSERT_TRUE(game.Shown("ConsentTitle"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(game.Shown("ConsentPurpose" + std::to_string(i))) << i;
    game.Click("ConsentAcceptAll");
    game.Frames(3);
    EXPECT_FALSE(game.Shown("ConsentTitle"));
    EXPECT_EQ(eng::PlayerPrefs::GetString("IABTCF_PurposeConsents"), "1111111111");
    EXPECT_EQ(eng::PlayerPrefs::GetInt("IABTCF_gdprApplies"), 1);
    for (const auto& [type, status] : game.analytics().consent)
        EXPECT_EQ(status, "granted") << type;
    // The loop above would also pass on an empty map, so the number of consent types is checked as
    // well.
    EXPECT_EQ(game.analytics().consent.size(), 4u);
    auto& sharing = eng::AttributionSdk::Of(game.app).sharing;
    ASSERT_EQ(sharing.size(), 1u);
    auto dma = sharing[0].granular.at("google_dma");
    EXPECT_EQ(dma.at("eea"), "1");
    EXPECT_EQ(dma.at("ad_personalization"), "1");
    EXPECT_EQ(dma.at("ad_user_data"), "1");
}

TEST_F(ConsentPanel, ChosenPurposesForNonPersonalisedAdvertsDenyAnalyticsConsent) {
    AdGame game(Eea());
    game.Frames(5);
    // The ticked numbers are the positions of the ones in the stored string: 1, 2, 7, 9 and 10
    // give 1100001011. The Personalisation test maps that same string to '0', which is what the
    // sharing record must carry below.
    for (int i : {1, 2, 7, 9, 10}) game.Click("ConsentPurpose" + std::to_string(i));
    game.Click("ConsentSave");
    game.Frames(3);
    EXPECT_EQ(eng::PlayerPrefs::GetString("IABTCF_PurposeConsents"), "1100001011");
    for (const auto& [type, status] : game.analytics().consent) EXPECT_EQ(status, "denied") << type;
    auto dma = eng::AttributionSdk::Of(game.app).sharing.at(0).granular.at("google_dma");
    EXPECT_EQ(dma.at("ad_personalization"), "0");
    EXPECT_EQ(dma.at("ad_user_data"), "0");
}

TEST_F(ConsentPanel, OutsideTheRegionOrOnceAnsweredNoPanelShows) {
    {
        AdGame game(TestAdSettings());
        game.Frames(5);
        EXPECT_FALSE(game.Shown("ConsentTitle"));
    }
    AdGame game(Eea());
    game.Frames(5);
    game.Click("ConsentRejectAll");
    game.Frames(5);
    // A refusal is stored as ten zeros and not left blank, so it counts as an answer.
    EXPECT_EQ(eng::PlayerPrefs::GetString("IABTCF_PurposeConsents"), "0000000000");
    EXPECT_FALSE(game.Shown("ConsentTitle")) << "the reloaded form is not required any more";
}

TEST(AnalyticsUpload, EventsOfARunningGameReachTheCollector) {
    // The server's handler fills the list while the test thread reads it, hence the lock. Both are
    // declared before the server so that they outlive it, as locals are destroyed in reverse
    // order.
    std::mutex m;
    std::vector<std::string> names;
    testhttp::Server server([&](const Received& r) {
        // With exceptions turned off, a body that is not valid JSON gives a discarded value, which
        // is_object() then filters out.
        nlohmann::json batch = nlohmann::json::parse(r.body, nullptr, false);
        std::lock_guard lock(m);
        if (batch.is_object())
            for (auto& e : batch["events"])
                if (e.contains("name")) names.push_back(e["name"].get<std::string>());
        return Answer(200);
    });
    BuildSettings s = TestAdSettings();
    s.analyticsUploadUrl = server.Url("/collect");
    AdGame game(s, "MenuScene");
    ASSERT_TRUE(game.WallUntil([&] {
        std::lock_guard lock(m);
        return std::find(names.begin(), names.end(), "Screen_MainMenu") != names.end();
    }));
}

TEST(Placements, ARemoteDependentInterstitialWaitsForTheRemoteSwitch) {
    AdGame game(TestAdSettings(), "MenuScene");
    game.LetAdvertsLoad();
    AdsManager::RemoteAdsOn() = false;
    auto* go = game.app.scenes().activeScene()->CreateObject("Panel");
    // The object is inactive while the component is added, so the placement first runs with its
    // flag already set.
    go->SetActive(false);
    auto* placement = go->AddComponent<Adscaller_Vesk>();
    placement->IsRemoteDependant = true;
    go->SetActive(true);
    game.RealSeconds(1);
    EXPECT_FALSE(game.simulator().presenting());
    // The placement acts when its panel is activated, so the panel is closed and opened again once
    // the switch is on.
    go->SetActive(false);
    AdsManager::RemoteAdsOn() = true;
    go->SetActive(true);
    ASSERT_TRUE(game.Until([&] { return game.simulator().presenting(); }, 2));
}

TEST(Placements, ADelayedInterstitialComesEvenIfItsPanelClosedMeanwhile) {
    AdGame game(TestAdSettings(), "MenuScene");
    game.LetAdvertsLoad();
    auto* go = game.app.scenes().activeScene()->CreateObject("Panel");
    go->SetActive(false);
    go->AddComponent<Adscaller_Vesk>()->isDelay = true;
    go->SetActive(true);
    game.RealSeconds(1);
    // The panel closes during the delay, after one second without an advert. The interstitial must
    // still come within the next two, so the pending delay cannot depend on the panel being
    // active.
    go->SetActive(false);
    EXPECT_FALSE(game.simulator().presenting());
    ASSERT_TRUE(game.Until([&] { return game.simulator().presenting(); }, 2));
    EXPECT_EQ(game.Designs("Max_Interstitial_Show"), 1);
}

TEST(ScreenEventsOnce, EachScreenSendsItsEventOncePerInstallationUntilReset) {
    AdGame game(TestAdSettings(), "MenuScene");
    const ScreenEvents& events = ScreenEvents::Shared();
    // Counts are compared with this start value, in case the menu has already sent events. Two
    // sends add 1, because the first leaves a mark in the preferences; after the reset one more
    // send brings the difference to 2.
    int before = game.Designs("Screen_LevelSelection");
    events.SendEvent(ScreenName::LevelSelection);
    events.SendEvent(ScreenName::LevelSelection);
    EXPECT_EQ(game.Designs("Screen_LevelSelection") - before, 1);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Screen_LevelSelection"), 1);
    events.ResetAllScreen();
    events.SendEvent(ScreenName::LevelSelection);
    EXPECT_EQ(game.Designs("Screen_LevelSelection") - before, 2);
}

}  // namespace
