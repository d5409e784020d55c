// The menu's reward screens played in-process on the booted game (adverts included): the
// wheel and the strip stop on what was drawn and pay it, the free turn is used once, the
// achievements pay once, the store's rows fill and pay, and the rating is answered once.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../ads/AdGame.h"
#include "menus/Achivements.h"
#include "menus/LotteryManager.h"
#include "menus/SpinWheelManager.h"
#include "menus/StoreScript.h"
#include "menus/WheelSectors.h"
#include "platform/packages/InAppReview.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

// Every test here presses buttons by object name, lets frames run, then reads the outcome from the
// stored profile, the shown objects and the counted events. GoogleTest builds a new fixture for
// each test, so each one boots its own AdGame.
struct Rewards : ::testing::Test {
    AdGame game{TestAdSettings(), "MenuScene"};
    // Adverts are given time to load before the first click, since some tests press video buttons.
    // The privacy dialog is accepted only if it is up. A fatal failure here makes GoogleTest skip
    // the test body.
    void SetUp() override {
        ASSERT_TRUE(game.started());
        game.LetAdvertsLoad();
        if (game.Shown("AcceptPolicyButton")) game.Click("AcceptPolicyButton");
        game.Frames(2);
    }
    // The two frames after the click let the panel come up before the test reads or presses
    // anything on it.
    void Open(const std::string& button) {
        game.Click(button);
        game.Frames(2);
    }
    bool Until(const std::string& shown, double seconds = 10) {
        return game.Until([&] { return game.Shown(shown); }, seconds);
    }
    // A name that isn't found gives a default Vec2 instead of a null dereference; an object that
    // is found must have a RectTransform.
    eng::Vec2 PositionOf(const std::string& name) {
        eng::GameObject* go = game.Find(name);
        return go ? go->GetComponent<eng::RectTransform>()->anchoredPosition() : eng::Vec2{};
    }
    /// What a prize row pays: coins, or an item flag going to 1.
    bool Paid(const prizes::Prize& p, int coinsBefore) {
        // Coins are judged by the change in balance, so the caller must read coinsBefore ahead of
        // the draw. Items ignore it: they must be owned and also be the last crocodile unlocked or
        // the piece now worn, so drawing an owned item again still passes.
        switch (p.kind) {
            case prizes::Kind::Coins:
                return PrefsManager::GetCoinsValue() == coinsBefore + p.value;
            case prizes::Kind::Crocodile:
                return PrefsManager::GetPlayerState(p.value) == 1 &&
                       PrefsManager::GetLastJeepUnlock() == p.value;
            case prizes::Kind::Glasses:
                return PrefsManager::IsGlassesUnlocked(p.value) &&
                       PrefsManager::CurrentGlasses() == p.value;
            case prizes::Kind::Neckband:
                return PrefsManager::IsNeckBandUnlocked(p.value) &&
                       PrefsManager::CurrentNeckBand() == p.value;
        }
        return false;
    }
    // Serves both managers through the VideoButton overloads. The result is true only when the
    // close and video buttons both respond, so a false during a spin proves that at least one of
    // them is blocked, not necessarily both.
    template <class M>
    static bool Interactable(M* m) {
        return m->closeBtn.Get()->IsInteractable() && VideoButton(m)->IsInteractable();
    }
    // The two managers name their video button differently; these overloads hide that from
    // Interactable.
    static eng::Button* VideoButton(SpinWheelManager* m) { return m->videoButton.Get(); }
    static eng::Button* VideoButton(LotteryManager* m) { return m->videoBtn.Get(); }
    // Tries the three item pictures first and falls back to the coin text. "none" matches nothing
    // PictureOf can return, so an empty panel fails the comparison.
    std::string PictureShown(const std::string& panel) {
        for (const char* what : {"Crocodile", "Glasses", "Neckband"})
            if (game.Shown(panel + what)) return what;
        return game.Shown(panel + "RewardText") ? "coins" : "none";
    }
    // These strings must stay equal to the suffixes PictureShown tries, because the tests compare
    // the two results directly.
    static std::string PictureOf(const prizes::Prize& p) {
        switch (p.kind) {
            case prizes::Kind::Crocodile:
                return "Crocodile";
            case prizes::Kind::Glasses:
                return "Glasses";
            case prizes::Kind::Neckband:
                return "Neckband";
            case prizes::Kind::Coins:
                break;
        }
        return "coins";
    }
};

// Finds a row by its key, which is a stop offset for the wheel and a tile position for the strip.
// Returns -1 when no row has that key, so callers check before indexing.
int RowWithKey(std::span<const prizes::Row> table, int key) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].key == key) return static_cast<int>(i);
    return -1;
}

TEST(PrizeTables, DrawsMapToTheirRowsStopsAndTiles) {
    // r, the common pick -> the wheel's stop offset and the strip's tile position.
    struct Case {
        // The rolls sit on the edges of the ranges. Roll 1 is the crocodile, 11 to 20 and 21 to 30
        // are the two accessories, and there the common pick changes nothing: 11, 15 and 20 all
        // give 240 with picks 2, 0 and 1. For the other rolls the pick chooses: 0 gives 360, 1
        // gives 180, 2 gives 60.
        int r, common, wheelOffset, tile;
    } cases[] = {{1, 0, 300, 20},  {11, 2, 240, 22}, {15, 0, 240, 22}, {20, 1, 240, 22},
                 {21, 0, 120, 24}, {30, 2, 120, 24}, {0, 0, 360, 21},  {2, 1, 180, 23},
                 {10, 2, 60, 25},  {31, 0, 360, 21}, {99, 2, 60, 25}};
    for (const Case& c : cases) {
        int w = prizes::RowOf(SpinWheelManager::kPrizes, c.r, c.common);
        int l = prizes::RowOf(LotteryManager::kPrizes, c.r, c.common);
        // Fatal checks, because a negative row cast to size_t would index far outside the table.
        ASSERT_GE(w, 0);
        ASSERT_GE(l, 0);
        EXPECT_EQ(SpinWheelManager::kPrizes[static_cast<size_t>(w)].key, c.wheelOffset) << c.r;
        EXPECT_EQ(LotteryManager::kPrizes[static_cast<size_t>(l)].key, c.tile) << c.r;
    }
    // The stop angle -(1800 + x) reduced modulo 360 names x's own sector: -2100 is the
    // crocodile's -300, -2160 is 0 (10 coins).
    for (size_t i = 0; i < SpinWheelManager::kPrizes.size(); ++i) {
        // fmod keeps the sign of its first argument, so the reduced stop is negative or minus
        // zero. For key 240 the stop is -2040, which reduces to -240.
        float stop = -(1800.0f + static_cast<float>(SpinWheelManager::kPrizes[i].key));
        EXPECT_EQ(SpinWheelManager::SectorAt(std::fmod(stop, 360.0f)), static_cast<int>(i));
    }
    EXPECT_EQ(std::fmod(-2100.0f, 360.0f), -300.0f);
    // Reducing -2160 gives minus zero, not plus zero, and the lookup must still find the row whose
    // key is 360.
    EXPECT_EQ(SpinWheelManager::SectorAt(-0.0f), RowWithKey(SpinWheelManager::kPrizes, 360));
    EXPECT_EQ(SpinWheelManager::SectorAt(-45.0f), -1) << "between sectors pays nothing";
    // r = 1 slides the strip to -4860 (crocodile 8), r = 15 to -5346 (glasses 8).
    EXPECT_EQ(-LotteryManager::kTileWidth * 20, -4860.0f);
    EXPECT_EQ(-LotteryManager::kTileWidth * 22, -5346.0f);
    // Tiles 20 to 25 follow the table's order, tile 20 being row 0 and tile 25 row 5. Reordering
    // the table or the strip alone breaks this match; only the prize values are compared, not
    // their kinds.
    for (int tile = 20; tile <= 25; ++tile)
        EXPECT_EQ(LotteryManager::TilePrize(tile).value,
                  LotteryManager::kPrizes[static_cast<size_t>(tile - 20)].prize.value);
}

TEST_F(Rewards, TheWheelStopsExactlyOnTheDrawnSectorAndPaysItsPrize) {
    // Seeded after the menu has started, so draws made during start-up don't matter. The check for
    // several different sectors at the end depends on this seed.
    game.app.random().Seed(11);
    Open("SpinWheelButton");
    SpinWheelManager* wheel = SpinWheelManager::instance();
    ASSERT_NE(wheel, nullptr);
    auto* sectors = game.Find("WheelDisc")->GetComponent<WheelSectors>();
    std::set<int> seen;
    float previousStop = 0;
    for (int spin = 0; spin < 6; ++spin) {
        int coins = PrefsManager::GetCoinsValue();
        if (spin == 0)
            game.Click("FreeSpinButton");
        else
            wheel->GiveReward();  // what the dispatch calls for a watched video
        game.Frames(1);
        ASSERT_TRUE(wheel->_isStarted);
        EXPECT_EQ(wheel->_startAngle, previousStop) << "a spin starts where the last stopped";
        EXPECT_FALSE(Interactable(wheel));
        // Undoes the stop angle -(1800 + x) to recover the drawn row's key: -2040 gives 2040 -
        // 1800 = 240. The expected prize is thus known before the wheel stops.
        int x = static_cast<int>(-wheel->_finalAngle) - 1800;
        int row = RowWithKey(SpinWheelManager::kPrizes, x);
        ASSERT_GE(row, 0) << x;
        seen.insert(row);
        ASSERT_TRUE(Until("WheelCongratsPanel", 8));
        // Exactly on the stop angle, and the drawn sector's tile under the pointer.
        EXPECT_EQ(wheel->angle(), wheel->_finalAngle);
        // The reduced stop becomes the next spin's start: after -2040 the wheel holds -240, which
        // previousStop carries into the next turn.
        EXPECT_EQ(wheel->_startAngle, std::fmod(wheel->_finalAngle, 360.0f));
        eng::Vec2 top = PositionOf("WheelSector" + std::to_string(row));
        EXPECT_NEAR(top.x, 0, 0.5f);
        EXPECT_NEAR(top.y, sectors->radius, 0.5f);
        const prizes::Prize& prize = SpinWheelManager::kPrizes[static_cast<size_t>(row)].prize;
        EXPECT_TRUE(Paid(prize, coins)) << "spin " << spin << " prize " << prizes::Describe(prize);
        EXPECT_EQ(PictureShown("WheelCongratsPanel"), PictureOf(prize));
        EXPECT_TRUE(Interactable(wheel));
        previousStop = wheel->_startAngle;
        game.Click("WheelCongratsPanelOk");
        game.Frames(1);
    }
    EXPECT_GE(seen.size(), 3u) << "the seed should show several sectors";
}

TEST_F(Rewards, EachSectorPaysItsPrizeOnlyToTheSelectedCrocodileAndOwnedItemsGiveNoCoins) {
    Open("SpinWheelButton");
    SpinWheelManager* wheel = SpinWheelManager::instance();
    PrefsManager::SetSelectedPlayerValue(2);
    // Set beforehand so that a prize put on the wrong crocodile would show up at the end of the
    // test.
    PrefsManager::Set(PrefsManager::currentGlasses, 0, 3);  // crocodile 0 wears its own pair
    // Crocodile 2 and glasses 7 are owned already: the panel shows them again, no coins.
    PrefsManager::SetPlayerState(2, 1);
    PrefsManager::UnlockGlasses(7);
    struct Case {
        float stop;  // the last stop reduced modulo 360
        const char* picture;
        int coins;
    } cases[] = {{0, "coins", 10},     {-300, "Crocodile", 0}, {-240, "Neckband", 0},
                 {-180, "coins", 500}, {-120, "Glasses", 0},   {-60, "coins", 1000}};
    for (const Case& c : cases) {
        int before = PrefsManager::GetCoinsValue();
        // Placing the stop by hand reaches all six sectors without a spin, even the crocodile that
        // a draw gives once in a hundred. The stop is minus the row's key, except that key 360 is
        // written as 0.
        wheel->_startAngle = c.stop;
        wheel->GiveAwardByAngle();
        ASSERT_TRUE(Until("WheelCongratsPanel", 3)) << c.stop;
        EXPECT_EQ(PictureShown("WheelCongratsPanel"), c.picture) << c.stop;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), before + c.coins) << c.stop;
        if (c.coins) {
            EXPECT_EQ(game.Text("WheelCongratsPanelRewardText"), std::to_string(c.coins));
        }
        game.Click("WheelCongratsPanelOk");
        game.Frames(1);
    }
    // Crocodile 2 was owned before the draw, yet it still becomes the last one unlocked.
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), 2);
    EXPECT_EQ(PrefsManager::Get(PrefsManager::currentGlasses, 2), 7);
    EXPECT_EQ(PrefsManager::Get(PrefsManager::currentNeckBand, 2), 6);
    EXPECT_EQ(PrefsManager::Get(PrefsManager::currentGlasses, 0), 3) << "others keep theirs";
    EXPECT_EQ(PrefsManager::Get(PrefsManager::currentNeckBand, 0), 0);
    // The prize panel names the items as the customisation screen does.
    EXPECT_EQ(prizes::Describe({prizes::Kind::Glasses, 7}), "Ski Goggles");
}

TEST_F(Rewards, TheStripSlidesFromItsBeginningOntoTheDrawnTileAndPaysIt) {
    game.app.random().Seed(5);
    Open("LotteryButton");
    LotteryManager* lottery = LotteryManager::instance();
    ASSERT_NE(lottery, nullptr);
    std::set<int> seen;
    for (int draw = 0; draw < 5; ++draw) {
        int coins = PrefsManager::GetCoinsValue();
        if (draw == 0)
            game.Click("FreeLotteryButton");
        else
            lottery->SpinLottery();  // what the dispatch calls for a watched video
        game.Frames(2);
        // After two frames the strip must have left 0 but moved less than two tiles, that is 486
        // units. Starting from the previous stop would put it near -4860 or beyond.
        EXPECT_LT(PositionOf("LotteryStrip").x, 0);
        EXPECT_GT(PositionOf("LotteryStrip").x, -LotteryManager::kTileWidth * 2)
            << "every draw slides from the beginning, not from the last stop";
        EXPECT_FALSE(Interactable(lottery));
        // rewardIndex is a tile position, not a row, so PrizeAt turns it into a table row before
        // the prize is looked up.
        int row = LotteryManager::PrizeAt(lottery->rewardIndex);
        ASSERT_GE(row, 0);
        seen.insert(row);
        ASSERT_TRUE(Until("LotteryCoinsEffect", 8));
        // The effect marks the end of the slide, before the congratulations panel, so the strip
        // must already rest on its tile: for tile 22 that is -243 * 22 = -5346.
        EXPECT_FLOAT_EQ(PositionOf("LotteryStrip").x,
                        -LotteryManager::kTileWidth * static_cast<float>(lottery->rewardIndex));
        ASSERT_TRUE(Until("LotteryCongratsPanel", 3));
        const prizes::Prize& prize = LotteryManager::kPrizes[static_cast<size_t>(row)].prize;
        EXPECT_TRUE(Paid(prize, coins)) << "draw " << draw << " prize " << prizes::Describe(prize);
        EXPECT_EQ(PictureShown("LotteryCongratsPanel"), PictureOf(prize));
        EXPECT_FALSE(game.Shown("LotteryCoinsEffect"));
        EXPECT_TRUE(Interactable(lottery));
        // The prize comes in a loot box: tapped, it opens over its burst and is gone.
        ASSERT_TRUE(game.Shown("LootBoxButton"));
        game.Click("LootBoxButton");
        game.Frames(2);
        EXPECT_TRUE(game.Shown("LootBoxBurst"));
        // The opened box is destroyed, not hidden: Find also returns inactive objects, so null
        // means it no longer exists. The next turn of the loop therefore needs a new one.
        game.RealSeconds(2.6);
        EXPECT_EQ(game.Find("LootBox"), nullptr);
        game.Click("LotteryCongratsPanelOk");
        game.Frames(1);
    }
    EXPECT_GE(seen.size(), 3u) << "the seed should show several prizes";
    EXPECT_EQ(game.Designs("Rewarded_ADLotteryShown"), 5) << "the free draw sends it too";
}

TEST_F(Rewards, TheFreeTurnsAreUsedOnceAndTheVideosPayThroughTheAdverts) {
    Open("SpinWheelButton");
    game.Click("FreeSpinButton");
    game.Frames(1);
    // The free turn counts as used one frame after the press, well before the prize panel appears.
    EXPECT_EQ(PrefsManager::Get(PrefsManager::FirstTimeSpin), 1);
    EXPECT_FALSE(game.Shown("FreeSpinButton"));
    ASSERT_TRUE(Until("WheelCongratsPanel", 8));
    game.Click("WheelCongratsPanelOk");
    game.Frames(1);
    // The video button: the advert plays, then the wheel turns and pays.
    game.Click("WheelVideoButton");
    // The advert type recorded at the press tells the dispatch which reward to pay once the video
    // ends.
    EXPECT_EQ(Data_Vesk::AdType(), reward::SpinWheel);
    EXPECT_EQ(game.Designs("Rewarded_ADSpinWheelRequested"), 1);
    ASSERT_TRUE(game.simulator().presenting());
    EXPECT_FALSE(SpinWheelManager::instance()->_isStarted) << "nothing turns before the video ends";
    ASSERT_TRUE(game.UntilAdvertEnds());
    ASSERT_TRUE(Until("WheelCongratsPanel", 8));
    // One event for two spins: unlike the free lottery draw, the free spin sends none.
    EXPECT_EQ(game.Designs("Rewarded_ADSpinWheelShown"), 1);
    game.Click("WheelCongratsPanelOk");
    game.Click("SpinWheelPanelCloseButton");
    game.Frames(1);

    Open("LotteryButton");
    game.Click("FreeLotteryButton");
    game.Frames(1);
    EXPECT_EQ(PrefsManager::Get(PrefsManager::FirstTimeLottery), 1);
    ASSERT_TRUE(Until("LotteryCongratsPanel", 8));
    game.Click("LotteryCongratsPanelOk");
    game.Frames(1);
    game.Click("LotteryVideoButton");
    EXPECT_EQ(game.Designs("Rewarded_ADLotteryRequested"), 1);
    ASSERT_TRUE(game.UntilAdvertEnds());
    ASSERT_TRUE(Until("LotteryCongratsPanel", 8));
    // Two here: one from the free draw and one from the video.
    EXPECT_EQ(game.Designs("Rewarded_ADLotteryShown"), 2);
    game.Click("LotteryCongratsPanelOk");
    game.Click("LotteryPanelCloseButton");
    game.Frames(1);

    // The menu loaded again: the free buttons stay hidden, the video buttons remain.
    game.app.scenes().LoadSceneNow(game.app.scenes().BuildIndexOf("MenuScene"));
    game.Frames(3);
    Open("SpinWheelButton");
    // The scene's objects are new after the reload, so only the stored first-time flags can keep
    // the free buttons hidden.
    EXPECT_FALSE(game.Shown("FreeSpinButton"));
    EXPECT_TRUE(game.Shown("WheelVideoButton"));
    game.Click("SpinWheelPanelCloseButton");
    Open("LotteryButton");
    EXPECT_FALSE(game.Shown("FreeLotteryButton"));
    EXPECT_TRUE(game.Shown("LotteryVideoButton"));
}

TEST_F(Rewards, ASeedGivesTheSamePrizes) {
    Open("SpinWheelButton");
    SpinWheelManager* wheel = SpinWheelManager::instance();
    std::vector<int> first, second;
    for (auto* draws : {&first, &second}) {
        // Reseeding before each batch starts both from the same state. The later check for three
        // distinct values stops a constant draw from passing as repeatable.
        game.app.random().Seed(42);
        for (int i = 0; i < 8; ++i) draws->push_back(wheel->Probability());
    }
    EXPECT_EQ(first, second);
    EXPECT_GE(std::set<int>(first.begin(), first.end()).size(), 3u);
}

TEST_F(Rewards, AchievementsShowTheirClaimsAndPayOnce) {
    PrefsManager::SetLevelLocking(7);
    PrefsManager::SetPlayerState(3, 1);  // e.g. the day-2 daily reward
    int coins = PrefsManager::GetCoinsValue();
    Open("AchievementsButton");
    EXPECT_EQ(game.Text("AchievementsCoinText"), std::to_string(coins));
    // Level 7 reached: 1 and 2; crocodile 3 owned: 5; nothing else.
    for (int n = 1; n <= Achivements::kCount; ++n) {
        // A row offers a claim once its goal is met, shows a tick once paid, and otherwise shows
        // neither. Nothing has been claimed yet, so no tick may appear.
        bool claimable = n == 1 || n == 2 || n == 5;
        EXPECT_EQ(game.Shown("Achievement" + std::to_string(n) + "Claim"), claimable) << n;
        EXPECT_FALSE(game.Shown("Achievement" + std::to_string(n) + "Tick")) << n;
    }
    game.Click("Achievement1Claim");
    game.Frames(1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), coins + 200);
    EXPECT_EQ(PrefsManager::Get(PrefsManager::claim, 1), 1);
    EXPECT_EQ(game.Text("AchievementsCoinText"), std::to_string(coins + 200));
    EXPECT_TRUE(game.Shown("AchievementCongratsPanel"));
    // The balance is checked straight after the click, but the panel's amount only after this
    // wait: the payment doesn't depend on what the panel shows.
    game.RealSeconds(1.5);
    EXPECT_EQ(game.Text("AchievementCongratsCoins"), "200");
    game.Click("AchievementCongratsOk");
    // A second claim of the same achievement pays nothing, however it is reached.
    game.Find("AchievementsPanel")->GetComponent<Achivements>()->L1_Claim();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), coins + 200);
    game.Click("AchievementsPanelCloseButton");
    game.Frames(1);
    Open("AchievementsButton");
    EXPECT_FALSE(game.Shown("Achievement1Claim"));
    EXPECT_TRUE(game.Shown("Achievement1Tick"));
    EXPECT_TRUE(game.Shown("Achievement2Claim"));
}

TEST_F(Rewards, StoreRowsCountTheirVideosAndPayWhenFull) {
    StoreScript* store = game.Find("StorePanel")->GetComponent<StoreScript>();
    // The script's lists count from 0, while object names and stored counters count from 1: offer
    // 3 is numberOfvideo[2] and reward[2]. The size is checked first because both are indexed
    // below.
    ASSERT_GE(store->numberOfvideo.size(), 3u);
    ASSERT_EQ(store->numberOfvideo[2], 3);
    // Stored before the panel opens, so that it shows 2 / 3 and a single video fills the row.
    PrefsManager::Set(PrefsManager::GetWatchVideo, 3, 2);
    Open("StoreButton");
    EXPECT_EQ(game.Text("StoreOffer3Progress"), "2 / 3");
    EXPECT_EQ(game.Text("StoreOffer1Progress"), "0 / 1");
    int coins = PrefsManager::GetCoinsValue();
    store->WatchStatus();  // a report without an offer button pressed counts nothing
    EXPECT_EQ(PrefsManager::Get(PrefsManager::GetWatchVideo, 3), 2);
    game.Click("StoreOffer3Button");
    EXPECT_EQ(Data_Vesk::AdType(), reward::StoreSlot);
    ASSERT_TRUE(game.UntilAdvertEnds());
    // The third video fills the row: it pays reward[2] and the counter goes from 2 back to 0
    // instead of staying at 3.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), coins + store->reward[2]);
    EXPECT_EQ(game.Text("StoreOffer3Progress"), "0 / 3");
    EXPECT_EQ(PrefsManager::Get(PrefsManager::GetWatchVideo, 3), 0);
    EXPECT_EQ(game.Text("StoreCoinText"), std::to_string(coins + store->reward[2]));
    game.LetAdvertsLoad();
    game.Click("StoreOffer2Button");
    ASSERT_TRUE(game.UntilAdvertEnds());
    // One video of two only moves the counter; the balance stays as offer 3 left it.
    EXPECT_EQ(game.Text("StoreOffer2Progress"), "1 / 2");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), coins + store->reward[2]);
}

TEST_F(Rewards, TheRatingIsAnsweredOnceAndFourStarsAskForTheReview) {
    eng::InAppReview& review = eng::InAppReview::Of(game.app);
    Open("RateUsButton");
    ASSERT_TRUE(game.Shown("RateUsPanel"));
    game.Click("RateStar4");
    game.Frames(3);
    // Star k fills all stars up to k. The rating panel is already closed, so the test reads each
    // star's own active flag; Shown couldn't tell a filled star from an empty one here.
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(game.Find("RateStar" + std::to_string(k) + "Fill")->activeSelf(), k <= 4) << k;
    EXPECT_EQ(PrefsManager::GetRateUs(), 1);
    EXPECT_FALSE(game.Shown("RateUsPanel"));
    EXPECT_TRUE(game.Shown("ReviewPanel"));
    EXPECT_EQ(game.Designs("RateUs_Stars_4"), 1);
    EXPECT_EQ(game.Designs("RateUs_Pannel_Opened"), 1);
    EXPECT_EQ(review.requests(), 1) << "the review request starts at once";
    EXPECT_EQ(review.launches(), 1);
    ASSERT_TRUE(game.Shown("InAppReviewPanel"));
    game.Click("InAppReviewCloseButton");
    game.Click("ReviewOkButton");
    game.Frames(1);
    // Answered: the rate button now opens the store page, not the rating.
    Open("RateUsButton");
    EXPECT_FALSE(game.Shown("RateUsPanel"));
    EXPECT_EQ(review.requests(), 1);
}

TEST_F(Rewards, FewStarsCloseTheRatingWithoutAReviewAndReviewErrorsAreOnlyReported) {
    Open("RateUsButton");
    game.Click("RateStar3");
    game.Frames(2);
    EXPECT_EQ(game.Designs("RateUs_Stars_3"), 1);
    EXPECT_EQ(PrefsManager::GetRateUs(), 1);
    EXPECT_FALSE(game.Shown("RateUsPanel"));
    EXPECT_FALSE(game.Shown("ReviewPanel"));
    EXPECT_TRUE(game.Find("RateStar3Fill")->activeSelf());
    EXPECT_FALSE(game.Find("RateStar4Fill")->activeSelf());
    // Three stars is the highest answer that asks for no review; the previous test covers four.
    EXPECT_EQ(eng::InAppReview::Of(game.app).requests(), 0);

    // The review panel of a second menu, with the platform failing: events, no stop.
    for (auto [request, launch, event] :
         {std::tuple{eng::ReviewErrorCode::ServiceUnavailable, eng::ReviewErrorCode::NoError,
                     "RateUs_Error_ServiceUnavailable"},
          std::tuple{eng::ReviewErrorCode::NoError, eng::ReviewErrorCode::LaunchFailed,
                     "RateUs_Error_Lunch_LaunchFailed"}}) {
        // The errors are set on the application's review service, which outlives the scene reload
        // below. The first pair fails the request; the second lets it through and fails the
        // launch, so each step must report its own event.
        eng::InAppReview::Of(game.app).requestError = request;
        eng::InAppReview::Of(game.app).launchError = launch;
        game.app.scenes().LoadSceneNow(game.app.scenes().BuildIndexOf("MenuScene"));
        game.Frames(3);
        // The rating is already answered, so the rate button no longer leads here. Activating the
        // panel directly is what starts the review request.
        game.Find("ReviewPanel")->SetActive(true);
        game.Frames(4);
        EXPECT_EQ(game.Designs(event), 1) << event;
        EXPECT_FALSE(game.Shown("InAppReviewPanel"));
    }
}

}  // namespace
