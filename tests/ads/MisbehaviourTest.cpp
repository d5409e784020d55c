// The simulated networks misbehave as real ones do; the game pays each watched video once,
// nothing for a video closed early, and never waits on a load that does not answer.
#include "ads/AdGame.h"
#include "ads/RewardCodes.h"
#include "ads/RewardedAdsController.h"

namespace {

using eng::AdFormat;
using eng::AdMisbehaviour;

// Makes one request and returns the coins it brought. The balance is read again only after the
// advert's late reports and a further load wait, so a delayed or doubled reward is counted, and
// the next video has had time to load for another call.
int CoinsForOneRequest(AdGame& game) {
    int before = PrefsManager::GetCoinsValue();
    Data_Vesk::AdType() = reward::Coins3;
    RewardedAdsController::ShowRewardedAd();
    EXPECT_TRUE(game.UntilAdvertEnds());
    game.LetAdvertsLoad();
    return PrefsManager::GetCoinsValue() - before;
}

TEST(Misbehaviour, EachWatchedVideoPaysOnceAndAVideoClosedEarlyPaysNothing) {
    struct Case {
        AdMisbehaviour mode;
        bool onFallback;  // the mediation network has nothing; the fallback misbehaves
        int coins;
    } cases[] = {
        {AdMisbehaviour::None, false, 1000},
        {AdMisbehaviour::DuplicateReward, false, 1000},
        {AdMisbehaviour::DuplicateReward, true, 1000},
        {AdMisbehaviour::RewardAfterClose, false, 1000},
        {AdMisbehaviour::RewardAfterClose, true, 1000},
        {AdMisbehaviour::BackgroundMidAd, false, 1000},
        {AdMisbehaviour::NoReward, false, 0},
        {AdMisbehaviour::CloseWithoutReward, false, 0},
        {AdMisbehaviour::CloseWithoutReward, true, 0},
    };
    for (const Case& c : cases) {
        // The trace names the mode by its enum number, with the fallback marked.
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.onFallback ? " fallback" : ""));
        BuildSettings s = TestAdSettings();
        if (c.onFallback) {
            // Both mediation formats must be empty, or the mediation interstitial would be served
            // before the fallback's video.
            SetFormat(s, AdFormat::Rewarded, NoFill());
            SetFormat(s, AdFormat::Interstitial, NoFill());
            s.adSimulator.fallback.formats[AdFormat::Rewarded] = Misbehaving(c.mode);
        } else {
            SetFormat(s, AdFormat::Rewarded, Misbehaving(c.mode));
        }
        AdGame game(s, "MenuScene");
        game.LetAdvertsLoad();
        EXPECT_EQ(CoinsForOneRequest(game), c.coins);
        // A second video of the same kind pays again, once.
        if (c.mode == AdMisbehaviour::DuplicateReward) {
            // The balance is taken afresh for this call, so a guard against doubled rewards that
            // also blocked the next video would show here as 0.
            EXPECT_EQ(CoinsForOneRequest(game), c.coins);
        }
    }
}

TEST(Misbehaviour, APlayerWhoClosesTheVideoEarlyGetsNothing) {
    BuildSettings s = TestAdSettings();
    // A manual viewer leaves closing to the test, which clicks the button as a player would.
    s.adSimulator.viewer = "manual";
    AdGame game(s, "MenuScene");
    game.LetAdvertsLoad();
    int before = PrefsManager::GetCoinsValue();
    Data_Vesk::AdType() = reward::Coins3;
    RewardedAdsController::ShowRewardedAd();
    game.RealSeconds(0.5);
    EXPECT_TRUE(game.Shown("AdPanel"));
    game.Click("AdCloseButton");  // before its countdown ends
    // After 0.5 s a 2 s video has 1.5 s left, so ending within this 1 s limit means the click
    // closed it.
    ASSERT_TRUE(game.UntilAdvertEnds(1));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), before);
    // Watched to the end and closed, the next one pays.
    RewardedAdsController::ShowRewardedAd();
    // 2.2 s is just past the video's length, so the close that follows counts as watched to the
    // end.
    game.RealSeconds(s.adSimulator.rewardedSeconds + 0.2);
    EXPECT_TRUE(game.Shown("AdPanel")) << "a manual viewer closes the advert himself";
    game.Click("AdCloseButton");
    ASSERT_TRUE(game.UntilAdvertEnds(1));
    // Measured from before the first video, so the closed one and the watched one together bring
    // 1000.
    EXPECT_EQ(PrefsManager::GetCoinsValue() - before, 1000);
}

// Every load of these formats hangs, in the mediation and in the fallback, so no failure is ever
// reported either. The game must treat an advert that has not loaded as unavailable, refusing at
// once instead of waiting.
TEST(Misbehaviour, LoadsThatNeverAnswerLeaveTheGameRunningAndTheRequestRefused) {
    BuildSettings s = TestAdSettings();
    for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner})
        SetFormat(s, f, Misbehaving(AdMisbehaviour::NeverAnswers), true);
    AdGame game(s, "MenuScene");
    game.RealSeconds(3);
    int before = PrefsManager::GetCoinsValue();
    Data_Vesk::AdType() = reward::Coins3;
    RewardedAdsController::ShowRewardedAd();
    EXPECT_FALSE(game.simulator().presenting());
    game.ads().ShowInterstitialWithLoadingInst();
    // 120 frames are about 2 s of the virtual clock, so a clock held up by the pending requests
    // would fall short of the 1.9 s asked for.
    double t = game.app.time().realtimeSinceStartup;
    game.Frames(120);
    EXPECT_GT(game.app.time().realtimeSinceStartup, t + 1.9) << "frames go on";
    EXPECT_FALSE(game.Shown("AdLoadingInst")) << "no loading panel waits for an advert";
    EXPECT_EQ(PrefsManager::GetCoinsValue(), before);
    // Each refused request reports itself once, the rewarded and the interstitial under separate
    // names.
    EXPECT_EQ(game.Designs("No_Rewarded_Available_Internet"), 1);
    EXPECT_EQ(game.Designs("No_Interstitial_Available_Internet"), 1);
}

}  // namespace
