// The rating prompt after a won level: the placement's rule by level and answer, and the real
// program played by the bot on one profile: the first win of level 1 brings the star rating
// (the bot declines it, which answers it), a second win of level 1 brings nothing, a win of
// level 2 shows the level-complete panel's rate button. The menus never show it on their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/PromoAdsRemove.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "profile/PrefsManager.h"
#include "scenes/RunGame.h"
#include "support/Sanitizer.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

TEST(RatingPrompt, ThePlacementOpensTheRatingOrTheRateButtonByLevelAndAnswer) {
    struct Case {
        int level, rated;
        bool isRateUs, panelSet;
        bool rating, button;  ///< what shows
    } cases[] = {
        {1, 0, true, true, true, false},
        {1, 1, true, true, false, false},
        {2, 0, true, true, false, true},
        {3, 0, true, true, false, false},
        // The placement also names levels 26 and 27, which no track reaches: a stored level
        // past the last mission is a damaged profile and plays as level 1.
        {26, 0, true, true, true, false},
        {26, 1, true, true, false, false},
        {27, 1, true, true, false, false},
        {25, 0, true, true, true, false},
        {1, 0, false, true, false, false},  // not a rating placement
        {2, 0, false, true, false, false},  //
        {1, 0, true, false, false, false},  // no rating panel to open
        {2, 1, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level << " rated " << c.rated << " isRateUs " << c.isRateUs);
        eng::Application app;
        app.scenes().Register({"Test", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        eng::Scene& scene = *app.scenes().activeScene();
        PrefsManager::SetCurrentLevel(c.level);
        PrefsManager::SetRateUs(c.rated);
        eng::GameObject* rating = scene.CreateObject("Rating");
        eng::GameObject* button = scene.CreateObject("RateButton");
        eng::GameObject* row = scene.CreateObject("Row");
        for (eng::GameObject* go : {rating, button, row}) go->SetActive(false);
        auto* placement = row->AddComponent<PromoAdsRemove>();
        placement->isRateUs = c.isRateUs;
        if (c.panelSet) placement->RateUsPanel = rating;
        placement->RateUs = button;
        row->SetActive(true);
        EXPECT_EQ(rating->activeSelf(), c.rating);
        EXPECT_EQ(button->activeSelf(), c.button);
        // Each activation looks again: the answer given meanwhile keeps the rating shut.
        rating->SetActive(false);
        PrefsManager::SetRateUs(1);
        row->SetActive(false);
        row->SetActive(true);
        EXPECT_FALSE(rating->activeSelf());
    }
}

constexpr const char* kDeclined = "autoplay: declined the rating on the level-complete panel";

TEST(RatingPrompt, AFreshProfilesFirstWonLevelBringsTheRatingOnceAndLevel2TheRateButton) {
    if (kSanitized) GTEST_SKIP() << "three won levels of the real program: optimised build only";
    GameSandbox box;
    const std::string settings = box.Script(
        "settings.json", R"({"rateUsUrl": "https://store.example/details?id=crocgame"})");
    auto play = [&](int level, const std::string& script) {
        return box.Run("--headless --autoplay --mode challange --level " + std::to_string(level) +
                       " --settings " + settings + " --script " + box.Script("s.txt", script));
    };
    // The panel's buttons show once the reward has counted up; the prompt comes with them.
    GameRun first = play(1, R"(expect-pref RateUs absent
expect-visible AllButton within 120
expect-visible RateUsPanel
expect-hidden CompleteRateButton
expect-pref RateUs 1 within 10
expect-scene MenuScene within 15
expect-hidden RateUsPanel
quit
)");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, HasSubstr(kDeclined));
    EXPECT_EQ(first.output.find(kDeclined), first.output.rfind(kDeclined)) << "once";

    GameRun again = play(1, R"(expect-visible AllButton within 120
expect-hidden RateUsPanel
expect-hidden CompleteRateButton
expect-scene MenuScene within 15
quit
)");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, Not(HasSubstr(kDeclined)));

    GameRun second = play(2, R"(expect-visible AllButton within 150
expect-hidden RateUsPanel
expect-visible CompleteRateButton
click CompleteRateButton
expect-hidden RateUsPanel
expect-scene MenuScene within 15
quit
)");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, Not(HasSubstr(kDeclined)));
    EXPECT_THAT(second.output, HasSubstr("open url: https://store.example/details?id=crocgame"))
        << "answered: the rate button opens the store page";
}

}  // namespace
