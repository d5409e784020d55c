// The first screen of the level-complete panel as a player meets it after a won mission: which
// extra offer comes (and how the rotation moves on), the reward crocodile's stages with the
// boost video and the claim, and an accessory claimed by its video.
#include <gtest/gtest.h>

#include <string>

#include "ads/Data_Vesk.h"
#include "gameplay/PlaySceneFixture.h"
#include "menus/AccrzRewardCrocoHandler.h"
#include "platform/anim/Animator.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetQuery.h"
#include "session/LevelCompleteScript.h"
#include "support/Sanitizer.h"

namespace {

// Drives the level-complete panel in a scene of level 2. Stored counters have to be set between
// construction and Show, because opening the panel both reads them and moves them on.
struct Won {
    PlayScene s{"challange", 2};
    Won() { s.Frames(2); }  // won at once: the panel needs no play before it
    // Looked up on each call and not kept, since a replay destroys the scene and its panel with
    // it.
    LevelCompleteScript& panel() { return *LevelCompleteScript::instance(); }
    void Show() {
        s.ui().ShowLevelComplete();
        s.Frames(2);
    }
    float Fill() { return panel().crocoFillImage->fillAmount(); }
    bool Click(const std::string& name) { return eng::ClickWidget(s.app, name, nullptr); }
};

enum class Offer { Croco, Glasses, Neckband, None };

// Tells the offer from the widgets on view. The first screen is checked before the rest, so a
// hidden one gives None whatever its children say; a visible first screen without a known offer
// gives None too.
Offer Shown(Won& w) {
    if (!w.s.Shown("FirstScreen")) return Offer::None;
    if (w.s.Shown("ClaimGlassesButton")) return Offer::Glasses;
    if (w.s.Shown("ClaimNeckbandButton")) return Offer::Neckband;
    return w.s.Shown("CrocoFillBg") ? Offer::Croco : Offer::None;
}

TEST(LevelCompleteOffers, TheOffersRotateAndSkipWhatIsExhausted) {
    if (kSanitized)
        GTEST_SKIP() << "eight won levels for the rotation's rules; the other offer "
                        "tests show each panel under the sanitizer";
    // Each row holds the stored state before the panel opens, what is already owned, the offer
    // expected and the counters afterwards. In the rotation 0 stands for the crocodile, 1 for
    // glasses and 2 for a neckband. For example, a fill of 3 with rotation 0 ends the crocodile's
    // cycle: the fill returns to 0, glasses are offered in the same opening, and the rotation is
    // left at 2.
    struct Case {
        const char* what;
        int showReward, fill, fill2;
        bool owns12, owns13, allGlasses, allNeckbands;
        Offer offer;
        int showRewardAfter, fillAfter, fill2After;
    } cases[] = {
        {"fresh profile: first stage", 0, 0, 0, false, false, false, false, Offer::Croco, 0, 1, 0},
        {"a finished cycle resets and goes on", 0, 3, 0, false, false, false, false, Offer::Glasses,
         2, 0, 0},
        {"glasses next", 1, 0, 0, false, false, false, false, Offer::Glasses, 2, 0, 0},
        {"all glasses: a neckband instead", 1, 0, 0, false, false, true, false, Offer::Neckband, 0,
         0, 0},
        {"neckband, then back to crocodiles", 2, 0, 0, false, false, false, false, Offer::Neckband,
         0, 0, 0},
        {"crocodile 12 owned: crocodile 13", 0, 0, 1, true, false, false, false, Offer::Croco, 0, 0,
         2},
        {"everything owned: the coin screen", 0, 0, 0, true, true, true, true, Offer::None, 0, 0,
         0},
        {"a damaged counter ends its cycle", 0, -4, 0, false, false, false, false, Offer::Glasses,
         2, 0, 0},
    };
    for (const Case& c : cases) {
        Won w;
        LevelCompleteScript::ShowRewardPref(c.showReward);
        LevelCompleteScript::CrocoFillPref(c.fill);
        LevelCompleteScript::CrocoFillPref2(c.fill2);
        // Taking 9 glasses or 6 neckbands leaves none of that kind to offer, while 0 leaves them
        // all locked.
        PlayScene::TakeEveryExtraOffer(c.allGlasses ? 9 : 0, c.allNeckbands ? 6 : 0);
        PrefsManager::SetPlayerState(12, c.owns12 ? 1 : 0);
        PrefsManager::SetPlayerState(13, c.owns13 ? 1 : 0);
        w.Show();
        EXPECT_EQ(Shown(w), c.offer) << c.what;
        EXPECT_EQ(w.s.Shown("SecondScreen"), c.offer == Offer::None) << c.what;
        EXPECT_EQ(LevelCompleteScript::ShowRewardPref(), c.showRewardAfter) << c.what;
        EXPECT_EQ(LevelCompleteScript::CrocoFillPref(), c.fillAfter) << c.what;
        EXPECT_EQ(LevelCompleteScript::CrocoFillPref2(), c.fill2After) << c.what;
        // Only the row with crocodile 12 owned and 13 still locked gets here. The name has to
        // change along with the counter that is being filled.
        if (c.owns12 && !c.owns13 && c.offer == Offer::Croco) {
            EXPECT_EQ(w.s.Text("CrocoFillName"), w.panel().secondCroco) << c.what;
        }
        if (c.offer == Offer::Glasses) {
            int offered = w.panel()._currentGlassesReward;
            EXPECT_FALSE(PrefsManager::IsGlassesUnlocked(offered));
            // Accessory numbers start at 1 and the list at 0, so offer 3 is the object at index 2.
            EXPECT_TRUE(w.panel().glasses[static_cast<size_t>(offered - 1)]->activeSelf());
        }
    }
}

TEST(LevelCompleteOffers, ARandomAccessoryOfferIsAlwaysALockedOne) {
    Won w;
    w.Show();
    // The locks change after the panel has opened, so the picker has to read them at each call. An
    // even draw over all nine that ignored the locks would pass only two times in nine, so 200
    // draws make a lucky pass practically impossible.
    for (int i : {1, 2, 4, 5, 7, 8, 9}) PrefsManager::UnlockGlasses(i);  // 3 and 6 locked
    for (int n = 0; n < 200; ++n) {
        int g = w.panel().RandomLockedGlassesForReward();
        ASSERT_TRUE(g == 3 || g == 6) << g;
    }
}

// Without a video a stage fills, the boost video shows the next one at once; the third stage
// bought by video unlocks the crocodile with no claim button.
TEST(LevelCompleteOffers, TheThirdStageByVideoUnlocksTheCrocodileAtOnce) {
    Won w;
    // Opening the panel raises the count from 1 to 2, which leaves exactly one stage for the boost
    // video to fill.
    LevelCompleteScript::CrocoFillPref(1);
    w.Show();
    ASSERT_TRUE(w.s.Until([&] { return w.s.Shown("BoostButton"); }, 3));
    // Two stages of three come to about 0.67, so a bound of 0.6 rules out a bar still standing at
    // one third.
    EXPECT_GT(w.Fill(), 0.6f);
    EXPECT_EQ(LevelCompleteScript::CrocoFillPref(), 2);
    EXPECT_TRUE(w.panel().dissolveCroco->GetComponent<eng::Animator>()->GetBool("second"));
    ASSERT_TRUE(w.Click("BoostButton"));
    EXPECT_EQ(Data_Vesk::AdType(), LevelCompleteScript::kBoostAdType);
    EXPECT_EQ(w.s.Designs("Rewarded_ADBoost_CrocoRequested"), 1);
    // The click only requests the video, so the test delivers the reward itself. The count reaches
    // 3 in this call, while the congratulations and the unlock may take up to 4 s more.
    w.panel().CheckCrocoFill(true);  // what the reward of code 16 calls
    EXPECT_EQ(LevelCompleteScript::CrocoFillPref(), 3);
    EXPECT_FALSE(w.s.Shown("BoostButton"));
    ASSERT_TRUE(w.s.Until([&] { return w.s.Shown("CrocoCongrats"); }, 4));
    EXPECT_EQ(PrefsManager::GetPlayerState(12), 1);
    EXPECT_FALSE(w.s.Shown("ClaimCrocoButton"));
    EXPECT_FALSE(w.s.Shown("NoThanksButton"));
    w.s.RealSeconds(3.5);  // the completion routine's second run changes nothing
    EXPECT_FALSE(w.s.Shown("ClaimCrocoButton"));
    ASSERT_TRUE(w.Click("CrocoCongratsOkButton"));
    EXPECT_TRUE(w.s.Shown("SecondScreen"));
}

// Without a video the last stage waits for its claim; declining keeps the counter at 3 and the
// next won level starts over from nothing with the glasses offer.
TEST(LevelCompleteOffers, TheLastStageWithoutVideoIsClaimedOrDeclined) {
    for (bool claim : {true, false}) {
        Won w;
        // Opening the panel takes the count from 2 to 3, so the last stage is reached without a
        // video and has to be claimed.
        LevelCompleteScript::CrocoFillPref(2);
        w.Show();
        ASSERT_TRUE(w.s.Until([&] { return w.s.Shown("ClaimCrocoButton"); }, 5)) << claim;
        EXPECT_EQ(PrefsManager::GetPlayerState(12), 0) << "only a video unlocks it";
        // Declining becomes possible later than claiming, hence a second wait.
        ASSERT_TRUE(w.s.Until([&] { return w.s.Shown("NoThanksButton"); }, 4));
        if (claim) {
            ASSERT_TRUE(w.Click("ClaimCrocoButton"));
            EXPECT_EQ(Data_Vesk::AdType(), LevelCompleteScript::kClaimCrocoAdType);
            w.panel().ClaimCrocoAfterVideo();  // the reward of code 17
            EXPECT_EQ(PrefsManager::GetPlayerState(12), 1);
            EXPECT_TRUE(w.s.Shown("CrocoCongrats"));
            EXPECT_FALSE(w.s.Shown("NoThanksButton"));
            EXPECT_EQ(w.s.Designs("Rewarded_ADClaim_CrocoShown"), 1);
            continue;
        }
        ASSERT_TRUE(w.Click("NoThanksButton"));
        EXPECT_TRUE(w.s.Shown("SecondScreen"));
        EXPECT_EQ(LevelCompleteScript::CrocoFillPref(), 3);
        // The same level won again.
        ASSERT_TRUE(w.s.Until([&] { return w.s.Shown("CompleteReplayButton"); }, 10));
        // The reference to the old manager tells the two scenes apart. Waiting for a non-null
        // instance alone would succeed at once with the manager that is about to go.
        eng::Ref<UIManagerObject> first = UIManagerObject::instance();
        ASSERT_TRUE(w.Click("CompleteReplayButton"));
        ASSERT_TRUE(
            w.s.Until([&] { return !first.Get() && UIManagerObject::instance() != nullptr; }, 10));
        w.s.Frames(2);
        w.Show();
        // The count of 3 kept by declining ends the crocodile's cycle at this opening: glasses
        // come up and the count goes back to 0.
        EXPECT_EQ(Shown(w), Offer::Glasses);
        EXPECT_EQ(LevelCompleteScript::CrocoFillPref(), 0);
    }
}

// However long the player looks at the offer, the coin screen then counts its reward up with
// the pin swinging.
TEST(LevelCompleteOffers, TheCoinsCountUpOnTheCoinScreenAfterALongLookAtTheOffer) {
    Won w;
    w.s.StartPlaying();  // the statement freezes time until it is closed
    // Rotation 1 brings up glasses, an offer that stays until the player answers it.
    LevelCompleteScript::ShowRewardPref(1);
    w.Show();
    ASSERT_EQ(Shown(w), Offer::Glasses);
    // Time keeps running during the wait, yet the reward must still read 0: the count-up belongs
    // to the coin screen and must not be used up behind the offer.
    w.s.RealSeconds(8);
    EXPECT_EQ(w.s.timeScale(), 1);
    EXPECT_EQ(w.s.Text("RewardMoneyText"), "0");
    ASSERT_TRUE(w.Click("NoThanksButton"));
    ASSERT_TRUE(w.s.Until([&] { return w.s.Text("MultiplyRewardText") != ""; }, 3))
        << "the pin swings on the coin screen";
    ASSERT_TRUE(w.s.Until([&] { return w.s.Shown("AllButton"); }, 10));
    // The reward list starts at 0 and levels at 1, so level 2 is paid from index 1.
    EXPECT_EQ(
        w.s.Text("RewardMoneyText"),
        std::to_string(w.s.lm().reward[static_cast<size_t>(PrefsManager::GetCurrentLevel() - 1)]));
    EXPECT_EQ(w.s.timeScale(), 0);
}

TEST(LevelCompleteOffers, AClaimedAccessoryIsUnlockedWornAndShownOnACrocodile) {
    Won w;
    // The selected crocodile's number becomes part of the key under which the worn neckband is
    // stored, which is checked further down.
    PrefsManager::SetSelectedPlayerValue(3);
    LevelCompleteScript::ShowRewardPref(2);
    w.Show();
    ASSERT_EQ(Shown(w), Offer::Neckband);
    // The offer is chosen by the panel, so its number is read here and every later check is made
    // against it.
    int offered = w.panel()._currentNeckbandReward;
    ASSERT_TRUE(w.Click("ClaimNeckbandButton"));
    EXPECT_EQ(Data_Vesk::AdType(), LevelCompleteScript::kClaimNeckbandAdType);
    EXPECT_EQ(w.s.Designs("Rewarded_ADClaim_GlassesRequested"), 1) << "the glasses' placement";
    w.panel().ClaimNeckbandAfterVideo();  // the reward of code 23
    EXPECT_TRUE(PrefsManager::IsNeckBandUnlocked(offered));
    EXPECT_EQ(PrefsManager::CurrentNeckBand(), offered);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("currentNeckBand3"), offered);
    EXPECT_FALSE(w.s.Shown("ClaimNeckbandButton"));
    EXPECT_TRUE(w.s.Shown("AccrzCroco"));
    EXPECT_FALSE(w.s.Shown("GetItButton"));
    // The button is still hidden right after the claim and must have appeared once this wait is
    // over.
    w.s.RealSeconds(2.1);
    EXPECT_TRUE(w.s.Shown("GetItButton"));
    auto* dressing = w.panel().accrzCroco->GetComponent<AccrzRewardCrocoHandler>();
    // Exactly one neckband may be active on the shown crocodile. Index k holds accessory k + 1, so
    // offer 4 means index 3 is on and the others are off.
    for (size_t k = 0; k < dressing->neckbands.size(); ++k)
        EXPECT_EQ(dressing->neckbands[k]->activeSelf(), static_cast<int>(k) + 1 == offered) << k;
    ASSERT_TRUE(w.Click("GetItButton"));
    EXPECT_TRUE(w.s.Shown("SecondScreen"));
}

}  // namespace
