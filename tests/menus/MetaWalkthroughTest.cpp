// A profile fresh but for its first start, in the real program: the accessory screen (item 0 free,
// a pair of glasses too dear, another unlocked by a rewarded video through the whole advert chain
// and worn), then a won level whose first panel offers the reward crocodile: the boost video pays
// the next stage at once, and the bot declines the rest, on to the coins and back to the menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../scenes/RunGame.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char* kWalk = R"(expect-scene MenuScene within 20
click AcceptPolicyButton
click DailyCloseButton
click PlayButton
click MissionModeButton
click MissionLevel1
expect-visible CustomizeButton
click CustomizeButton
expect-visible GlassesPanel
expect-pref currentGlassesLocked0 1
expect-hidden CrocPlayButton
# a coins item with no coins
click GlassesTile1
click GlassesCoinsButton
expect-text NotCashPanelText "Not enough coins: you need more than 500, you have 0."
click NotCashOkButton
expect-pref currentGlassesLocked1 absent
# a video item: the simulated network plays its video, the dispatch pays code 19
click GlassesTile2
expect-visible GlassesVideoButton
click GlassesVideoButton
expect-pref currentGlassesLocked2 1 within 30
expect-pref currentGlasses0 2
expect-hidden GlassesTile2Lock within 2
click CrocBackButton
expect-visible CrocPlayButton
click CrocPlayButton
expect-scene GamePlay within 10
autoplay
# the first stage of the reward crocodile fills, then the boost pays the second at once
expect-visible BoostButton within 150
expect-pref CrocoFill 1
click BoostButton
expect-pref CrocoFill 2 within 30
# the bot declines what is left of the offer and goes on
expect-visible NoThanksButton within 20
expect-visible SecondScreen within 10
expect-scene MenuScene within 60
expect-pref player12 absent
)";

TEST(MetaWalkthrough, AccessoriesThenTheLevelCompleteOfferPaidThroughTheAdvertChain) {
    GameSandbox box;
    // Past the first start (a new profile's PLAY goes straight into mission 1).
    ASSERT_EQ(box.Run("prefs set-int FirstTimeGame 1").exitCode, 0);
    GameRun r = box.Run("--headless --seed 3 --script " + box.Script("walk.txt", kWalk));
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000
                                                                       : 0);
    EXPECT_THAT(r.output, HasSubstr("rewarded video requested (type 19)"));
    EXPECT_THAT(r.output, HasSubstr("Rewarded_ADBoost_CrocoShown"));
    EXPECT_THAT(r.output, Not(HasSubstr("[error]")));
}

}  // namespace
