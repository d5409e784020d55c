/*
 * Steps the splash scene and the small loading overlays frame by frame and checks what they show,
 * when they hide and what they leave behind. The splash tests register scenes, load scene 0 and
 * step until the menu is active or a limit passes. The overlay tests share a fixture with an empty
 * scene, build their objects by hand and measure game time until the object hides itself. Step
 * counts assume 60 steps to a second of game time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/FilledLoading.h"
#include "menus/LoadingProgress.h"
#include "menus/LoadingScript.h"
#include "menus/SplashManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetQuery.h"
#include "profile/PrefsManager.h"
#include "scenes/GameBoot.h"

namespace {

// Empty while no scene is active, so the waiting loops can compare the name at any frame.
std::string SceneName(eng::Application& app) {
    auto* s = app.scenes().activeScene();
    return s ? s->name() : "";
}

// A missing object also gives an empty text, which is what the splash loop sees if the label has
// gone with its scene.
std::string TextOf(const char* objectName) {
    eng::GameObject* go = eng::GameObject::Find(objectName);
    return go ? eng::WidgetText(*go) : "";
}

TEST(Splash, CountsToNinetyPercentThenTheMenuActivatesOnTheNextFrame) {
    eng::Application app;
    RegisterGameScenes(app.scenes());
    app.scenes().LoadSceneNow(0);
    std::vector<std::string> texts;
    double loadStartedAt = -1;
    // The time limit ends the loop if the menu never comes; the assert after it then reports the
    // scene reached.
    while (SceneName(app) != "MenuScene" && app.time().realtimeSinceStartup < 10) {
        app.Step();
        std::string t = TextOf("LoadingText");
        // Only changes are kept and empty texts are skipped, so the last entry stays the final
        // percentage even after the label has gone.
        if (!t.empty() && (texts.empty() || texts.back() != t)) texts.push_back(t);
        // Takes the first frame whose text is not "Loading 0%". A missing label counts too, and
        // would fail the 3 s check below.
        if (loadStartedAt < 0 && t != "Loading 0%") loadStartedAt = app.time().time;
    }
    ASSERT_EQ(SceneName(app), "MenuScene");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Loading 90%");
    EXPECT_GE(loadStartedAt, 3.0);  // the 3 s wait comes first
    EXPECT_LT(loadStartedAt, 3.2);
    // Percentages only grow and never pass 90 before activation.
    int last = -1;
    for (const auto& t : texts) {
        // "Loading " is 8 characters, so "Loading 45%" leaves "45%", and stoi stops at the sign
        // and gives 45.
        int pct = std::stoi(t.substr(8));
        EXPECT_GT(pct, last) << t;
        EXPECT_LE(pct, 90) << t;
        last = pct;
    }
}

TEST(Splash, TheSoundManagerSurvivesIntoTheMenu) {
    eng::Application app;
    RegisterGameScenes(app.scenes());
    app.scenes().LoadSceneNow(0);
    for (int i = 0; i < 60 * 6 && SceneName(app) != "MenuScene"; ++i) app.Step();
    ASSERT_EQ(SceneName(app), "MenuScene");
    EXPECT_NE(eng::GameObject::FindWithTag("SoundManager"), nullptr);
}

TEST(Splash, DeletePrefsGivesAFreshProfileOnEveryRun) {
    eng::Application app;
    // The flag is set after AddComponent has returned, so the wipe has to come later than the
    // component's creation; the Step after each load gives it the chance.
    app.scenes().Register(
        {"Splash", [](eng::Scene& s) {
             s.CreateObject("splash")->AddComponent<SplashManager>()->deletePrefs = true;
         }});
    app.scenes().Register({"MenuScene", [](eng::Scene&) {}});
    // The second round shows that the wipe comes with each load of the splash, not just the first.
    for (int run = 0; run < 2; ++run) {
        PrefsManager::SetCoinsValue(300 + run);
        PrefsManager::SetGameMode("challange");
        app.scenes().LoadSceneNow(0);
        app.Step();
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 0) << run;
        EXPECT_EQ(PrefsManager::GetGameMode(), "free") << run;
    }
}

// Gives each test an empty scene to build overlays in. `scene` stays usable because these tests
// load no other scene.
struct LoadingParts : ::testing::Test {
    eng::Application app;
    eng::Scene* scene = nullptr;
    void SetUp() override {
        app.scenes().Register({"T", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
    }
    // Steps until `go` is hidden; returns the game time that took (or -1 after `limit`).
    double SecondsUntilHidden(eng::GameObject& go, double limit) {
        double start = app.time().time;
        while (go.activeSelf()) {
            // The limit is game time as well, so timeScale must be above 0: at 0 the clock stands
            // still and this check could not end the loop.
            if (app.time().time - start > limit) return -1;
            app.Step();
        }
        return app.time().time - start;
    }
};

TEST_F(LoadingParts, FakeProgressFillsAtItsRateThenHides) {
    // `multiplaxer` is percent per second: 100 / 25 = 4 s and 100 / 1 = 100 s.
    struct Case {
        int multiplaxer;
        double seconds;
    } cases[] = {{25, 4.0}, {1, 100.0}};
    for (const Case& c : cases) {
        auto* go = scene->CreateObject("overlay");
        auto* bar = scene->CreateObject("bar", &go->transform())->AddComponent<eng::Slider>();
        auto* pct = scene->CreateObject("pct", &go->transform())->AddComponent<eng::Text>();
        auto* p = go->AddComponent<LoadingProgress>();
        p->slider = bar;
        p->ShowLoadingAmount = pct;
        p->multiplaxer = c.multiplaxer;
        app.time().timeScale = 0.5f;  // becoming active sets it back to 1
        // Hiding and showing again runs the activation with the fields now filled in. The time
        // scale and the "0%" are checked before any Step, so the reset has to happen within
        // SetActive itself.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_EQ(app.time().timeScale, 1.0f);
        EXPECT_EQ(eng::WidgetText(pct->gameObject()), "0%");
        double took = SecondsUntilHidden(*go, c.seconds + 1);
        EXPECT_NEAR(took, c.seconds, 0.05) << c.multiplaxer;
        EXPECT_NEAR(bar->value(), 1.0f, 0.01f);  // the last frame at or below 100 %
    }
}

TEST_F(LoadingParts, TimedHideWaitsGameTime) {
    auto* go = scene->CreateObject("tip");
    go->AddComponent<LoadingScript>()->time = 2.0f;
    app.time().timeScale = 0;
    // 300 steps are about 5 s of frames, well over the 2 s wait, so a timer that ignored the time
    // scale would have hidden the object.
    for (int i = 0; i < 300; ++i) app.Step();
    EXPECT_TRUE(go->activeSelf());
    app.time().timeScale = 1;
    EXPECT_NEAR(SecondsUntilHidden(*go, 3), 2.0, 0.05);
}

TEST_F(LoadingParts, FillAnimationRunsFiftySixtiethsOfASecondAndResetsWhenHidden) {
    auto* go = scene->CreateObject("ring");
    auto* img = scene->CreateObject("fill", &go->transform())->AddComponent<eng::Image>();
    img->SetFillAmount(0);  // as the scene sets it up
    auto* f = go->AddComponent<FilledLoading>();
    for (int i = 0; i < 120; ++i) app.Step();
    // The counter runs at 60 a second, so 120 steps would bring it to about 120 if it did not stop
    // at 50. The room up to 52 allows for the step that passes the mark.
    EXPECT_GE(f->stratpoint, 50.0f);
    EXPECT_LT(f->stratpoint, 52.0f);
    // 20/200 per second for 50/60 s.
    EXPECT_NEAR(img->fillAmount(), 0.1f * 50.0f / 60.0f, 0.01f);
    // Both values are back at zero without another Step, so the next showing starts from an empty
    // ring.
    go->SetActive(false);
    EXPECT_EQ(img->fillAmount(), 0.0f);
    EXPECT_EQ(f->stratpoint, 0.0f);
}

}  // namespace
