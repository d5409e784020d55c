// The level timer's display, its warning and its single time-up; the stopwatch.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "gameplay/CounterUp.h"
#include "gameplay/TimeController.h"
#include "platform/audio/AudioSource.h"

namespace {

// The zero is put in front of the minutes whatever their width, so 605 s, which is 10 min 5 s,
// gives "010:05". Seconds are cut, not rounded: 9.5 shows 09 and 59.99 shows 59. A value just
// below zero shows "00:00", with no minus sign.
TEST(TimerDisplay, AlwaysPrefixesTheMinutesWithZero) {
    struct {
        float secondsLeft;
        const char* shown;
    } cases[] = {{95, "01:35"},     {605, "010:05"},   {9.5f, "00:09"}, {0, "00:00"},
                 {-0.01f, "00:00"}, {59.99f, "00:59"}, {180, "03:00"}};
    for (const auto& c : cases) EXPECT_EQ(TimeController::Display(c.secondsLeft), c.shown);
}

struct Countdown : ::testing::Test {
    PlayScene s{"challange", 2};
    TimeController* timer = nullptr;
    void SetUp() override {
        s.StartPlaying();
        timer = s.Find("RCC_Canvas")->GetComponent<TimeController>();
        ASSERT_NE(timer, nullptr);
        s.Frames(1);
    }
};

TEST_F(Countdown, StartsFromTheLevelTimeAndTicksDuringTheLastTenSeconds) {
    EXPECT_EQ(s.Text("TimeCounterText"), "03:00");
    // After 0.1 s about 10.1 s are left, still above ten, so the sound is silent. Another 0.3 s
    // leaves about 9.8 s, which displays as 09 and has the tick playing.
    timer->timeToCompleteLevel = 10.2f;
    s.GameSeconds(0.1);
    EXPECT_FALSE(timer->timerSound->isPlaying());
    s.GameSeconds(0.3);
    EXPECT_EQ(s.Text("TimeCounterText"), "00:09");
    EXPECT_TRUE(timer->timerSound->isPlaying());
}

TEST_F(Countdown, TheWarningTickComesBackAfterThePauseMenu) {
    timer->timeToCompleteLevel = 9.5f;
    s.GameSeconds(0.1);
    ASSERT_TRUE(timer->timerSound->isPlaying());
    s.ui().ShowPauseMenu();  // hides the play controls, and the timer with them
    s.Frames(10);
    s.ui().HidePauseMenu();
    // The time left is still under ten seconds, and the tick must be back within a single frame of
    // the controls returning.
    s.Frames(1);
    EXPECT_TRUE(timer->timerSound->isPlaying());
}

TEST_F(Countdown, RunsOutOnceAndFailsTheLevelTwoSecondsLater) {
    timer->timeToCompleteLevel = 0.5f;
    ASSERT_TRUE(s.Until([&] { return TimeController::isTimeOver(); }, 1));
    double failedAt = s.app.time().time;
    EXPECT_TRUE(s.Shown("TimeUpText"));
    EXPECT_EQ(s.Text("TimeUpText"), "Time's Up You Are Late ");
    EXPECT_TRUE(TimeController::isTimeOver());
    EXPECT_FALSE(timer->timerSound->isPlaying());
    // The last frame can carry the value a little past zero. It is kept here to prove that the
    // countdown stops there, while the display stays at "00:00".
    float left = timer->timeToCompleteLevel;
    s.GameSeconds(1.8);
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
    EXPECT_EQ(timer->timeToCompleteLevel, left);  // no further below zero
    EXPECT_EQ(s.Text("TimeCounterText"), "00:00");
    ASSERT_TRUE(s.Until([&] { return s.Shown("LevelFailMenu"); }, 1));
    EXPECT_NEAR(s.app.time().time - failedAt, 2.0, 0.05);
    EXPECT_EQ(s.Text("LevelfailSetment"), "Oh no Time up !");
    // The 3 s wait is longer than the 2 s delay of the fail menu, so a second time-up after the
    // reset would be recorded as a second "Fail".
    s.ui().Reset();
    s.GameSeconds(3);
    EXPECT_EQ(s.Progressions("Fail"), 1);
}

TEST(CountdownFree, FreeModeHasNoTimer) {
    PlayScene s("free", 1);
    // StartPlaying waits for a mission's hand-over and statement, so free mode closes the panel
    // directly.
    s.ui().SkipObjectivePanel();
    s.Frames(2);
    EXPECT_FALSE(s.Shown("TimerPanel"));
    EXPECT_FALSE(s.Find("RCC_Canvas")->GetComponent<TimeController>()->enabled());
}

TEST(Stopwatch, ShowsSixtySecondsForOneFrameThenTheNextMinute) {
    eng::Application app;
    app.scenes().Register({"Stopwatch", [](eng::Scene& scene) {
                               scene.CreateObject("Croc")->AddComponent<CounterUp>();
                           }});
    app.scenes().LoadSceneNow(0);
    auto* watch = eng::GameObject::Find("Croc")->GetComponent<CounterUp>();
    app.Step();
    // A step of more than 0.01 s carries 59.99 past 60. That frame still shows the old minute with
    // 60 seconds, and the carry appears one step later.
    watch->secondsCount = 59.99f;
    app.Step();
    EXPECT_EQ(watch->timer, "00:60");
    app.Step();
    EXPECT_EQ(watch->timer, "01:00");
    watch->stopTimer = true;
    std::string stopped = watch->timer;
    app.Step();
    EXPECT_EQ(watch->timer, stopped);
}

}  // namespace
