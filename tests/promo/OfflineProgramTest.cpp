// The real program with --offline: the offline panel comes up over the menu about 5 s after
// the start and stays while Retry finds the machine still offline.
#include <gtest/gtest.h>

#include "scenes/RunGame.h"

TEST(OfflineProgram, PanelShowsAfterTheFirstWaitAndRetryKeepsItWhileOffline) {
    GameSandbox box;
    GameRun r = box.Run("--headless --offline --ads off --script " + box.Script("o.txt", R"(
wait 4.5
expect-hidden OfflinePanel
expect-visible OfflinePanel within 1
expect-text OfflineText "No Internet Connection"
click RetryButton
wait-real 0.5
expect-visible OfflinePanel
quit
)"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("connectivity: offline"), std::string::npos) << r.output;
}
