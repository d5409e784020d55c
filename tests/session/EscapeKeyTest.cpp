/*
 * Runs the game headless from a script that presses Escape behind the statement panel, during play
 * and again with the pause menu open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scenes/RunGame.h"

namespace {

TEST(EscapeKey, OpensAndClosesThePauseMenuOnlyDuringPlay) {
    GameSandbox box;
    std::string script =
        box.Script("esc.txt", R"(# the statement panel holds the game: Escape does nothing
expect-visible SkipObjectiveButton within 10
press escape
wait-real 0.5
expect-hidden PauseMenu
click SkipObjectiveButton
wait 1
press escape
wait-real 0.5
expect-visible PauseMenu
expect-pref sounds absent
press escape
wait-frames 2
expect-hidden PauseMenu
wait 1
)");
    // The script's own expectations reach the test through the exit code.
    GameRun r = box.Run("--headless --mode challange --level 2 --script " + script);
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
