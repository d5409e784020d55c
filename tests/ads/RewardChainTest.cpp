// Every code of the reward dispatch paid through the whole chain: the player's button, the
// advert manager, the simulated network, its report handed to the main thread, the dispatch,
// and what the player then sees in the profile and on screen.
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdGame.h"
#include "ads/RewardCodes.h"
#include "ads/RewardedAdsController.h"
#include "gameplay/LevelManger.h"
#include "gameplay/PlaySceneFixture.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/MaterialChanger.h"
#include "platform/render/RenderWorld.h"
#include "platform/sdk/MainThreadQueue.h"
#include "session/LevelCompleteScript.h"
#include "session/UIManagerObject.h"

namespace {

// GoogleTest builds this fixture anew for each test, so each one has its own game in the GamePlay
// scene. Adverts are loaded before the test body runs, because the bodies press video buttons
// straight away.
struct Chain : ::testing::Test {
    AdGame game{TestAdSettings(), "GamePlay"};
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests need not
        // check started() again.
        ASSERT_TRUE(game.started());
        game.LetAdvertsLoad();
    }
    // Gives null while no player is selected, so callers test the result before they touch life.
    // The player is looked up on each call and not cached.
    eng::AnimalController* Player() {
        eng::GameObject* p = LevelManger::instance()->selectPlayer.Get();
        return p ? p->GetComponentInChildren<eng::AnimalController>() : nullptr;
    }
    // Which of the cameras drawing to the screen are hidden behind a later one (last frame).
    std::map<std::string, bool> ScreenViews() {
        std::map<std::string, bool> covered;
        // A view with a target texture draws off screen and gets no entry. Should two views carry
        // the same camera name, the later one in the frame decides the value.
        for (const eng::CameraView& v : eng::RenderWorld::Of(game.app).frame().views)
            if (v.targetTexture.empty()) covered[v.camera] = v.covered;
        return covered;
    }
    // Shows a panel a player would have opened to reach the button (the test's short cut).
    void Open(const std::string& name) {
        eng::GameObject* go = game.Find(name);
        ASSERT_NE(go, nullptr) << name;
        // The walk goes on up to the root because an active object under an inactive parent still
        // does not show.
        for (eng::Transform* t = &go->transform(); t; t = t->parent())
            t->gameObject().SetActive(true);
    }
};

TEST_F(Chain, TheGiftButtonPaysItsCoinsAndShowsTheCongratulations) {
    // Read before the click, so the checks below measure only what the video adds.
    int before = PrefsManager::GetCoinsValue();
    Open("GiftButton");
    game.Click("GiftButton");
    EXPECT_TRUE(game.simulator().presenting());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), before) << "nothing is paid before the video ends";
    ASSERT_TRUE(game.UntilAdvertEnds());
    int gained = PrefsManager::GetCoinsValue() - before;
    // The amount is not fixed, so a range with both ends included is checked: going from 200 to
    // 250 coins passes, going from 200 to 249 fails.
    EXPECT_GE(gained, 50);
    EXPECT_LE(gained, 500);
    // Exactly one event is expected, so a report dispatched twice would show up here as 2.
    EXPECT_EQ(game.Designs("Rewarded_ADGift_GameplayShown"), 1);
    EXPECT_EQ(game.AdPlacements().back(), "Show:Max_Rewarded");
}

TEST_F(Chain, TheContinueVideoRefillsLifeAndPlayGoesOn) {
    ASSERT_NE(Player(), nullptr);
    // A value well below 100, so that the check after the video proves a refill and not life that
    // was never lost.
    Player()->life = 12;
    // Must be taken before the fail panel opens. Taken later, the cameras would already count as
    // covered and the loop at the end would skip them.
    const std::map<std::string, bool> before = ScreenViews();
    UIManagerObject::instance()->ShowLevelFailAfter(0, "Beware Of Other Animals");
    // Polled and not checked at once: even with a delay of 0 the panel may need some frames before
    // its button shows.
    ASSERT_TRUE(game.Until([&] { return game.Shown("FailContinueButton"); }, 20));
    game.Click("FailContinueButton");
    game.Click("ContinueWatchButton");
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_EQ(Player()->life, 100);
    // The stored code outlives the payment, which lets the test confirm that the refill came
    // through the continue reward.
    EXPECT_EQ(Data_Vesk::AdType(), reward::Continue);
    EXPECT_FALSE(game.Shown("LevelFailMenu"));
    EXPECT_FALSE(game.Shown("ContinuePannel"));
    // The fail panel holds the time scale at 0, as the test of the declined offer shows, so the
    // reward has to set time running again.
    EXPECT_EQ(game.app.time().timeScale, 1);
    // The world shows again behind the controls: each camera that drew before the failure
    // draws again (the fail panel's solid backdrop covered them all).
    game.Frames(1);
    std::map<std::string, bool> after = ScreenViews();
    // Cameras that were already covered before the failure are left out, since nothing requires
    // them to be visible now.
    for (const auto& [camera, covered] : before)
        if (!covered) {
            EXPECT_FALSE(after[camera]) << camera;
        }
    EXPECT_TRUE(game.Shown("AttackButton"));
}

// Takes the same path to the offer as the test above but answers no. Only the offer panel closes;
// the fail panel stays and the time scale remains 0, so play does not resume.
TEST_F(Chain, DecliningTheContinueLeavesTheFailPanelUp) {
    UIManagerObject::instance()->ShowLevelFailAfter(0, "Beware Of Other Animals");
    ASSERT_TRUE(game.Until([&] { return game.Shown("FailContinueButton"); }, 20));
    game.Click("FailContinueButton");
    game.Click("ContinueNoButton");
    EXPECT_TRUE(game.Shown("LevelFailMenu"));
    EXPECT_FALSE(game.Shown("ContinuePannel"));
    EXPECT_EQ(game.app.time().timeScale, 0);
}

TEST_F(Chain, TheMultiplierVideoPaysTheRewardAgainTimesThePin) {
    PlayScene::TakeEveryExtraOffer();  // no extra offer before the coin screen
    UIManagerObject::instance()->ShowLevelCompleteAfter(0);
    ASSERT_TRUE(game.Until([&] { return game.Shown("DoubleRewardButton"); }, 20));
    game.RealSeconds(3);  // the count-up of the reward ends
    // Read just before the click, so that coins paid for completing the level itself are not
    // counted as the video's payment.
    int before = PrefsManager::GetCoinsValue();
    game.Click("DoubleRewardButton");
    ASSERT_TRUE(game.UntilAdvertEnds());
    // The pin sets the factor, so the test asks for an increase and not for an exact sum.
    EXPECT_GT(PrefsManager::GetCoinsValue(), before);
    EXPECT_EQ(game.Designs("Rewarded_ADGameplay5xGameShown"), 1);
}

// Free mode's skin-try zones come from data/levels.json; the crocodile walks onto one.
TEST(ChainInFreeMode, TheTryAnimalButtonDressesTheCrocodileInThatAnimalsSkin) {
    AdGame game(TestAdSettings(), "GamePlay", "free", 1);
    ASSERT_TRUE(game.started());
    game.LetAdvertsLoad();
    // The mode's statement shows over the controls first; the player closes it.
    ASSERT_TRUE(game.Until([&] { return game.Shown("SkipObjectiveButton"); }, 20));
    game.Click("SkipObjectiveButton");
    game.Frames(2);
    std::vector<eng::GameObject*> zones = eng::GameObject::FindGameObjectsWithTag("TryAnimal");
    ASSERT_FALSE(zones.empty()) << "free mode places the content's try-animal zones";
    // Checked before the crocodile is moved, so that the button's later appearance can be put down
    // to the zone.
    EXPECT_FALSE(game.Shown("VideoButton")) << "no zone under the crocodile at the start";
    eng::GameObject* p = LevelManger::instance()->selectPlayer.Get();
    ASSERT_NE(p, nullptr);
    // The position is set directly instead of steering the crocodile there, half a unit above the
    // zone: a zone at height 2 puts it at 2.5. Noticing the zone is left to the game's own frames,
    // hence the wait that follows.
    p->transform().SetPosition(zones.front()->transform().position() + eng::Vec3{0, 0.5f, 0});
    ASSERT_TRUE(game.Until([&] { return game.Shown("VideoButton"); }, 5));
    EXPECT_EQ(Data_Vesk::AdType(), reward::TryAnimal);
    // Standing on the zone stores both the reward code and the animal's number before any press.
    // The same 5 comes back below as the material set the crocodile wears.
    EXPECT_EQ(Data_Vesk::ID(), 5);
    game.Click("VideoButton");
    EXPECT_TRUE(game.simulator().presenting());
    ASSERT_TRUE(game.UntilAdvertEnds());
    auto* skins = p->GetComponentInChildren<eng::MaterialChanger>(true);
    ASSERT_NE(skins, nullptr);
    ASSERT_FALSE(skins->items.empty());
    // Sets are counted from 0, so index 5 needs at least six of them; with five, the last valid
    // index would be 4.
    ASSERT_GT(skins->setCount(), 5) << "the zone's animal has a skin";
    EXPECT_EQ(skins->items[0].current, 5);
    EXPECT_FALSE(game.Shown("VideoButton")) << "the reward puts the button away";
}

// Codes 24 to 28: a press with no charge left asks for the ability's video; the video refills
// three charges and presses again, so the ability runs and the button's counter shows two.
TEST_F(Chain, AnAbilityVideoRefillsItsChargesAndStartsTheAbility) {
    // One row for each ability: the button's object name, the index of its charges in the profile,
    // and the events sent when the video is asked for and when it has paid.
    struct Case {
        const char* button;
        int ability;
        const char* requested;
        const char* done;
    };
    // Event names are compared as literal text, odd spellings included, such as TronadoEffect for
    // AirFireEffectButton. Changing a spelling here alone would make its count 0.
    const Case cases[] = {
        {"FireEffectButton", 0, "Rewarded_FireEffect_Requested", "Rewarded_FireEffect_Done"},
        {"SnowEffectButton", 1, "Rewarded_SnowEffect_Requested", "Rewarded_SnowEffect_Done"},
        {"FireBallButton", 2, "Rewarded_Fireball_Requested", "Rewarded_Fireball_Done"},
        {"VenomEffectButton", 3, "Rewarded_VenomEffect_Requested", "Rewarded_VenomEffect_Done"},
        {"AirFireEffectButton", 4, "Rewarded_TronadoEffect_Requested",
         "Rewarded_TronadoEffect_Done"},
    };
    // The level's objective shows over the buttons first; the player closes it.
    ASSERT_TRUE(game.Until([&] { return game.Shown("SkipObjectiveButton"); }, 20));
    game.Click("SkipObjectiveButton");
    game.Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // With a charge left the press would run the ability itself and no video would be asked
        // for, so the stock is emptied first.
        PrefsManager::SetAbalityStatus(c.ability, 0);
        Open(c.button);
        game.Click(c.button);
        EXPECT_TRUE(game.simulator().presenting()) << "no charge left: the press asks for a video";
        // All rows run in one game, yet the count can be exactly 1 because each row has its own
        // event names.
        EXPECT_EQ(game.Designs(c.requested), 1);
        EXPECT_EQ(PrefsManager::GetAbilityStatus(c.ability), 0) << "nothing before the video ends";
        ASSERT_TRUE(game.UntilAdvertEnds());
        EXPECT_EQ(game.Designs(c.done), 1);
        EXPECT_EQ(PrefsManager::GetAbilityStatus(c.ability), 2) << "three, one spent at once";
        EXPECT_EQ(game.Text(std::string(c.button) + "Count"), "2");
        EXPECT_TRUE(game.Shown(std::string(c.button) + "Fill")) << "the ability's gauge runs";
        // Lets the next advert load before the following row presses its button.
        game.LetAdvertsLoad();
    }
}

// Here no play screen is loaded to press the button again, so none of the refilled charges is
// spent: 0 becomes 3, where the test above ends with 2.
TEST(ChainElsewhere, AnAbilityVideoOutsidePlayStillStoresItsChargesAndSendsItsEvent) {
    AdGame game(TestAdSettings(), "MenuScene");
    game.LetAdvertsLoad();
    PrefsManager::SetAbalityStatus(0, 0);
    // ShowRewardedAd takes no argument; the stored code decides what is paid, so it has to be set
    // before the call.
    Data_Vesk::AdType() = reward::FireAbility;
    RewardedAdsController::ShowRewardedAd();
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_EQ(PrefsManager::GetAbilityStatus(0), 3);
    EXPECT_EQ(game.Designs("Rewarded_FireEffect_Done"), 1);
}

TEST_F(Chain, ConfiguredControlsPayCoinsAndRaiseTheRewardedUserEvent) {
    int raised = 0;
    Data_Vesk::OnRewardedUser().push_back([&] { ++raised; });
    // One handler counts across all three codes. Coins2 and Coins3 must leave it alone and
    // CoinsAndRewardedUser raises it, so the total at the end is 1 and not 3.
    for (int code : {reward::Coins2, reward::Coins3, reward::CoinsAndRewardedUser}) {
        // Read again in each round, so that every code must pay its own 1000 and a missing payment
        // cannot be hidden by another.
        int before = PrefsManager::GetCoinsValue();
        Data_Vesk::AdType() = code;
        RewardedAdsController::ShowRewardedAd();
        ASSERT_TRUE(game.UntilAdvertEnds()) << code;
        game.LetAdvertsLoad();
        EXPECT_EQ(PrefsManager::GetCoinsValue() - before, 1000) << code;
    }
    EXPECT_EQ(raised, 1);
}

// The video is shown and ends as usual although the screen that would take the reward is absent.
// The code must then leave the coins alone and must not stop the game.
TEST(ChainElsewhere, ACodeWhoseScreenIsNotLoadedPaysNothingAndTheGameRunsOn) {
    AdGame game(TestAdSettings(), "MenuScene");
    game.LetAdvertsLoad();
    for (int code : {reward::Continue, reward::LevelMultiplier, reward::TryAnimal}) {
        int before = PrefsManager::GetCoinsValue();
        Data_Vesk::AdType() = code;
        RewardedAdsController::ShowRewardedAd();
        EXPECT_TRUE(game.simulator().presenting()) << code;
        ASSERT_TRUE(game.UntilAdvertEnds()) << code;
        game.LetAdvertsLoad();
        EXPECT_EQ(PrefsManager::GetCoinsValue(), before) << code;
    }
    // Gives anything the dispatch put off to a later frame the chance to run; getting through
    // these frames is itself the check.
    game.Frames(10);
}

TEST(ChainThreads, SdkReportsStartOnTheSimulatorThreadAndReachTheGameOnTheMainOne) {
    AdGame game(TestAdSettings(), "GamePlay");
    std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> seen;
    // Subscribed before LetAdvertsLoad, since a load reported earlier would go unseen. The list
    // needs no lock as long as the rule under test holds and the handler runs on the main thread.
    game.mediation().rewarded.loaded +=
        [&](const std::string&, const eng::AdInfo&) { seen.push_back(std::this_thread::get_id()); };
    // Without a separate worker thread, the comparison at the end would hold without any handover
    // and prove nothing.
    EXPECT_NE(game.simulator().workerThread(), main);
    game.LetAdvertsLoad();
    // The loop below would pass on an empty list, so at least one report is required first.
    ASSERT_FALSE(seen.empty());
    for (auto id : seen) EXPECT_EQ(id, main);
}

}  // namespace

namespace {

// The menu's rewarded features, from their buttons to the profile.
struct MenuChain : ::testing::Test {
    // The menu's counterpart of Chain: the same start and advert loading, then a profile brought
    // to the point where PLAY leads to the mode buttons.
    AdGame game{TestAdSettings(), "MenuScene"};
    void SetUp() override {
        ASSERT_TRUE(game.started());
        game.LetAdvertsLoad();
        // Pressed only when present, so the setup works whether or not the policy panel is up.
        if (game.Shown("AcceptPolicyButton")) game.Click("AcceptPolicyButton");
        // A player past the first start: a new profile's PLAY goes straight into mission 1.
        PrefsManager::SetFirstTimeGame(1);
        game.Frames(2);
    }
};

TEST_F(MenuChain, TheLockedLevelsVideoUnlocksIt) {
    // Compared with its own starting value, so the test does not depend on how far a new profile
    // is unlocked: 1 would have to become 2.
    int before = PrefsManager::GetLevelLocking();
    game.Click("PlayButton");
    game.Click("MissionModeButton");
    game.Frames(2);
    game.Click("MissionLevel2Lock");
    EXPECT_TRUE(game.simulator().presenting());
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_EQ(PrefsManager::GetLevelLocking(), before + 1);
}

// Code 20 (code 19 goes the same way in the program walk-through of the accessories).
TEST_F(MenuChain, ANeckbandsVideoUnlocksAndWearsIt) {
    // Each click opens the place where the next button lives, so every step waits for its button
    // first. The two frames after a click let it take effect.
    for (const char* b : {"PlayButton", "MissionModeButton", "MissionLevel1", "CustomizeButton",
                          "NeckBandTabButton", "NeckBandTile4", "NeckBandVideoButton"}) {
        ASSERT_TRUE(game.Until([&] { return game.Shown(b); }, 5)) << b;
        game.Click(b);
        game.Frames(2);
    }
    EXPECT_TRUE(game.simulator().presenting());
    // Checked while the video is still running: asking for it must not unlock anything yet.
    EXPECT_FALSE(PrefsManager::IsNeckBandUnlocked(4));
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_TRUE(PrefsManager::IsNeckBandUnlocked(4));
    EXPECT_EQ(PrefsManager::CurrentNeckBand(), 4);
    EXPECT_FALSE(game.Shown("NeckBandTile4Lock"));
}

// The gift button has the same name and the same range of 50 to 500 coins in the menu and in play,
// but the events differ. Expecting 1 for the menu and 0 for gameplay catches a payment handled by
// the wrong screen or by both.
TEST_F(MenuChain, TheMenusGiftIsPaidByTheMenuOnly) {
    int before = PrefsManager::GetCoinsValue();
    eng::GameObject* gift = game.Find("GiftButton");
    ASSERT_NE(gift, nullptr);
    gift->SetActive(true);  // its timer has run out
    game.Frames(1);
    game.Click("GiftButton");
    ASSERT_TRUE(game.UntilAdvertEnds());
    int gained = PrefsManager::GetCoinsValue() - before;
    EXPECT_GE(gained, 50);
    EXPECT_LE(gained, 500);
    EXPECT_EQ(game.Designs("Rewarded_ADGift_MainMenuShown"), 1);
    EXPECT_EQ(game.Designs("Rewarded_ADGift_GameplayShown"), 0);
}

}  // namespace

namespace {

// The level-complete panel's extra offers paid through the whole chain: the claim video of
// the reward crocodile's last stage (code 17), of a pair of glasses (22) and of a neckband
// (23), each clicked as a player does; and the boost (16) with no panel to receive it.
TEST(OfferChain, EachClaimVideoOnTheLevelCompletePanelPaysWhatItOffered) {
    // showReward picks the offer the panel makes: 0 the crocodile, 1 glasses, 2 a neckband. The
    // value in fill matters to the crocodile row, where 2 stands for the last stage.
    struct Case {
        const char* button;
        int showReward, fill;
    } cases[] = {
        {"ClaimCrocoButton", 0, 2}, {"ClaimGlassesButton", 1, 0}, {"ClaimNeckbandButton", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        AdGame game(TestAdSettings(), "GamePlay");
        game.LetAdvertsLoad();
        // Both values are written before the level completes, so that they are in place when the
        // panel chooses its offer.
        LevelCompleteScript::ShowRewardPref(c.showReward);
        LevelCompleteScript::CrocoFillPref(c.fill);
        UIManagerObject::instance()->ShowLevelCompleteAfter(0);
        ASSERT_TRUE(game.Until([&] { return game.Shown(c.button); }, 20));
        LevelCompleteScript& panel = *LevelCompleteScript::instance();
        // Copied before the click, so that the checks ask about the items that were offered even
        // if the panel's fields change afterwards.
        int glasses = panel._currentGlassesReward, neckband = panel._currentNeckbandReward;
        game.Click(c.button);
        EXPECT_TRUE(game.simulator().presenting());
        ASSERT_TRUE(game.UntilAdvertEnds());
        if (c.showReward == 0) {
            // Entry 12 is the reward crocodile and 1 means owned; a crocodile that is not owned
            // reads 0, as the check on crocodile 5 among the menu videos shows.
            EXPECT_EQ(PrefsManager::GetPlayerState(12), 1);
            EXPECT_TRUE(game.Shown("CrocoCongrats"));
            EXPECT_EQ(game.Designs("Rewarded_ADClaim_CrocoShown"), 1);
        } else {
            // Rows 1 and 2 share this branch, and showReward selects whether the glasses or the
            // neckband list is asked.
            EXPECT_TRUE(c.showReward == 1 ? PrefsManager::IsGlassesUnlocked(glasses)
                                          : PrefsManager::IsNeckBandUnlocked(neckband));
            eng::GameObject* dressed = game.Find("AccrzCroco");
            ASSERT_NE(dressed, nullptr);
            EXPECT_TRUE(dressed->activeInHierarchy()) << "worn on the crocodile shown";
            EXPECT_FALSE(game.Shown(c.button));
        }
    }
}

TEST(OfferChain, ABoostVideoWithoutItsPanelStillSendsItsEvent) {
    AdGame game(TestAdSettings(), "MenuScene");
    game.LetAdvertsLoad();
    Data_Vesk::AdType() = reward::BoostCroco;
    RewardedAdsController::ShowRewardedAd();
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_EQ(game.Designs("Rewarded_ADBoost_CrocoShown"), 1);
    // With no panel to take the boost, the crocodile's fill stays at 0 and the event is the only
    // trace of the video.
    EXPECT_EQ(LevelCompleteScript::CrocoFillPref(), 0);
}

}  // namespace

namespace {

// The menu's other rewarded features, each from a fresh profile prepared before the menu
// starts, clicked through to its video button as a player does, then paid by the video.
struct MenuVideo {
    // Expected in AdType after the last click, before the video has paid.
    int code;
    std::function<void()> prepare;
    std::vector<const char*> clicks;  ///< the last one asks for the video
    // Runs after the video has paid, with the game still alive, so it can look at both the profile
    // and the screen.
    std::function<void(AdGame&)> check;
};

TEST(MenuVideos, EachMenuVideoPaysThroughTheChainWhatItsButtonOffers) {
    const MenuVideo cases[] = {
        {reward::TryCrocodile,
         [] {},
         {"PlayButton", "MissionModeButton", "MissionLevel1", "CrocButton5", "TryButton"},
         [](AdGame& g) {
             // The loan is kept as a flag and a number, here 1 and 5, apart from the ownership
             // state, which stays 0.
             EXPECT_EQ(PrefsManager::GetTryAnimal(), 1);
             EXPECT_EQ(PrefsManager::GetTryAnimalNo(), 5);
             EXPECT_EQ(PrefsManager::GetPlayerState(5), 0) << "lent, not given";
             EXPECT_TRUE(g.Shown("UnlockPanel"));
         }},
        {reward::TempLevel,
         [] { PrefsManager::SetLevelLocking(3); },
         {"PlayButton", "MissionModeButton", "MissionLevel7Try"},
         [](AdGame& g) {
             // The video makes level 7 current but leaves the unlock progress at 3, unlike the
             // lock button's video, which raises it by one.
             EXPECT_EQ(PrefsManager::GetCurrentLevel(), 7);
             EXPECT_EQ(PrefsManager::GetLevelLocking(), 3);
             EXPECT_TRUE(g.Shown("CrocPlayButton"));
         }},
        {reward::DailyReward2x,
         [] { PrefsManager::SetFirstTimeGame(1); },
         {"ClaimButton", "Prize2xButton"},
         [](AdGame& g) {
             // Checked as a total and not as a difference, which relies on the fresh profile
             // starting without coins: 100 from the claim and 100 from the video.
             EXPECT_EQ(PrefsManager::GetCoinsValue(), 200) << "day 1's 100 coins paid twice";
             EXPECT_FALSE(g.Shown("Prize2xButton"));
             EXPECT_EQ(g.Designs("Rewarded_ADDailyReward2xShown"), 1);
         }},
        {reward::FreeModeUnlock,
         [] {},
         {"PlayButton", "FreeModeUnlockButton"},
         [](AdGame& g) {
             EXPECT_FALSE(g.Shown("FreeModeLock"));
             EXPECT_EQ(g.Designs("Rewarded_ADFreeModeUnlockShown"), 1);
         }},
        {reward::CrocodileVideoCount,
         [] { PrefsManager::SetVideosCountToUnlockCharacter(4, 1); },
         {"PlayButton", "MissionModeButton", "MissionLevel1", "CrocButton4", "WatchVideosButton"},
         [](AdGame& g) {
             // One video was counted in prepare and this one makes 2. The text asks for 1 more, so
             // crocodile 4 takes three in all.
             EXPECT_EQ(PrefsManager::GetVideosCountToUnlockCharacter(4), 2);
             EXPECT_EQ(g.Text("VideoCountText"), "Watch 1 Videos To Unlock");
         }},
        {reward::OpenWorldUnlock,
         [] {},
         {"PlayButton", "CoinsModeButton", "ErrorOnModeVideoButton"},
         [](AdGame& g) {
             // The coins mode button leads here, yet the value stored for this unlock is the free
             // mode status.
             EXPECT_EQ(PrefsManager::GetFreeModeStatus(), 1);
             EXPECT_FALSE(g.Shown("ErrorOnModePanel"));
             EXPECT_EQ(g.Designs("OpenWorldMode_UnlockOnVideo"), 1);
         }},
    };
    for (const MenuVideo& c : cases) {
        SCOPED_TRACE(c.code);
        // prepare is handed to AdGame and not called here, so that its values are in the profile
        // before the menu first reads it.
        AdGame game(TestAdSettings(), "MenuScene", "challange", 2, c.prepare);
        game.LetAdvertsLoad();
        if (game.Shown("AcceptPolicyButton")) game.Click("AcceptPolicyButton");
        // The daily reward row also sets this in its prepare, so there it already holds when the
        // menu starts.
        PrefsManager::SetFirstTimeGame(1);  // past the first start: PLAY opens the modes
        for (const char* b : c.clicks) {
            ASSERT_TRUE(game.Until([&] { return game.Shown(b); }, 5)) << b;
            game.Click(b);
            game.Frames(2);
        }
        // Tells a wrong button from a wrong payment: the code is checked before the video ends,
        // its effect only afterwards.
        EXPECT_EQ(Data_Vesk::AdType(), c.code);
        EXPECT_TRUE(game.simulator().presenting());
        ASSERT_TRUE(game.UntilAdvertEnds());
        c.check(game);
    }
}

}  // namespace
