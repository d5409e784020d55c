// The program started straight into a level (--mode, --level), played by scripts as a player
// sees it: intro, typed statement with time frozen, play with the countdown, the HUD by mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/RunGame.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Runs the whole program headless in a sandbox, with a mode and level on the command line and a
// script that checks the screen and the stored profile step by step. Each test then judges the
// exit code and, where it matters, lines of the output, which is also printed when a check fails.
// In the scripts "wait" counts game time and "wait-real" wall-clock time, so a step taken while a
// panel freezes the game needs the second.
GameRun Play(GameSandbox& box, const std::string& args, const std::string& script) {
    return box.Run("--headless " + args + " --script " + box.Script("play.txt", script));
}

TEST(Scenario, AMissionShowsItsIntroThenTheTypedStatementThenCountsDown) {
    GameSandbox box;
    // The 73 characters at 0.04 s each take about 2.9 s, inside the 4 s allowed. The panel closes
    // 7 real seconds after opening, so it still shows after the further 3 s and goes within the
    // next 1.5. The countdown drops fractions: 5.5 s after 03:00 leaves 174.5 s, shown as 02:54.
    GameRun r = Play(box, "--mode challange --level 3", R"(expect-scene GamePlay
expect-pref Mode challange
expect-pref selectMode 0
expect-pref LEVEL 3
expect-hidden ObjectivePanel
expect-hidden TimerPanel
wait 3.1
expect-visible ObjectivePanel within 0.5
expect-text ObjectiveText "Fishermen Are Sitting On The Riverbank. Sneak Up And Take Down 3 Of Them." within 4
expect-hidden TimerPanel
wait-real 3
expect-visible ObjectivePanel
expect-hidden ObjectivePanel within 1.5
expect-text TimeCounterText "03:00" within 0.2
wait 5.5
expect-text TimeCounterText "02:54"
expect-text EnemyText 3
)");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_THAT(r.output, HasSubstr("True CareerMode_Start_level_3"));
    EXPECT_THAT(r.output, Not(HasSubstr("[error]")));
}

TEST(Scenario, TheStatementCanBeSkippedAndThePauseMenuResumes) {
    GameSandbox box;
    // The skip comes as soon as the panel shows, with the typing barely begun, so the pause menu's
    // text proves that it gets the whole statement and not the typed part.
    GameRun r = Play(box, "--mode challange --level 9", R"(expect-visible ObjectivePanel within 4
click SkipObjectiveButton
expect-hidden ObjectivePanel
expect-visible TimerPanel
expect-text TimeCounterText "02:30" within 0.2
click PauseButton
expect-visible PauseMenu
expect-text ObjectiveText2 "A Thief Is Escaping Through The Storm Drain Canal. Follow The Arrow And Reach All 4 Checkpoints Before The Time Runs Out."
click ResumeButton
expect-hidden PauseMenu
expect-visible AttackButton
)");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

// Home pressed at once, before the menu's freeze 0.1 s later: the freeze goes with the play
// scene, and the menu scene's time runs.
TEST(Scenario, HomeRightAfterPausingLeavesTheMenuSceneRunning) {
    GameSandbox box;
    GameRun r = Play(box, "--mode challange --level 3 --seconds 40",
                     R"(expect-visible ObjectivePanel within 4
click SkipObjectiveButton
click PauseButton
click HomeButton
expect-scene MenuScene within 10
wait 1
echo the menu's time runs
)");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // The script's last wait is in game time, so this line is printed only if time runs in the
    // menu scene.
    EXPECT_THAT(r.output, HasSubstr("script: the menu's time runs"));
}

TEST(Scenario, FreeModeHasPointsAndNoTimer) {
    GameSandbox box;
    GameRun r = Play(box, "--mode free --level 4", R"(expect-visible ObjectivePanel
expect-visible TipText
expect-text ObjectiveText "Complete Quest And Get More Experience Points By Eating As Much Creatures As You Can For Your Next Level Up!" within 6
click SkipObjectiveButton
wait 1.1
expect-hidden LoadingOverlay
expect-hidden TipText
expect-visible PointCounter
expect-text PointCounterText 0
expect-hidden TimerPanel
expect-hidden EnemyCounterPanel
expect-pref Mode free
)");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_THAT(r.output, HasSubstr("True FreeModeNew_start_level_"));
}

TEST(Scenario, DestructionShowsItsTargetAndLevelOneOpensWithTheCutScene) {
    GameSandbox box;
    // Level 2 has no cut scene, so its panel is expected at once, without a wait.
    GameRun two = Play(box, "--mode DestructionMode --level 2", R"(expect-pref selectMode 1
expect-visible DestructionObjectivePanel
expect-text DestructionObjectiveText "Get 750 Destruction Points by Breaking as much Props as you can to Complete the Level."
click SkipDestructionObjectiveButton
expect-text DestructionPointText "0 / 750" within 0.2
expect-hidden EnemyCounterPanel
expect-visible TimerPanel
)");
    EXPECT_EQ(two.exitCode, 0) << two.output;
    // Level 1's panel must stay away for 4.8 s and appear by about 5.3 s, after the cut scene has
    // ended.
    GameRun one =
        Play(box, "--mode DestructionMode --level 1", R"(expect-hidden DestructionObjectivePanel
wait 4.8
expect-hidden DestructionObjectivePanel
expect-visible DestructionObjectivePanel within 0.5
)");
    EXPECT_EQ(one.exitCode, 0) << one.output;
}

TEST(Scenario, AnUnknownModeIsRefused) {
    GameSandbox box;
    // Called without Play because no script is needed: the bad argument alone must end the run,
    // with a message naming the option.
    GameRun r = box.Run("--headless --mode desert");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_THAT(r.output, HasSubstr("--mode"));
}

}  // namespace
