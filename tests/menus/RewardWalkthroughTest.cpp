// The reward screens in the real program, driven by scripts as a player plays them: a fresh
// profile walks through the wheel, the lottery, the achievements, the coin store and the
// rating, a video in each place paid through the adverts; the free spin and draw stay used
// after the program is killed; the rating is not offered again after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>

#include "../scenes/RunGame.h"

// POSIX leaves the declaration of environ to the program. RunUntilKilled hands it to posix_spawn,
// so the child inherits this process's environment.
extern char** environ;

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Runs crocgame in `box` and kills it (SIGKILL, nothing flushed on the way out) as soon as
// it has printed `marker`. Returns what it printed; `killed` tells whether the kill did it.
std::string RunUntilKilled(const GameSandbox& box, const std::string& args,
                           const std::string& marker, bool* killed) {
    // The "exec" makes the shell turn into the game, so the pid that gets killed is the game's
    // own. Otherwise SIGKILL might end just the shell, leaving the game running with the pipe open
    // and the read loop waiting on it. The 2>&1 puts both streams into one pipe, so the marker is
    // found on either.
    std::string cmd = "exec " + std::string(CROCGAME_EXE) + " --data-dir '" +
                      (box.dir() / "data").string() + "' " + args + " 2>&1";
    int out[2];
    if (::pipe(out) != 0) return "pipe failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child, standard output becomes the pipe's write end, and the read end, which it has
    // no use for, is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
    pid_t pid = 0;
    int spawned =
        posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char**>(argv), environ);
    // The parent's own write end has to be closed before reading starts: read() reports the end
    // only when no process holds that end open, so keeping it would make the loop below wait for
    // ever.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string output;
    *killed = false;
    if (spawned == 0) {
        char buf[4096];
        ssize_t n;
        // Reading goes on after the kill until end of file, so what was already in the pipe is
        // still returned. A game that ends by itself leaves the loop the same way, with `killed`
        // still false.
        while ((n = ::read(out[0], buf, sizeof buf)) > 0) {
            output.append(buf, static_cast<size_t>(n));
            // The whole output is searched, not just the new chunk, because the marker may be
            // split between two reads.
            if (!*killed && output.find(marker) != std::string::npos) {
                *killed = ::kill(pid, SIGKILL) == 0;
            }
        }
        // Waiting here reaps the child and makes sure it is gone before the caller starts another
        // game on the same data folder.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ::close(out[0]);
    return output;
}

// Short adverts that always fill, so the walk does not wait on chance.
const char* kQuickAdverts = R"({"adSimulator": {
  "interstitialSeconds": 1, "rewardedSeconds": 2, "appOpenSeconds": 1, "viewer": "",
  "mediation": [{"name": "Test Ads", "formats": {
    "banner": {"fillRate": 1, "latencyMs": 100},
    "interstitial": {"fillRate": 1, "latencyMs": 100},
    "rewarded": {"fillRate": 1, "latencyMs": 100}}}],
  "fallback": {"name": "Test Fallback", "formats": {
    "interstitial": {"fillRate": 1, "latencyMs": 100},
    "rewarded": {"fillRate": 1, "latencyMs": 100}}}}})";

// The order matters, as each step builds on the state before it. The free spin's pref is expected
// before the prize panel, so the turn has to be marked used when it starts, not when it pays. The
// store is left at one video of two, and claim2 and RateUs are left set, which is what
// kAfterRestart looks for.
const char* kRewardScreens = R"(# a player with levels 1 .. 7 open and no coins
expect-scene MenuScene within 8
click AcceptPolicyButton
# the wheel: the free spin, then a spin for a video
click SpinWheelButton
click FreeSpinButton
expect-pref FirstTimeSpin 1
expect-hidden FreeSpinButton
expect-visible WheelCongratsPanel within 8
click WheelCongratsPanelOk
click WheelVideoButton
expect-visible AdPanel within 3
expect-hidden AdPanel within 10
expect-visible WheelCongratsPanel within 8
click WheelCongratsPanelOk
click SpinWheelPanelCloseButton
# the lottery: the free draw with its loot box, then a draw for a video
click LotteryButton
click FreeLotteryButton
expect-pref FirstTimeLottery 1
expect-visible LotteryCongratsPanel within 10
click LootBoxButton
expect-visible LootBoxBurst
click LotteryCongratsPanelOk
click LotteryVideoButton
expect-visible AdPanel within 3
expect-hidden AdPanel within 10
expect-visible LotteryCongratsPanel within 10
click LotteryCongratsPanelOk
click LotteryPanelCloseButton
# achievements: level 7 reached, so 1 and 2 can be claimed
click AchievementsButton
expect-visible Achievement1Claim
expect-visible Achievement2Claim
expect-hidden Achievement4Claim
click Achievement2Claim
expect-pref claim2 1
expect-visible Achievement2Tick
expect-text AchievementCongratsCoins 300 within 3
click AchievementCongratsOk
click AchievementsPanelCloseButton
# the coin store: the second row needs two videos
click StoreButton
expect-text StoreOffer2Progress "0 / 2"
click StoreOffer2Button
expect-visible AdPanel within 3
expect-text StoreOffer2Progress "1 / 2" within 10
expect-pref GetWatchVideo2 1
click StorePanelCloseButton
# the rating: five stars ask for the store's review
click RateUsButton
expect-visible RateUsHand
click RateStar5
expect-pref RateUs 1
expect-visible InAppReviewPanel within 2
click InAppReviewCloseButton
click ReviewOkButton
dump
)";

// Needs the profile that kRewardScreens leaves behind: rating given, achievement 2 claimed,
// achievement 1 still open, and one of two store videos watched.
const char* kAfterRestart = R"(expect-scene MenuScene within 8
click RateUsButton
expect-hidden RateUsPanel
click AchievementsButton
expect-visible Achievement2Tick
expect-hidden Achievement2Claim
expect-visible Achievement1Claim
click AchievementsPanelCloseButton
click StoreButton
expect-text StoreOffer2Progress "1 / 2"
)";

TEST(RewardWalkthrough, AProfileVisitsEveryRewardScreenAndEachVideoPays) {
    GameSandbox box;
    // A separate run writes the pref into the box's profile, so the walk finds it already saved
    // when it starts.
    ASSERT_EQ(box.Run("prefs set-int UNLOCKLEVEL 7").exitCode, 0);
    std::string settings = box.Script("adverts.json", kQuickAdverts);
    GameRun walk = box.Run("--headless --seed 3 --settings " + settings + " --script " +
                           box.Script("rewards.txt", kRewardScreens));
    ASSERT_EQ(walk.exitCode, 0) << walk.output;
    // These look for the three request types anywhere in the output; neither their order nor their
    // number is checked.
    EXPECT_THAT(walk.output, HasSubstr("rewarded video requested (type 12)"));
    EXPECT_THAT(walk.output, HasSubstr("rewarded video requested (type 13)"));
    EXPECT_THAT(walk.output, HasSubstr("rewarded video requested (type 6)"));
    EXPECT_THAT(walk.output, HasSubstr("InAppReview: review flow shown (1)"));
    EXPECT_THAT(walk.output, Not(HasSubstr("[error]")));
    // Two spins and two draws, each stopped on a prize and paid.
    auto count = [&](const std::string& what) {
        // Moving on by one character after each hit keeps find() from returning the same place
        // again.
        size_t n = 0;
        for (size_t at = walk.output.find(what); at != std::string::npos;
             at = walk.output.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("spin wheel: stopped at"), 2u);
    EXPECT_EQ(count("lottery: stopped on tile"), 2u);
    // With adverts off and a new process, the progress this script expects can come only from the
    // saved profile.
    GameRun again =
        box.Run("--headless --ads off --script " + box.Script("again.txt", kAfterRestart));
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_THAT(again.output, HasSubstr("open url: no address is set for this page"));
}

TEST(RewardWalkthrough, TheFreeSpinAndDrawStayUsedWhenTheGameIsKilledRightAfter) {
    GameSandbox box;
    bool killed = false;
    // The wheel is closed straight after the free spin, without waiting for its prize. The echo
    // prints the marker once both turns are used, and the wait for a widget that does not exist
    // keeps the game running, up to 600 s, so that the kill meets a live process.
    std::string first = RunUntilKilled(
        box,
        "--headless --ads off --script " + box.Script("free.txt", R"(expect-scene MenuScene within 8
click AcceptPolicyButton
click SpinWheelButton
click FreeSpinButton
click SpinWheelPanelCloseButton
click LotteryButton
click FreeLotteryButton
echo both free turns used
expect-visible NoSuchWidget within 600
)"),
        "both free turns used", &killed);
    // Without a real kill the second run would prove nothing about what survives one.
    ASSERT_TRUE(killed) << first;
    GameRun second = box.Run("--headless --ads off --script " +
                             box.Script("after.txt", R"(expect-scene MenuScene within 8
click SpinWheelButton
expect-hidden FreeSpinButton
expect-visible WheelVideoButton
click SpinWheelPanelCloseButton
click LotteryButton
expect-hidden FreeLotteryButton
expect-visible LotteryVideoButton
)"));
    EXPECT_EQ(second.exitCode, 0) << second.output;
    GameRun prefs = box.Run("prefs get FirstTimeSpin");
    EXPECT_THAT(prefs.output, HasSubstr("1"));
}

}  // namespace
