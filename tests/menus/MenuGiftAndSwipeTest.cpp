// The main menu's timed gift and the crocodile list's swipe, played in-process.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "ads/Data_Vesk.h"
#include "menus/CrocodileCatalog.h"
#include "menus/MainMenuManager.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasLayout.h"

namespace {

// Takes a point on the real-time clock, not a duration, so callers add the wait to a start time.
// If that time has passed, no frame runs.
void RunUntil(eng::Application& app, double realSeconds) {
    while (app.time().realtimeSinceStartup < realSeconds) app.Step();
}

TEST_F(MenuFixture, TheGiftButtonComesAfterItsWaitCountsDownAndPaysAfterTheVideo) {
    OpenMenu();
    MainMenuManager* m = MainMenuManager::instance();
    ASSERT_TRUE(m);
    // First appearance giftHideTime - 5 s (whole seconds, real time) after the menu starts.
    double start = app.time().realtimeSinceStartup;
    // Looks half a second before the button is due and then 1.5 s after. With a giftHideTime of 60
    // that would be 54.5 s and 56.5 s after the start.
    RunUntil(app, start + m->giftHideTime - 5 - 0.5);
    EXPECT_FALSE(Visible("GiftButton"));
    RunUntil(app, start + m->giftHideTime - 5 + 1.5);
    ASSERT_TRUE(Visible("GiftButton"));
    EXPECT_EQ(Text("GiftTimeText"), "00 : " + std::to_string(static_cast<int>(m->giftTime) - 2));
    Click("GiftButton");
    EXPECT_EQ(Data_Vesk::AdType(), 14);
    // The click only has to set the ad type; the coins come from this call, made in place of the
    // video's reward.
    m->GiveGiftAfterVideo();
    Steps(1);
    // The whole balance is taken as the gift, which works only while nothing else in this test has
    // paid coins.
    int coins = PrefsManager::GetCoinsValue();
    EXPECT_GE(coins, 50);
    EXPECT_LE(coins, 500);
    EXPECT_EQ(Text("GiftAmountText"), std::to_string(coins));
    EXPECT_FALSE(Visible("GiftButton"));
    // Once its time is up the button stays away for giftHideTime.
    Click("GiftCongratsOk");
    RunUntil(app, app.time().realtimeSinceStartup + m->giftTime + 1);
    EXPECT_FALSE(Visible("GiftButton"));
}

TEST_F(MenuFixture, SwipingTheCrocodileListShowsTheCrocodileItSettlesOn) {
    OpenMenu();
    OpenCrocodiles();
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 0);
    Steps(30);  // the list glides to crocodile 0
    auto list = eng::CanvasLayout::Resolve(*FindAny("CrocList"));
    ASSERT_TRUE(list);
    eng::Vec2 from = list->rect.center();
    eng::Input& input = eng::Input::Get();
    input.InjectPointer(0, from, true);
    Steps(1);
    // Drags 450 units to the left in ten moves with a frame after each, so the list sees a moving
    // pointer and not one jump. The release below is at the last x and adds no distance.
    for (int i = 1; i <= 10; ++i) {
        input.InjectPointerMove(0, {from.x - 45.0f * i, from.y});
        Steps(1);
    }
    input.InjectPointer(0, {from.x - 450, from.y}, false);
    Steps(60);
    // Where the list settles is left open. It only has to be past crocodile 0, and the name shown
    // must belong to the crocodile stored as selected.
    int shown = PrefsManager::GetSelectedPlayerValue();
    EXPECT_GT(shown, 0);
    EXPECT_EQ(Text("CrocNameText"), CrocodileCatalog::Current().At(shown).name);
}

}  // namespace
