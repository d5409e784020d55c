// Every code of the reward dispatch paid through the whole chain: the player's button, the
// advert manager, the simulated network, its report handed to the main thread, the dispatch,
// and what the player then sees in the profile and on screen.
#include <thread>

#include "ads/AdGame.h"
#include "ads/RewardCodes.h"
#include "ads/RewardedAdsController.h"
#include "gameplay/LevelManger.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/MaterialChanger.h"
#include "platform/sdk/MainThreadQueue.h"
#include "session/UIManagerObject.h"

namespace {

struct Chain : ::testing::Test {
    AdGame game{TestAdSettings(), "GamePlay"};
    void SetUp() override {
        ASSERT_TRUE(game.started());
        game.LetAdvertsLoad();
    }
    eng::AnimalController* Player() {
        eng::GameObject* p = LevelManger::instance()->selectPlayer.Get();
        return p ? p->GetComponentInChildren<eng::AnimalController>() : nullptr;
    }
    // Shows a panel a player would have opened to reach the button (the test's short cut).
    void Open(const std::string& name) {
        eng::GameObject* go = game.Find(name);
        ASSERT_NE(go, nullptr) << name;
        for (eng::Transform* t = &go->transform(); t; t = t->parent())
            t->gameObject().SetActive(true);
    }
};

TEST_F(Chain, TheGiftButtonPaysItsCoinsAndShowsTheCongratulations) {
    int before = PrefsManager::GetCoinsValue();
    Open("GiftButton");
    game.Click("GiftButton");
    EXPECT_TRUE(game.simulator().presenting());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), before) << "nothing is paid before the video ends";
    ASSERT_TRUE(game.UntilAdvertEnds());
    int gained = PrefsManager::GetCoinsValue() - before;
    EXPECT_GE(gained, 50);
    EXPECT_LE(gained, 500);
    EXPECT_EQ(game.Designs("Rewarded_ADGift_GameplayShown"), 1);
    EXPECT_EQ(game.AdPlacements().back(), "Show:Max_Rewarded");
}

TEST_F(Chain, TheContinueVideoRefillsLife) {
    ASSERT_NE(Player(), nullptr);
    Player()->life = 12;
    Open("ContinueWatchButton");
    game.Click("ContinueWatchButton");
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_EQ(Player()->life, 100);
    EXPECT_EQ(Data_Vesk::AdType(), reward::Continue);
}

TEST_F(Chain, TheMultiplierVideoPaysTheRewardAgainTimesThePin) {
    UIManagerObject::instance()->ShowLevelCompleteAfter(0);
    ASSERT_TRUE(game.Until([&] { return game.Shown("DoubleRewardButton"); }, 20));
    game.RealSeconds(3);  // the count-up of the reward ends
    int before = PrefsManager::GetCoinsValue();
    game.Click("DoubleRewardButton");
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_GT(PrefsManager::GetCoinsValue(), before);
    EXPECT_EQ(game.Designs("Rewarded_ADGameplay5xGameShown"), 1);
}

TEST_F(Chain, TheTryAnimalButtonDressesTheCrocodileInThatAnimalsSkin) {
    eng::GameObject* p = LevelManger::instance()->selectPlayer.Get();
    auto* attack = p->GetComponentInChildren<StartElesticAttack>();
    ASSERT_NE(attack, nullptr);
    Data_Vesk::AdType() = reward::TryAnimal;
    Data_Vesk::ID() = 1;
    attack->WatchVideo();  // the zone's video button
    ASSERT_TRUE(game.UntilAdvertEnds());
    auto* skins = p->GetComponentInChildren<eng::MaterialChanger>(true);
    ASSERT_NE(skins, nullptr);
    ASSERT_FALSE(skins->items.empty());
    if (skins->setCount() > 1) {
        EXPECT_EQ(skins->items[0].current, 1);
    }
    EXPECT_EQ(Data_Vesk::ID(), 1);
}

TEST_F(Chain, ConfiguredControlsPayCoinsAndRaiseTheRewardedUserEvent) {
    int raised = 0;
    Data_Vesk::OnRewardedUser().push_back([&] { ++raised; });
    for (int code : {reward::Coins2, reward::Coins3, reward::CoinsAndRewardedUser}) {
        int before = PrefsManager::GetCoinsValue();
        Data_Vesk::AdType() = code;
        RewardedAdsController::ShowRewardedAd();
        ASSERT_TRUE(game.UntilAdvertEnds()) << code;
        game.LetAdvertsLoad();
        EXPECT_EQ(PrefsManager::GetCoinsValue() - before, 1000) << code;
    }
    EXPECT_EQ(raised, 1);
}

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
    game.Frames(10);
}

TEST(ChainThreads, SdkReportsStartOnTheSimulatorThreadAndReachTheGameOnTheMainOne) {
    AdGame game(TestAdSettings(), "GamePlay");
    std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> seen;
    game.mediation().rewarded.loaded +=
        [&](const std::string&, const eng::AdInfo&) { seen.push_back(std::this_thread::get_id()); };
    EXPECT_NE(game.simulator().workerThread(), main);
    game.LetAdvertsLoad();
    ASSERT_FALSE(seen.empty());
    for (auto id : seen) EXPECT_EQ(id, main);
}

}  // namespace

namespace {

// The menu's rewarded features, from their buttons to the profile.
struct MenuChain : ::testing::Test {
    AdGame game{TestAdSettings(), "MenuScene"};
    void SetUp() override {
        ASSERT_TRUE(game.started());
        game.LetAdvertsLoad();
        if (game.Shown("AcceptPolicyButton")) game.Click("AcceptPolicyButton");
        game.Frames(2);
    }
};

TEST_F(MenuChain, TheLockedLevelsVideoUnlocksIt) {
    int before = PrefsManager::GetLevelLocking();
    game.Click("PlayButton");
    game.Click("MissionModeButton");
    game.Frames(2);
    game.Click("MissionLevel2Lock");
    EXPECT_TRUE(game.simulator().presenting());
    ASSERT_TRUE(game.UntilAdvertEnds());
    EXPECT_EQ(PrefsManager::GetLevelLocking(), before + 1);
}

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
