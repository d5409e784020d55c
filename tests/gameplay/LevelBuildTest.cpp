// The level build by mode and level: which root plays, where the crocodile starts, which
// environment is on, and the run's registry (coins, free-mode reinforcement).
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace {

// One row of the build table: the mode and stored level go into the scene, and the other fields
// say what must be on afterwards. The root is a zero-based index into Levels, so stored level 9
// expects root 8.
struct BuildCase {
    const char* mode;
    int storedLevel;
    int root;  ///< -1: none
    bool city;
    bool destructionSet;
};

class LevelBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(LevelBuild, ActivatesTheRootTheSpawnAndTheEnvironment) {
    const BuildCase& c = GetParam();
    PlayScene s(c.mode, c.storedLevel);
    LevelManger& lm = s.lm();
    // With root -1 no index matches, so the loop then requires every level root to be off.
    for (size_t i = 0; i < lm.Levels.size(); ++i)
        EXPECT_EQ(lm.Levels[i]->activeSelf(), static_cast<int>(i) == c.root) << i;
    EXPECT_EQ(lm.EnvCity->activeSelf(), c.city);
    EXPECT_EQ(lm.EnvJungle->activeSelf(), !c.city);
    EXPECT_EQ(lm.destructionObjects->activeSelf(), c.destructionSet);
    EXPECT_TRUE(lm.freeLookCamera->activeSelf());
    // Free mode builds without a level intro, and the spawn checks below read their expected
    // position from one, so such a row ends here.
    if (c.root < 0) {
        EXPECT_FALSE(lm.CurrentLevelIntro);
        return;
    }
    ASSERT_TRUE(lm.CurrentLevelIntro);
    // Level 9 plays root 8 in both modes, but each mode has its own start point on the intro;
    // comparing with the wrong one would fail a correct build.
    eng::Transform* spawn =
        c.destructionSet ? s.intro().destructModePos.Get() : s.intro().Position.Get();
    EXPECT_LT(eng::Distance(lm.selectPlayer->transform().position(), spawn->position()), 0.01f);
    EXPECT_LT(eng::Distance(lm.freeLookCamera->transform().position(), spawn->position()), 0.01f);
}

// The rows sit on the edges of the city range: 8 and 16 are jungle, 9 and 15 are city. Stored
// level 21 lies past the twenty roots and must come back to root 0.
INSTANTIATE_TEST_SUITE_P(ModesAndLevels, LevelBuild,
                         ::testing::Values(BuildCase{"challange", 1, 0, false, false},
                                           BuildCase{"challange", 8, 7, false, false},
                                           BuildCase{"challange", 9, 8, true, false},
                                           BuildCase{"challange", 15, 14, true, false},
                                           BuildCase{"challange", 16, 15, false, false},
                                           BuildCase{"challange", 21, 0, false, false},
                                           BuildCase{"DestructionMode", 9, 8, true, true},
                                           BuildCase{"DestructionMode", 3, 2, false, true},
                                           BuildCase{"free", 5, -1, false, false}));

TEST(LevelBuildRun, FreeModeShowsThePointsCounterOneSecondAfterTheStart) {
    PlayScene s("free", 1);
    s.ui().SkipObjectivePanel();  // the statement freezes time
    // The two waits end at 0.9 and 1.1 game seconds, one on each side of the one-second delay.
    s.GameSeconds(0.9);
    EXPECT_FALSE(s.Shown("PointCounter"));
    s.GameSeconds(0.2);
    EXPECT_TRUE(s.Shown("PointCounter"));
    EXPECT_EQ(s.Text("PointCounterText"), "0");
}

TEST(LevelBuildRun, CollectedCoinsComeBackEveryEightSecondsInFreeMode) {
    PlayScene s{"free", 1};
    s.Frames(2);
    s.ui().SkipObjectivePanel();  // the statement freezes time
    eng::GameObject* coins = s.lm().AllCoins.Get();
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->activeSelf());
    ASSERT_FALSE(coins->childObjects().empty());
    eng::GameObject* coin = coins->childObjects().front();
    // The coin is taken at 1 s, is still gone at 7.5 s and is back by 8.5 s. A timer started by
    // the pickup would bring it back only at 9 s, so the eight seconds must run independently of
    // it.
    s.GameSeconds(1);
    coin->SetActive(false);  // picked up
    s.GameSeconds(6.5);
    EXPECT_FALSE(coin->activeSelf());
    s.GameSeconds(1);
    EXPECT_TRUE(coin->activeSelf());
}

TEST(LevelBuildRun, CoinsReachTheProfileAtOnceOnlyInFreeMode) {
    for (const char* mode : {"free", "challange"}) {
        PlayScene s(mode, 2);
        // The balance is set to a known 100 so the profile must read 110 in free mode and stay at
        // 100 in the challenge, while the run's own counter shows 10 in both.
        PrefsManager::SetCoinsValue(100);
        s.lm().AddCoins(10);
        EXPECT_EQ(s.lm().coinsCounter, 10) << mode;
        EXPECT_EQ(s.Text("CoinsText"), "10") << mode;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), std::string(mode) == "free" ? 110 : 100) << mode;
    }
}

TEST(LevelBuildRun, TheFiftyFirstFreeKillSpawnsFifteenOfEachKindOnce) {
    PlayScene s("free", 1);
    LevelManger& lm = s.lm();
    // Two templates replace the scene's list, which fixes the expected total at 2 x 15 = 30.
    lm.freeModeAnimalTemplates = {eng::Template{"Zebra", nullptr}, eng::Template{"Wolf", nullptr}};
    for (int i = 0; i < 50; ++i) lm.AnimalKilledInFreeMode();
    EXPECT_TRUE(lm.spawnedAnimal.empty());
    lm.AnimalKilledInFreeMode();
    ASSERT_EQ(lm.spawnedAnimal.size(), 30u);
    for (const auto& animal : lm.spawnedAnimal)  // never on the parent point itself
        EXPECT_NE(animal->transform().parent(), &lm.freeModeExtraAnimalPos->transform());
    // These kills bring the total to 102, enough for a counter that started over after 51 to spawn
    // a second batch.
    for (int i = 0; i < 51; ++i) lm.AnimalKilledInFreeMode();
    EXPECT_EQ(lm.spawnedAnimal.size(), 30u);
}

TEST(LevelBuildRun, EnableFreeModeEnemyLeavesOutOnlyThatCrocodile) {
    PlayScene s("free", 1);
    std::vector<eng::Ref<eng::GameObject>> copies;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* go =
            s.app.scenes().activeScene()->CreateObject("Copy" + std::to_string(i));
        // Copies 0 and 2 start on, 1 and 3 off. The call must therefore switch 1 and 3 on and 2
        // off; leaving the states as they were would fail.
        go->SetActive(i % 2 == 0);
        copies.push_back(go);
    }
    s.lm().FreeModeAnimals = copies;
    s.lm().EnableFreeModeEnemy(2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copies[static_cast<size_t>(i)]->activeSelf(), i != 2) << i;
}

}  // namespace
