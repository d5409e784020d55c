/*
 * Checks how coroutines and delayed calls started on a component advance with the application's
 * steps, and what holds, cancels or frees them. Timed counts the points its routines reach, and
 * the fixture's Run turns seconds into steps, 60 to the second. Game time waits and Invoke follow
 * timeScale, real time waits do not. A routine lives with its owner: deactivating the object or
 * destroying the component ends it, disabling the component does not.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

using namespace eng;

namespace {
struct Timed : Component {
    int gameDone = 0, realDone = 0, frames = 0, invoked = 0, nestedSteps = 0;
    Routine Game(float s) {
        co_await WaitForSeconds{s};
        ++gameDone;
    }
    Routine Real(float s) {
        co_await WaitForRealSeconds{s};
        ++realDone;
    }
    Routine Forever() {
        // Has no end of its own, so frames grows for as long as something resumes the routine.
        for (;;) {
            ++frames;
            co_await NextFrame{};
        }
    }
    Routine Inner() {
        // The count reads 1 before the inner wait, 2 after it, and 3 once Outer goes on.
        ++nestedSteps;
        co_await WaitForSeconds{0.1f};
        ++nestedSteps;
    }
    Routine Outer() {
        co_await Inner();
        ++nestedSteps;
    }
    void Ping() { ++invoked; }
};

struct RoutineFixture : ::testing::Test {
    Application app;
    Timed* t = nullptr;
    void SetUp() override {
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        t = app.scenes().activeScene()->CreateObject("t")->AddComponent<Timed>();
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest step, so a product just under a whole number does not
        // lose one: 0.35 seconds gives 21 steps.
        int n = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < n; ++i) app.Step();
    }
};
}  // namespace

TEST_F(RoutineFixture, RealTimeWaitRunsAtTimeScaleZeroGameTimeWaitsDoNot) {
    app.time().timeScale = 0;
    t->StartCoroutine(t->Game(0.5f));
    t->StartCoroutine(t->Real(0.5f));
    t->Invoke(&Timed::Ping, 0.5f);
    Run(2.0);
    EXPECT_EQ(t->realDone, 1);
    EXPECT_EQ(t->gameDone, 0);
    EXPECT_EQ(t->invoked, 0);
    // The call is held back, not dropped, so it can still fire once time runs again.
    EXPECT_TRUE(t->IsInvoking(&Timed::Ping));
    app.time().timeScale = 1;
    Run(0.6);
    EXPECT_EQ(t->gameDone, 1);
    EXPECT_EQ(t->invoked, 1);
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesButNotOnDisable) {
    t->StartCoroutine(t->Forever());
    Run(0.1);
    int before = t->frames;
    t->gameObject().SetActive(false);
    Run(0.5);
    t->gameObject().SetActive(true);
    Run(0.5);
    EXPECT_EQ(t->frames, before);  // reactivation does not restart it
    t->StartCoroutine(t->Forever());
    t->SetEnabled(false);  // a disabled behaviour's routine goes on
    Run(0.1);
    // StartCoroutine itself runs the routine to its first wait, which adds one frame. Only a count
    // above before + 1 shows that steps resumed it while the component was disabled.
    EXPECT_GT(t->frames, before + 1);
}

TEST_F(RoutineFixture, CancelInvokeByMethodAndAll) {
    t->Invoke(&Timed::Ping, 0.2f);
    t->CancelInvoke(&Timed::Ping);
    EXPECT_FALSE(t->IsInvoking(&Timed::Ping));
    t->InvokeRepeating(&Timed::Ping, 0.1f, 0.1f);
    // Calls fall due at 0.1, 0.2 and 0.3 seconds; stopping halfway to the fourth keeps the count
    // clear of rounding.
    Run(0.35);
    EXPECT_EQ(t->invoked, 3);
    t->CancelInvoke();
    Run(0.5);
    EXPECT_EQ(t->invoked, 3);
}

TEST_F(RoutineFixture, NestedRoutineRunsToEndBeforeCaller) {
    t->StartCoroutine(t->Outer());
    // No step has run yet: the routine starts inside StartCoroutine and goes on until Inner waits.
    EXPECT_EQ(t->nestedSteps, 1);
    Run(0.2);
    EXPECT_EQ(t->nestedSteps, 3);
}

TEST_F(RoutineFixture, DestroyedOwnerFreesSuspendedRoutine) {
    struct Holder : Component {
        // Taken by value, so the suspended coroutine frame owns a copy and the use count tells
        // whether the frame still exists.
        Routine Hold(std::shared_ptr<int> p) {
            co_await WaitForSeconds{0.5f};
            ++*p;
        }
    };
    // The owner goes with its object, or alone while the object lives on.
    for (bool wholeObject : {true, false}) {
        auto tracker = std::make_shared<int>(0);
        auto* h = app.scenes().activeScene()->CreateObject("h")->AddComponent<Holder>();
        h->StartCoroutine(h->Hold(tracker));
        // One reference is the test's own, the other the frame's.
        EXPECT_EQ(tracker.use_count(), 2);
        if (wholeObject)
            Destroy(&h->gameObject());
        else
            Destroy(h);
        app.Step();
        EXPECT_EQ(tracker.use_count(), 1) << wholeObject;  // the frame and its locals are gone
        // Longer than the 0.5 second wait, so a routine still scheduled would wake and raise the
        // tracker's value.
        Run(1);
        EXPECT_EQ(*tracker, 0) << wholeObject;
    }
}
