// The analytics facade and the level-end reports: what is sent before and after the
// services are up, the joined event names, and the advert guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManagerSlot.h"
#include "ads/Data_Vesk.h"
#include "ads/firebasecall.h"
#include "gameplay/PlaySceneFixture.h"

namespace {

using Kind = eng::AnalyticsEvent::Kind;

// Gives each test an application with one bare scene and no services. A test calls CreateServices
// when it wants the facade up, so it can act before that moment as well as after it.
struct Facade : ::testing::Test {
    eng::Application app;
    // Members are built in order of declaration, so the application already exists when this
    // reference is bound. Keep it below app.
    eng::AnalyticsRecorder& rec = eng::AnalyticsRecorder::Current();
    void SetUp() override {
        app.scenes().Register({"Services", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
    }
    void CreateServices() {
        app.scenes().activeScene()->CreateObject("Services")->AddComponent<firebasecall>();
    }
};

TEST_F(Facade, SendsNothingBeforeTheServicesAreUp) {
    firebasecall::Event("FreeModeNew_start_level_");
    firebasecall::Event("Rewarded_AD", "Glasses", "Requested");
    EXPECT_TRUE(rec.events().empty());
}

// The parts are joined with no separator, so "Rewarded_AD", "Lottery" and "Shown" give
// "Rewarded_ADLotteryShown". A single string goes out unchanged, and the parts are not sent as
// parameters.
TEST_F(Facade, JoinsTheThreeStringsIntoOneEventName) {
    CreateServices();
    firebasecall::Event("Rewarded_AD", "Lottery", "Shown");
    firebasecall::Event("CareerMode_Start_level_3");
    ASSERT_EQ(rec.events().size(), 2u);
    EXPECT_EQ(rec.events()[0].name, "Rewarded_ADLotteryShown");
    EXPECT_EQ(rec.events()[1].name, "CareerMode_Start_level_3");
    EXPECT_TRUE(rec.events()[0].params.empty());
}

TEST_F(Facade, AFailedDependencyCheckKeepsAnalyticsOffForTheSession) {
    // This has to come before CreateServices: the result of the check is read right after the
    // component is added, with no frame stepped between.
    rec.dependenciesAvailable = false;
    CreateServices();
    EXPECT_FALSE(firebasecall::Instance()->firebaseInitialized);
    EXPECT_EQ(firebasecall::Instance()->dependencyStatus, 7);
    firebasecall::Event("x");
    EXPECT_TRUE(rec.events().empty());
}

TEST_F(Facade, SurvivesSceneLoads) {
    CreateServices();
    // Loading the scene again replaces the one that held the services object, so the instance must
    // outlive its scene to go on sending.
    app.scenes().LoadSceneNow(0);
    ASSERT_NE(firebasecall::Instance(), nullptr);
    firebasecall::Event("after");
    EXPECT_EQ(rec.Count(Kind::Design, "after"), 1);
}

// Both calls return the parameters they report, which lets the test compare keys, values and order
// directly. The event count at the end shows that each call also sent exactly one event.
TEST(LevelEndReports, CarryTheLevelTheScoreAndTheReasonOrCrocodile) {
    eng::Application app;
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(
        Data_Vesk::SendFailEvent(4, 1200, "Beware Of Other Animals"),
        (P{{"LevelNo", "Level 4"}, {"Score", "1200"}, {"Reason", "Beware Of Other Animals"}}));
    EXPECT_EQ(Data_Vesk::SendCompleteEvent(7, 350, 2),
              (P{{"LevelNo", "Level 7"}, {"Score", "350"}, {"Crocodile Index", "2"}}));
    EXPECT_EQ(eng::AnalyticsRecorder::Current().events().size(), 2u);
}

TEST(RewardRequest, IsPerApplicationAndStartsAtZero) {
    {
        // The inner block ends the first application before the second starts, so the codes 14 and
        // 3 would show up below if they were kept for the whole process.
        eng::Application app;
        Data_Vesk::AdType() = 14;
        Data_Vesk::ID() = 3;
    }
    eng::Application app;
    EXPECT_EQ(Data_Vesk::AdType(), 0);
    EXPECT_EQ(Data_Vesk::ID(), 0);
}

// An advert manager that notes the calls the session makes on it.
struct FakeAds : eng::Component, AdvertCalls {
    // Kept in order of arrival, so a test can check the sequence as well as the calls themselves.
    std::vector<std::string> calls;
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowMRecAdBanner() override { calls.push_back("ShowMRecAdBanner"); }
    void HideMRecAdBanner() override { calls.push_back("HideMRecAdBanner"); }
    // The two queries leave no entry, so the list holds only the actions asked of the manager.
    bool BannerWanted() const override { return false; }
    bool MRecWanted() const override { return false; }
    void MediationDebug() override { calls.push_back("MediationDebug"); }
    void ShowInterstitialWithLoadingInst() override { calls.push_back("Interstitial"); }
    void ShowRewardedAd() override { calls.push_back("ShowRewardedAd"); }
};

// The gift request still sets its reward code and sends its "Requested" event; only the advert
// call itself is left out when the slot is empty.
TEST(AdvertGuard, WithoutAnAdvertManagerTheSessionRunsAndAsksNothing) {
    PlayScene s("challange", 2);
    EXPECT_EQ(AdsManagerSlot::Get(), nullptr);
    s.StartPlaying();
    s.ui().WatchVideoForGift();
    EXPECT_EQ(Data_Vesk::AdType(), 14);
    EXPECT_EQ(s.Designs("Rewarded_ADGift_GameplayRequested"), 1);
}

TEST(AdvertGuard, AnAdvertManagerGetsTheBannerCallsAndTheGiftVideo) {
    eng::Application app;
    app.scenes().Register({"Ads", [](eng::Scene&) {}});
    app.scenes().LoadSceneNow(0);
    eng::GameObject* ads = app.scenes().activeScene()->CreateObject("AdsManager");
    // The manager is made in the first scene and must live through the load of GamePlay, which
    // would otherwise destroy it with its scene.
    eng::DontDestroyOnLoad(*ads);
    auto* fake = ads->AddComponent<FakeAds>();
    AdsManagerSlot::Set(fake);
    RegisterGameScenes(app.scenes());
    PrefsManager::SetGameMode("challange");
    // "Ads" already took index 0, so the play scene is looked up by name and not by a fixed
    // number.
    app.scenes().LoadSceneNow(app.scenes().BuildIndexOf("GamePlay"));
    app.Step();
    UIManagerObject::instance()->WatchVideoForGift();
    UIManagerObject::instance()->RedirectHome();
    // Starting play gives the first two calls, the gift video the third and going home the last.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"ShowBanner", "HideMRecAdBanner",
                                                     "ShowRewardedAd", "HideBanner"}));
    // The test never clears the slot itself: once the object is destroyed and a frame has passed,
    // the slot must read null by itself.
    eng::Destroy(ads);
    app.Step();
    EXPECT_EQ(AdsManagerSlot::Get(), nullptr);
}

}  // namespace
