// The accessory customisation played in-process on the crocodile screen: item 0 free on a
// fresh profile, buying with too few and just enough coins, a locked item previewed and put
// back on closing, the video unlock, and the worn items kept per crocodile.
#include <gtest/gtest.h>

#include "MenuFixture.h"

#include <string>

#include "ads/Data_Vesk.h"
#include "ads/RewardCodes.h"
#include "menus/AccessoriesController.h"
#include "menus/CharacterSelectionManager.h"
#include "platform/anim/Animator.h"
#include "profile/PrefsManager.h"

namespace {

// Looks up the manager and the crocodile model afresh at each call, because choosing another
// crocodile changes CurrentPlayer and a stored reference would point at the former model.
struct Customisation : MenuFixture {
    CharacterSelectionManager& s() { return *CharacterSelectionManager::instance(); }
    AccessoriesController& model() {
        return *s().CurrentPlayer->GetComponent<AccessoriesController>();
    }
    /// The glasses shown on the crocodile (1-based), 0 for none, -1 for several.
    int Worn(const std::vector<eng::Ref<eng::GameObject>>& items) {
        // The first item shown sets its 1-based number and a second one turns it into -1, which
        // stays for further ones. Items 2 and 4 shown together give 2 and then -1.
        int k = 0;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->activeSelf()) k = k ? -1 : static_cast<int>(i) + 1;
        return k;
    }
    // Needs the menu to be open already. The crocodile's state is stored before its screen opens,
    // so that the screen starts from it.
    void Open(int crocodile) {
        PrefsManager::SetPlayerState(crocodile, 1);
        OpenCrocodiles();
        Click("CrocButton" + std::to_string(crocodile));
        Click("CustomizeButton");
    }
};

TEST_F(Customisation, EveryCrocodileModelCarriesEveryAccessory) {
    OpenMenu();
    OpenCrocodiles();
    for (const auto& m : s().selectedDogArray) {
        auto* c = m->GetComponent<AccessoriesController>();
        ASSERT_NE(c, nullptr);
        // There is one object fewer than there are tiles, since tile 0 stands for wearing nothing.
        // Tile 3 therefore belongs to the object at index 2, which Worn reports as 3.
        EXPECT_EQ(c->glasses.size(), 9u);
        EXPECT_EQ(c->neckBands.size(), 6u);
    }
    EXPECT_EQ(s().glassesTab.lockImages.size(), 10u) << "tile 0 takes the glasses off";
    EXPECT_EQ(s().neckBandTab.lockImages.size(), 7u);
}

TEST_F(Customisation, OnAFreshProfileNothingWornIsFreeAndItsLockIsHidden) {
    OpenMenu();
    Open(0);
    EXPECT_TRUE(s()._CustomizationScreenActive);
    EXPECT_TRUE(Visible("GlassesPanel"));
    EXPECT_TRUE(PrefsManager::IsGlassesUnlocked(0));
    EXPECT_FALSE(FindAny("GlassesTile0Lock")->activeSelf());
    EXPECT_TRUE(FindAny("GlassesTile1Lock")->activeSelf());
    EXPECT_FALSE(Visible("NeckBandCoinsButton")) << "no neckband is for sale behind the glasses";
    EXPECT_TRUE(s().characterCamera->GetBool("zoom1")) << "crocodile 0 zooms with zoom1";
    EXPECT_FALSE(Visible("CrocPlayButton"));
    Click("NeckBandTabButton");
    EXPECT_TRUE(PrefsManager::IsNeckBandUnlocked(0));
    EXPECT_FALSE(Visible("NeckBandCoinsButton")) << "item 0 is never sold";
    EXPECT_FALSE(Visible("GlassesPanel"));
}

// A starting balance, whether the purchase goes through, and the balance left afterwards.
struct BuyCase {
    int coins;
    bool bought;
    int left;
};

class Buying : public Customisation, public ::testing::WithParamInterface<BuyCase> {};

// The price is 500 and the balance must exceed it: 500 coins are refused and stay untouched, while
// 501 buy the item and leave 1.
TEST_P(Buying, NeedsMoreThanThePrice) {
    const BuyCase& c = GetParam();
    // The balance is stored before the menu opens, so the screens start with it.
    PrefsManager::SetCoinsValue(c.coins);
    OpenMenu();
    Open(1);
    Click("GlassesTile3");  // a coins item
    ASSERT_TRUE(Visible("GlassesCoinsButton"));
    Click("GlassesCoinsButton");
    EXPECT_EQ(PrefsManager::IsGlassesUnlocked(3), c.bought);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), c.left);
    EXPECT_EQ(Visible("NotCashPanel"), !c.bought);
    if (!c.bought) {
        EXPECT_EQ(Text("NotCashPanelText"), "Not enough coins: you need more than 500, you have " +
                                                std::to_string(c.coins) + ".");
    }
    // A bought item is put on at once; after a refusal the crocodile still wears nothing, although
    // the tile was touched.
    EXPECT_EQ(PrefsManager::CurrentGlasses(), c.bought ? 3 : 0);
    EXPECT_EQ(FindAny("GlassesTile3Lock")->activeSelf(), !c.bought);
}

INSTANTIATE_TEST_SUITE_P(Balances, Buying,
                         ::testing::Values(BuyCase{0, false, 0}, BuyCase{500, false, 500},
                                           BuyCase{501, true, 1}));

TEST_F(Customisation, ALockedItemIsPreviewedAndClosingPutsBackTheWornOne) {
    PrefsManager::UnlockGlasses(2);
    // The crocodile is selected before the glasses are stored, because CurrentGlasses reads and
    // writes the entry of the selected crocodile. With an argument it stores, without one it
    // reads.
    PrefsManager::SetSelectedPlayerValue(1);
    PrefsManager::CurrentGlasses(2);
    OpenMenu();
    Open(1);
    EXPECT_EQ(Worn(model().glasses), 2);
    Click("GlassesTile4");  // a video item
    EXPECT_TRUE(Visible("GlassesVideoButton"));
    EXPECT_FALSE(Visible("GlassesCoinsButton"));
    // The preview replaces the worn glasses on the model, so 4 and not -1 is expected here.
    EXPECT_EQ(Worn(model().glasses), 4) << "the preview";
    EXPECT_EQ(PrefsManager::CurrentGlasses(), 2) << "a preview is not stored";
    Click("CrocBackButton");  // closes the customisation, not the screen
    EXPECT_FALSE(s()._CustomizationScreenActive);
    EXPECT_TRUE(Visible("CrocPlayButton"));
    EXPECT_EQ(Worn(model().glasses), 2);
}

TEST_F(Customisation, TheVideoUnlocksAndWearsTheTouchedItem) {
    OpenMenu();
    Open(2);
    Click("NeckBandTabButton");
    Click("NeckBandTile4");  // a video item
    // The button only notes which reward is due. The test then calls the reward method itself, in
    // place of a video that has ended.
    Click("NeckBandVideoButton");
    EXPECT_EQ(Data_Vesk::AdType(), reward::Neckband);
    EXPECT_FALSE(PrefsManager::IsNeckBandUnlocked(4)) << "nothing before the video ends";
    s().UnlockNeckBandAfterVideo();  // the reward of code 20
    EXPECT_TRUE(PrefsManager::IsNeckBandUnlocked(4));
    // The item to unlock is the tile touched last, so the reward needs no argument, and it puts
    // the item on as well.
    EXPECT_EQ(PrefsManager::CurrentNeckBand(), 4);
    EXPECT_FALSE(FindAny("NeckBandTile4Lock")->activeSelf());
    EXPECT_EQ(Worn(model().neckBands), 4);
}

TEST_F(Customisation, EachCrocodileKeepsItsOwnGlassesAndUnlocksAreShared) {
    PrefsManager::UnlockGlasses(2);
    // Crocodile 4 gets its state here because Open prepares only the crocodile it is given, and
    // this test switches to the other by its button.
    PrefsManager::SetPlayerState(4, 1);
    PrefsManager::SetSelectedPlayerValue(1);
    PrefsManager::CurrentGlasses(2);
    OpenMenu();
    Open(1);
    // Leaves the customisation but stays on the crocodile screen, where the next crocodile can be
    // chosen.
    Click("CrocBackButton");
    Click("CrocButton4");
    // The glasses were stored for crocodile 1, so crocodile 4 shows none, although the unlock
    // itself counts for both.
    EXPECT_EQ(Worn(model().glasses), 0);
    Click("CustomizeButton");
    EXPECT_TRUE(s().characterCamera->GetBool("zoom2"));
    EXPECT_FALSE(FindAny("GlassesTile2Lock")->activeSelf()) << "unlocked for every crocodile";
    Click("CrocBackButton");
    Click("CrocButton1");
    EXPECT_EQ(Worn(model().glasses), 2);
    // With crocodile 1 selected again the stored value is 2 once more; visiting crocodile 4 did
    // not overwrite it.
    EXPECT_EQ(PrefsManager::CurrentGlasses(), 2);
}

}  // namespace
