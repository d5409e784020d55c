// The play scene's advert placements as a player meets them: each end panel brings its
// interstitial when it opens (while the remote switch has adverts on, never before), and the
// pause and fail panels carry the MREC while they show.
#include "ads/AdGame.h"
#include "scenes/AdServices.h"
#include "session/UIManagerObject.h"

namespace {

struct EndPanel {
    const char* panel;
    void (*open)(UIManagerObject&);
    double atLeastSeconds;  ///< the placement's wait before it asks
};

const EndPanel kEndPanels[] = {
    {"LevelCompleteMenu", [](UIManagerObject& ui) { ui.ShowLevelCompleteAfter(0); }, 1.2},
    {"LevelFailMenu", [](UIManagerObject& ui) { ui.ShowLevelFailAfter(0, "test"); }, 2},
    {"TimeupsDialog", [](UIManagerObject& ui) { ui.ShowTimeUps(); }, 2},
};

// Opens the panel the way the session does; true when its interstitial came, waiting at least
// the placement's delay after the panel showed.
bool InterstitialCame(const EndPanel& p, bool remoteOn) {
    AdGame game(TestAdSettings(), "GamePlay");
    game.LetAdvertsLoad();
    AdsManager::RemoteAdsOn() = remoteOn;
    int before = game.Designs("Max_Interstitial_Show");
    p.open(*UIManagerObject::instance());
    EXPECT_TRUE(game.Until([&] { return game.Shown(p.panel); }, 5));
    double opened = game.app.time().realtimeSinceStartup;
    bool came = game.Until([&] { return game.simulator().presenting(); }, 4);
    EXPECT_EQ(game.Designs("Max_Interstitial_Show") - before, came ? 1 : 0);
    if (came) {
        EXPECT_GE(game.app.time().realtimeSinceStartup - opened, p.atLeastSeconds - 0.05);
    }
    return came;
}

TEST(GamePlayPlacements, EveryEndPanelBringsItsInterstitialOnlyWithAdvertsOnRemotely) {
    for (const EndPanel& p : kEndPanels) {
        SCOPED_TRACE(p.panel);
        EXPECT_TRUE(InterstitialCame(p, true));
    }
    EXPECT_FALSE(InterstitialCame(kEndPanels[0], false)) << "before the remote switch says on";
}

// A claimed free-mode quest brings an interstitial one real second later (the session's own
// placement); the tutorial's quest brings none.
TEST(GamePlayPlacements, AClaimedQuestBringsAnInterstitialASecondLater) {
    for (bool tutorialDone : {true, false}) {
        SCOPED_TRACE(tutorialDone ? "tutorial done" : "the tutorial's quest");
        AdGame game(TestAdSettings(), "GamePlay", "free", 1,
                    [&] { PrefsManager::FreeModeTutorialDone(tutorialDone ? 1 : 0); });
        game.LetAdvertsLoad();
        UIManagerObject::instance()->ClaimQuest(0);
        double claimed = game.app.time().realtimeSinceStartup;
        bool came = game.Until([&] { return game.simulator().presenting(); }, 3);
        EXPECT_EQ(came, tutorialDone);
        if (came) {
            EXPECT_GE(game.app.time().realtimeSinceStartup - claimed, 1 - 0.05);
        }
    }
}

TEST(GamePlayPlacements, ThePauseMenuCarriesTheMrecWhileItShows) {
    AdGame game(TestAdSettings(), "GamePlay");
    for (const AdPlacement& p : GamePlayAdPlacements())
        EXPECT_NE(game.Find(p.panel), nullptr) << "no panel " << p.panel;
    game.LetAdvertsLoad();
    AdsManager::RemoteAdsOn() = true;
    game.Frames(2);
    EXPECT_FALSE(game.Shown("AdMRecStrip")) << "play hides the MREC";
    UIManagerObject::instance()->ShowPauseMenu();
    game.Frames(2);
    EXPECT_TRUE(game.Shown("AdMRecStrip"));
    UIManagerObject::instance()->HidePauseMenu();
    game.Frames(2);
    EXPECT_FALSE(game.Shown("AdMRecStrip"));
}

}  // namespace
