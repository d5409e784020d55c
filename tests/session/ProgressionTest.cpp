// Free-mode progression in the play scene: experience and level-up, and the quests' slots,
// claims, reset and tutorial, as the HUD and the stored profile show them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gameplay/AIShowForAttack.h"
#include "gameplay/PlaySceneFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetQuery.h"
#include "session/QuestContent.h"

namespace {

// Puts a free-mode play scene past its objective panel and loading overlay, then calls the UI
// manager directly or clicks its widgets. Results are read from the HUD texts, the recorded
// designs and PrefsManager, which is also where a test stores its starting state before the call
// it checks. Four of the five quest tests replace allQuests with four small quests, so the three
// slots hold three list indexes and one stays free. The QuestContentFile tests need no play scene:
// they check the shipped list, the parser's messages and the fallback list.
struct Free {
    PlayScene s{"free", 1};
    // The scene member is built before this body runs, so the tutorial flag is stored after
    // construction but before the first wait advances the scene. The waits use EXPECT because
    // gtest's ASSERT macros return a value-less result, which a constructor cannot do.
    explicit Free(bool tutorialDone = true) {
        PrefsManager::FreeModeTutorialDone(tutorialDone ? 1 : 0);
        EXPECT_TRUE(s.Until([&] { return s.Shown("ObjectivePanel"); }));
        s.ui().SkipObjectivePanel();
        EXPECT_TRUE(s.Until([&] { return !s.Shown("LoadingOverlay"); }));
    }
    UIManagerObject& ui() { return s.ui(); }
    /// A creature of one quest kind, for the quest check.
    AIShowForAttack& Creature(bool AIShowForAttack::*flag) {
        auto* c = s.app.scenes()
                      .activeScene()
                      ->CreateObject("TestCreature")
                      ->AddComponent<AIShowForAttack>();
        // The pointer to member chooses which kind flag is raised, so one helper serves rabbits,
        // ducks and fish.
        c->*flag = true;
        return *c;
    }
};

// The reward is 100 times the number, so a payout tells which quest was claimed. Numbers start at
// 1 while slots store positions in allQuests from 0: Quest(4, ...) in fourth place is what a slot
// holds as 3.
FreeModeQuest Quest(int no, QuestAnimal kind, int count) {
    FreeModeQuest q;
    q.questNo = no;
    q.questAnimal = kind;
    q.enemyCount = count;
    q.rewardAmount = 100 * no;
    q.questInfo = "quest " + std::to_string(no);
    q.image = "quest_" + std::to_string(no);
    return q;
}

// In these rows a level needs 100 points times its number. 90 + 25 = 115 passes 100 and leaves 15
// towards 200. 350 leaves 250, which already exceeds 200 but stays at level 2 until the next call:
// 250 + 10 - 200 = 60 towards 300.
TEST(Experience, RisesOneLevelPerCallAndCarriesTheSurplus) {
    struct {
        int level, points;
        std::vector<int> gains;
        int levelAfter, pointsAfter;
        const char* bar;
    } cases[] = {
        {1, 90, {25}, 2, 15, "15 / 200"},
        {1, 0, {350}, 2, 250, "250 / 200"},    // one level per call, even above the next
        {1, 0, {350, 10}, 3, 60, "60 / 300"},  // the next call raises it again
        {3, 40, {0}, 3, 40, "40 / 300"},
    };
    Free f;
    for (const auto& c : cases) {
        PrefsManager::ExpLevelNo(c.level);
        PrefsManager::CurrentExperience(c.points);
        // One scene serves every row, so the level, the points and this counter are all set again.
        // Otherwise the kill check below would add up the calls of earlier rows.
        f.s.lm().animalsKilledCount = 0;
        for (int g : c.gains) f.ui().AddExperience(g);
        f.s.Frames(1);
        EXPECT_EQ(PrefsManager::ExpLevelNo(), c.levelAfter) << c.points;
        EXPECT_EQ(PrefsManager::CurrentExperience(), c.pointsAfter) << c.points;
        EXPECT_EQ(f.s.Text("ExpText"), c.bar);
        // Only the latest gain is shown, not the sum: {350, 10} ends with "+10".
        EXPECT_EQ(f.s.Text("ExpAnimText"), "+" + std::to_string(c.gains.back()));
        EXPECT_EQ(f.s.lm().animalsKilledCount, static_cast<int>(c.gains.size()))
            << "every call counts the kill, +0 too";
    }
}

TEST(Experience, TheLevelUpPanelComesAfterTwoWallClockSecondsAndPausingDoesNotStopIt) {
    Free f;
    // The level is not stored here. The test relies on a fresh profile being at level 1, where 90
    // + 25 passes the 100 points needed.
    PrefsManager::CurrentExperience(90);
    f.ui().AddExperience(25);
    EXPECT_TRUE(f.s.Shown("AwesomeText"));
    EXPECT_EQ(f.s.Text("CongratsNextExp"),
              "Hint: Get 200 experience points for your next level up!");
    // The pause menu stops game time, so a delay counted in game seconds would never end here. The
    // two waits bracket the deadline: nothing at 1.9 s, the panel at 2.1 s.
    f.ui().ShowPauseMenu();
    f.s.RealSeconds(1.9);
    EXPECT_FALSE(f.s.Shown("LevelUpCongrats"));
    f.s.RealSeconds(0.2);
    EXPECT_TRUE(f.s.Shown("LevelUpCongrats"));
    EXPECT_EQ(f.s.Text("CongratsLevelNo"), "2");
    EXPECT_FALSE(f.s.Shown("AwesomeText"));
    f.ui().HidePauseMenu();
    EXPECT_TRUE(eng::ClickWidget(f.s.app, "LevelUpOkButton", nullptr));
    EXPECT_FALSE(f.s.Shown("LevelUpCongrats"));
}

// The quest values are positions in allQuests, not quest numbers, and -1 in slot 0 stands for the
// tutorial quest. The three quests come before the three counts, so {3, 0, 1, 1, 0, 0} means slot
// 0 holds position 3 with one kill made.
struct Slots {
    int quest0, quest1, quest2;
    int count0, count1, count2;
};

// Writes straight to the profile, past the UI manager's own choice of quests, so a test can start
// from any combination of slots and counts.
void Store(const Slots& s) {
    PrefsManager::SetCurrentQuest(0, s.quest0);
    PrefsManager::SetCurrentQuest(1, s.quest1);
    PrefsManager::SetCurrentQuest(2, s.quest2);
    PrefsManager::SetCurrentQuestEnemyCount(0, s.count0);
    PrefsManager::SetCurrentQuestEnemyCount(1, s.count1);
    PrefsManager::SetCurrentQuestEnemyCount(2, s.count2);
}

TEST(Quests, AKillCountsForTheFirstSlotOfItsKindThatIsNotComplete) {
    struct {
        Slots before;
        int counts[3];
    } cases[] = {
        {{0, 1, 2, 0, 0, 0}, {1, 0, 0}},  // two rabbit slots, neither complete: the lower one
        {{0, 1, 2, 2, 0, 0}, {2, 1, 0}},  // the first complete: the second
        {{0, 1, 2, 2, 3, 0}, {2, 3, 0}},  // both complete: nothing
    };
    Free f;
    // Slots 0 and 1 get rabbit quests with different targets, 2 and 3, so a full count in one is
    // not mistaken for the other's. Slot 2 gets the duck quest, whose count must stay 0 whatever a
    // rabbit does.
    f.ui().allQuests = {Quest(1, QuestAnimal::Rabbit, 2), Quest(2, QuestAnimal::Rabbit, 3),
                        Quest(3, QuestAnimal::Duck, 1), Quest(4, QuestAnimal::Fish, 1)};
    for (const auto& c : cases) {
        // All six values are rewritten because the previous row's kill changed a count. In the
        // second row slot 0 is already at 2 of 2, so the kill takes slot 1 from 0 to 1.
        Store(c.before);
        f.ui().CheckCurrentQuests(f.Creature(&AIShowForAttack::isRabbit));
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(PrefsManager::GetCurrentQuestEnemyCount(s), c.counts[s]) << s;
    }
}

TEST(Quests, ATargetOfOneCompletesClaimsAndNumbersItsEventsAlike) {
    Free f;
    f.ui().allQuests = {Quest(1, QuestAnimal::Duck, 1), Quest(2, QuestAnimal::Fish, 2),
                        Quest(3, QuestAnimal::Rabbit, 2), Quest(4, QuestAnimal::Human, 2)};
    PrefsManager::SetCoinsValue(0);
    Store({0, 1, 2, 0, 0, 0});
    f.ui().CheckCurrentQuests(f.Creature(&AIShowForAttack::isDuck));
    EXPECT_TRUE(f.s.Shown("QuestCompleted"));
    EXPECT_FALSE(f.s.Shown("PopUpCount"));
    // The events carry the quest's number, not its position: position 0 reports as quest 1 here,
    // and position 3 reports as quest 4 when it starts below.
    EXPECT_EQ(f.s.Designs("Quest_1_Completed_1"), 1);
    EXPECT_TRUE(eng::ClickWidget(f.s.app, "QuestButton", nullptr));
    EXPECT_FALSE(f.s.Shown("QuestAlert"));
    EXPECT_EQ(f.s.timeScale(), 0) << "the open panel pauses";
    EXPECT_FALSE(f.s.Shown("Touchpad"));
    EXPECT_EQ(f.s.Text("QuestCount0"), "1 / 1");
    // The remaining checks all depend on this claim, so a failed click ends the test.
    ASSERT_TRUE(eng::ClickWidget(f.s.app, "ClaimButton0", nullptr));
    EXPECT_EQ(f.s.Designs("Quest_1_Claimed_1"), 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100);
    // Position 0 was just claimed and slots 1 and 2 hold 1 and 2, which leaves 3.
    EXPECT_EQ(PrefsManager::GetCurrentQuest(0), 3) << "the next quest no slot holds";
    EXPECT_EQ(PrefsManager::GetCurrentQuestEnemyCount(0), 0);
    EXPECT_EQ(f.s.Designs("Quest_4_Started_1"), 1);
    // The slot now holds quest 4 at 0 of 2. A button still accepting clicks would offer a reward
    // that has not been earned.
    EXPECT_FALSE(f.s.app.scenes()
                     .activeScene()
                     ->FindObject("ClaimButton0", true)
                     ->GetComponent<eng::Button>()
                     ->interactable());
    // Real seconds are needed because the open panel keeps the time scale at 0.
    f.s.RealSeconds(2.1);
    EXPECT_FALSE(f.s.Shown("PopUpAlertBg")) << "the pop-up goes after 2 s";
    EXPECT_TRUE(eng::ClickWidget(f.s.app, "QuestCloseButton", nullptr));
    EXPECT_EQ(f.s.timeScale(), 1);
}

TEST(Quests, ClaimingTheLastOpenQuestOpensTheWholeListAgain) {
    Free f;
    f.ui().allQuests = {Quest(1, QuestAnimal::Duck, 1), Quest(2, QuestAnimal::Fish, 1),
                        Quest(3, QuestAnimal::Rabbit, 1), Quest(4, QuestAnimal::Human, 1)};
    // This setter takes the quest number, whereas a slot takes the position, so number 3 is
    // position 2. The slots below hold positions 3, 0 and 1, so the only quest outside them is
    // already claimed. Claiming slot 0 therefore finds no candidate, clears every claimed mark and
    // picks position 2.
    PrefsManager::SetQuestCompleted(3, 1);  // quest 3 was claimed before
    Store({3, 0, 1, 1, 0, 0});
    f.ui().ClaimQuest(0);
    for (int no = 1; no <= 4; ++no) EXPECT_EQ(PrefsManager::GetQuestCompleted(no), 0) << no;
    EXPECT_EQ(PrefsManager::GetCurrentQuest(0), 2)
        << "the lowest one no slot holds: quest 4, just claimed, is still held by its slot";
}

TEST(Quests, DuringTheTutorialNoSlotCountsAndSlotZeroShowsTheTutorialQuest) {
    Free f(false);
    f.ui().allQuests = {Quest(1, QuestAnimal::Rabbit, 2), Quest(2, QuestAnimal::Rabbit, 2),
                        Quest(3, QuestAnimal::Duck, 1), Quest(4, QuestAnimal::Fish, 1)};
    // Slots 1 and 2 both hold rabbit quests, so the rabbit below would raise slot 1 if the
    // tutorial did not hold the counting back.
    Store({-1, 0, 1, 0, 0, 0});
    f.ui().CheckCurrentQuests(f.Creature(&AIShowForAttack::isRabbit));
    f.ui().SetQuestUi();
    EXPECT_EQ(PrefsManager::GetCurrentQuestEnemyCount(1), 0);
    EXPECT_EQ(f.s.Text("QuestCount0"), "0 / 1");
    EXPECT_EQ(f.s.Text("QuestReward0"), "200");
    EXPECT_EQ(f.s.Text("QuestCount1"), "0 / 2");
}

TEST(Quests, TheTutorialRunsFromTheFirstCreatureToTheFirstClaim) {
    Free f(false);
    PrefsManager::SetCoinsValue(0);
    AIShowForAttack& fish = f.Creature(&AIShowForAttack::isFish);
    f.ui().CheckCurrentQuests(fish);
    // No predator eats in this test, so it makes both calls itself, the quest check and then the
    // experience.
    f.ui().AddExperience(fish.experienceAmount);
    EXPECT_TRUE(f.s.Shown("ExpPopUp"));
    ASSERT_TRUE(eng::ClickWidget(f.s.app, "ExpOkayButton", nullptr));
    EXPECT_TRUE(f.s.Shown("QuestHandPointer"));
    ASSERT_TRUE(eng::ClickWidget(f.s.app, "QuestButton", nullptr));
    EXPECT_EQ(f.s.Text("QuestCount0"), "1 / 1");
    EXPECT_EQ(f.s.Text("QuestInfo0"), QuestContent::Current().tutorialQuest.questInfo)
        << "a fish leaves the tutorial quest's own text";
    // Without a close button the claim is the only way on that the panel shows; the button returns
    // once the tutorial is done.
    EXPECT_FALSE(f.s.Shown("QuestCloseButton"));
    ASSERT_TRUE(eng::ClickWidget(f.s.app, "ClaimButton0", nullptr));
    EXPECT_EQ(PrefsManager::FreeModeTutorialDone(), 1);
    // This test keeps the loaded quest list, so the reward is compared with the content and not
    // with a fixed number.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), QuestContent::Current().tutorialQuest.rewardAmount);
    EXPECT_GE(PrefsManager::GetCurrentQuest(0), 0) << "slot 0 gets its first real quest";
    EXPECT_TRUE(f.s.Shown("QuestCloseButton"));
}

TEST(QuestContentFile, TheShippedListLoads) {
    eng::Application app(eng::AppConfig{true, 1});
    const QuestContent& q = QuestContent::Current();
    EXPECT_TRUE(q.fromFile);
    // Strictly more than the slots, so that a claimed quest has another one to take its place.
    EXPECT_GT(q.quests.size(), static_cast<size_t>(q.slots));
}

// The extra text is pasted in just before the closing brace, so it must begin with its own comma.
// Nothing is checked here, which lets a test pass an unknown kind or a negative reward.
std::string QuestJson(int no, const char* kind = "Rabbit", int reward = 10,
                      const char* extra = "") {
    return "{\"questNo\": " + std::to_string(no) + ", \"questAnimal\": \"" + kind +
           "\", \"enemyCount\": 1, \"rewardAmount\": " + std::to_string(reward) +
           ", \"image\": \"a\", \"questInfo\": \"b\"" + extra + "}";
}

// The tutorial quest is numbered 99 to stay clear of the low numbers the tests give the listed
// quests.
std::string QuestsJson(const std::string& quests, int slots = 3) {
    return "{\"slots\": " + std::to_string(slots) + ", \"tutorialQuest\": " + QuestJson(99) +
           ", \"quests\": [" + quests + "]}";
}

// Four valid quests come first in the rows that add a bad one, so the fault sits at quests[4],
// counting from 0. The spawnAnimal row fails because QuestsJson writes no spawnPoints at all.
TEST(QuestContentFile, BadListsAreRefusedNamingTheKey) {
    std::string four = QuestJson(1) + "," + QuestJson(2) + "," + QuestJson(3) + "," + QuestJson(4);
    struct {
        std::string text;
        const char* message;
    } cases[] = {
        {QuestsJson(QuestJson(1) + "," + QuestJson(2) + "," + QuestJson(3)),
         "quests.json: quests: expected an array of more quests than the 3 slots"},
        {QuestsJson(four + "," + QuestJson(5, "Unicorn")),
         "quests.json: quests[4].questAnimal: expected a prey kind"},
        {QuestsJson(four + "," + QuestJson(5, "Rabbit", -5)),
         "quests.json: quests[4].rewardAmount: expected an integer from 0 to 1000000, got -5"},
        {QuestsJson(four + "," + QuestJson(4)),
         "quests.json: quests[4].questNo: expected a number no other quest has"},
        {QuestsJson(four + "," + QuestJson(5, "Wolf", 10, ", \"spawnAnimal\": true")),
         "quests.json: spawnPoints.Wolf: expected points for quest 5"},
        {QuestsJson(four, 2), "quests.json: slots: expected an integer from 3 to 6, got 2"},
        {QuestsJson(four + "," + QuestJson(5, "Rabbit", 10, ", \"reward\": 3")),
         "quests.json: quests[4].reward: expected no such key"},
    };
    for (const auto& c : cases) {
        QuestContent out;
        auto error = QuestContent::Parse(c.text, "quests.json", &out);
        // Must be an ASSERT: a list accepted by mistake gives no error text, and the next line
        // dereferences it.
        ASSERT_TRUE(error) << c.message;
        EXPECT_NE(error->find(c.message), std::string::npos) << *error;
    }
}

TEST(QuestContentFile, ABadFilePlaysTheBuiltInList) {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("quests-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before Load reads it.
    std::ofstream(dir / "quests.json") << QuestsJson(QuestJson(1, "Rabbit", -1));
    QuestContent q = QuestContent::Load(dir);
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(q.fromFile);
    EXPECT_EQ(q.quests.size(), QuestContent::Fallback().quests.size());
    EXPECT_GT(q.quests.size(), static_cast<size_t>(q.slots));
}

}  // namespace
