// The game answers the resume that follows a full-screen advert by putting up the app-open
// advert; that second advert starts while the first is still closing and must get its own
// reports (a soak run once died of an empty report callback here).
#include "ads/AdGame.h"
#include "ads/RewardCodes.h"
#include "ads/RewardedAdsController.h"

namespace {

using eng::AdFormat;
using eng::AdMisbehaviour;

TEST(AdReentry, AnAppOpenAdvertShownWhileAVideoClosesEndsCleanlyAndTheVideoPaysOnce) {
    BuildSettings s = TestAdSettings();
    // The app is sent to the background mid-video, so the resume after it is not the
    // advert's own and the game shows its app-open advert then.
    SetFormat(s, AdFormat::Rewarded, Misbehaving(AdMisbehaviour::BackgroundMidAd));
    SetFormat(s, AdFormat::AppOpen, Misbehaving(AdMisbehaviour::None));
    AdGame game(s, "MenuScene");
    game.LetAdvertsLoad();
    int before = PrefsManager::GetCoinsValue();
    Data_Vesk::AdType() = reward::Coins3;
    RewardedAdsController::ShowRewardedAd();
    ASSERT_TRUE(game.UntilAdvertEnds());
    // The app-open advert came up as the video closed, and ends too.
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_EQ(PrefsManager::GetCoinsValue() - before, 1000);
    EXPECT_FALSE(game.simulator().presenting());
}

}  // namespace
