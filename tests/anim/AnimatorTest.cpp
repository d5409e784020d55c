/*
 * Drives an Animator through small controllers built in code and checks when clip events fire,
 * which transitions are taken and what position the object is given. A test builds clips and a
 * controller, hands the controller to the fixture's animator, then sets parameters or binds
 * handlers, and moves time on with Run, app.Step or a direct Advance. Results are read back by
 * state name, by normalized time or from what the handlers recorded. Two tables cover event timing
 * and condition modes; the remaining tests follow one behaviour through several steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AnimTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

using namespace eng;

namespace {

// An empty component that owns event bindings. It is separate from the animator so that a test can
// destroy the owner while the animator keeps playing.
struct Receiver : Component {};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

// The animator starts without a controller, so a test has to call SetController or PlayOnly before
// there is a state to play. The pointers are borrowed from the scene; nothing here deletes them.
struct AnimatorFixture : SceneFixture {
    GameObject* go = nullptr;
    Animator* animator = nullptr;
    Receiver* receiver = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        go = scene->CreateObject("model");
        animator = go->AddComponent<Animator>();
        receiver = go->AddComponent<Receiver>();
    }
    /// A one-state controller playing `clip`.
    void PlayOnly(AnimationClipPtr clip) {
        auto c = std::make_shared<AnimatorController>("one");
        // The event table runs without calling Play, so it counts on the controller starting in
        // the state that was added first.
        c->AddState("Main", std::move(clip));
        animator->SetController(c);
    }
};

// One row of the event table. Times are in seconds on a clip of 1 s, and expectedFires is the
// number of times playback passes eventTime within playSeconds.
struct EventCase {
    const char* name;
    bool loop;
    float eventTime;
    float playSeconds;
    int expectedFires;
};

class AnimatorEvents : public AnimatorFixture, public ::testing::WithParamInterface<EventCase> {};

}  // namespace

TEST_P(AnimatorEvents, FireOncePerCrossingAtTheirClipTime) {
    const EventCase& c = GetParam();
    // A length of 1 s makes seconds and normalized time the same number. The lateness below
    // subtracts one from the other and would be wrong for another length.
    auto clip = Clip("clip", 1.0f, c.loop);
    clip->AddEvent(c.eventTime, "Hit");
    PlayOnly(clip);
    std::vector<float> firedAt;  // state time when the handler ran
    animator->BindEvent("Hit", *receiver, [&] {
        firedAt.push_back(animator->GetCurrentAnimatorStateInfo().normalizedTime);
    });
    Run(c.playSeconds);
    ASSERT_EQ(static_cast<int>(firedAt.size()), c.expectedFires) << c.name;
    // One frame at 60 Hz plus a little room for float rounding.
    const float frame = 1.0f / 60.0f + 1e-4f;
    // In a looping clip lateness is taken modulo one cycle: an event at 0.1 handled at 2.11 gives
    // fmod(3.01, 1) = 0.01. This works whether normalizedTime counts on through the cycles or
    // wraps. The added 1 keeps the operand from going negative, as fmod keeps the sign of its
    // first argument. A looping handler that ran too early comes out near 1 and fails the upper
    // bound, not the lower.
    for (float t : firedAt) {
        // The handler runs on the frame that crossed the event: at most one frame late.
        float late = c.loop ? std::fmod(t - c.eventTime + 1.0f, 1.0f) : t - c.eventTime;
        if (c.loop && c.eventTime == 1.0f) late = std::fmod(t, 1.0f);
        EXPECT_GE(late, -1e-4f) << c.name;
        EXPECT_LT(late, frame) << c.name;
    }
}

// Looping for 2.5 s passes an event at 0.0 at times 0, 1 and 2, one at 0.1 at 0.1, 1.1 and 2.1,
// and one at 1.0 at 1 and 2, hence 3, 3 and 2. A clip that stops passes its event once, however
// long it is played afterwards.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorEvents,
    ::testing::Values(EventCase{"start", false, 0.0f, 0.5f, 1},
                      EventCase{"mid, not yet reached", false, 0.5f, 0.4f, 0},
                      EventCase{"mid", false, 0.5f, 1.5f, 1},
                      EventCase{"end of a clip that stops", false, 1.0f, 3.0f, 1},
                      EventCase{"end of a looping clip", true, 1.0f, 2.5f, 2},
                      EventCase{"start of a looping clip", true, 0.0f, 2.5f, 3},
                      EventCase{"across the loop wrap", true, 0.1f, 2.5f, 3}),
    [](const auto& info) {
        // gtest accepts letters, digits and underscores in a test name, so "mid, not yet reached"
        // becomes "mid__not_yet_reached". Row names must still differ after this replacement.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(AnimatorFixture, EventsOfOneStepFireInTimeOrderAcrossTheWrap) {
    auto clip = Clip("loop", 1.0f, true);
    // Added out of time order, so the expected order cannot come from the order of the AddEvent
    // calls.
    clip->AddEvent(0.9f, "Late");
    clip->AddEvent(0.1f, "Early");
    clip->AddEvent(0.5f, "Middle");
    clip->AddEvent(0.0f, "Start");
    clip->AddEvent(1.0f, "End");
    PlayOnly(clip);
    std::vector<std::string> order;
    // The handlers run after this loop has ended, so they copy name and refer to order, which
    // outlives them.
    for (const char* name : {"Late", "Early", "Middle", "Start", "End"})
        animator->BindEvent(name, *receiver, [&order, name] { order.push_back(name); });
    // Advance covers the whole stretch in a single step; Run would split it into frames and leave
    // little to sort. The event at 1.0 and the one at 0.0 meet at the wrap, where the ending
    // cycle's event has to come first.
    animator->Play("Main", 0, 0.85f);
    animator->Advance(0.7f);  // 0.85 -> 1.55: 0.9, end of cycle, start of the next, 0.1, 0.5
    EXPECT_EQ(order, (std::vector<std::string>{"Late", "End", "Start", "Early", "Middle"}));
}

TEST_F(AnimatorFixture, SpeedZeroStopsTimeAndEvents) {
    auto clip = Clip("clip", 1.0f, true);
    clip->AddEvent(0.5f, "Hit");
    PlayOnly(clip);
    int hits = 0;
    animator->BindEvent("Hit", *receiver, [&] { ++hits; });
    Run(0.25f);
    // Time stands at 0.25, before the event. If time still ran, the next 2 s would pass 0.5 and
    // 1.5 and count two hits.
    animator->speed = 0;
    Run(2.0f);
    EXPECT_EQ(hits, 0);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-3f);
    animator->speed = 1;
    // Goes on from 0.25 to 0.75, which passes the event once.
    Run(0.5f);
    EXPECT_EQ(hits, 1);
}

TEST_F(AnimatorFixture, DestroyedReceiverIsNotCalledOthersAre) {
    auto clip = Clip("clip", 1.0f, true);
    clip->AddEvent(0.5f, "Hit");
    PlayOnly(clip);
    auto* other = go->AddComponent<Receiver>();
    int destroyedCalls = 0, otherCalls = 0;
    animator->BindEvent("Hit", *receiver, [&] { ++destroyedCalls; });
    animator->BindEvent("Hit", *other, [&] { ++otherCalls; });
    // Destroyed after binding but before the first event is due, so the binding itself has to
    // notice that its owner is gone.
    Destroy(receiver);
    Run(2.0f);
    EXPECT_EQ(destroyedCalls, 0);
    // Two seconds of a 1 s loop pass the event at 0.5 and 1.5.
    EXPECT_EQ(otherCalls, 2);
}

TEST_F(AnimatorFixture, TriggerIsConsumedByTheTransitionThatUsesIt) {
    auto c = std::make_shared<AnimatorController>("attack");
    c->AddTrigger("attack");
    c->AddState("Idle", Clip("idle", 1.0f, true));
    c->AddState("Attack", Clip("attack", 0.5f, false));
    // With a duration of 0 the switch has no blend, so one step is enough for Attack to be the
    // current state.
    c->AddTransition("Idle", "Attack").If("attack").Duration(0);
    // Exit time is a fraction of the clip: 1.0 on this 0.5 s clip means the way back is taken
    // after 0.5 s, within the 0.6 s run below.
    c->AddTransition("Attack", "Idle").ExitTime(1.0f).Duration(0);
    animator->SetController(c);

    animator->SetTrigger("attack");
    app.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
    Run(0.6f);  // the attack ends and returns to idle
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    Run(1.0f);  // the trigger was used up: no second attack
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));

    // Set while no transition can use it, it waits until one can.
    animator->Play("Attack", 0, 0.0f);
    animator->SetTrigger("attack");
    // The first attack ends at 0.5 s, Idle is entered and the waiting trigger starts a second
    // attack. Without it the state at 0.6 s would be Idle, as in the first half of the test.
    Run(0.6f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Attack"));
}

// One row of the condition table. value is a float for the three parameter types: nonzero means
// true for a Bool, and an Int row needs a whole number because the cast drops the fraction.
struct ConditionCase {
    const char* name;
    AnimatorParameterType type;
    AnimatorConditionMode mode;
    float threshold;
    float value;
    bool transitions;
};

class AnimatorConditions : public AnimatorFixture,
                           public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, DecideTheTransition) {
    const ConditionCase& k = GetParam();
    auto c = std::make_shared<AnimatorController>("conditions");
    switch (k.type) {
        case AnimatorParameterType::Bool:
            c->AddBool("p");
            break;
        case AnimatorParameterType::Int:
            c->AddInt("p");
            break;
        // Types other than Bool and Int get a float parameter here, but a value is set below just
        // for Float. A row with a further type needs its own case in both places.
        default:
            c->AddFloat("p");
            break;
    }
    c->AddState("A", Clip("a", 1.0f, true));
    c->AddState("B", Clip("b", 1.0f, true));
    // The condition is pushed directly, as mode, parameter and threshold, so that a row can name
    // the mode; a call such as If would fix it.
    c->AddTransition("A", "B").conditions.push_back({k.mode, "p", k.threshold});
    animator->SetController(c);
    if (k.type == AnimatorParameterType::Bool) animator->SetBool("p", k.value != 0);
    if (k.type == AnimatorParameterType::Int) animator->SetInteger("p", static_cast<int>(k.value));
    if (k.type == AnimatorParameterType::Float) animator->SetFloat("p", k.value);
    Run(0.2f);
    // This transition sets no duration, so a blend may still be running after 0.2 s. B therefore
    // counts as chosen when it is either the current or the next state.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().IsName("B") ||
                  animator->GetNextAnimatorStateInfo().IsName("B"),
              k.transitions)
        << k.name;
}

// The rows where value equals threshold pin down the strict comparisons: 2 is not greater than 2,
// and 0.5 is not less than 0.5.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimatorConditions,
    ::testing::Values(ConditionCase{"bool_true", AnimatorParameterType::Bool,
                                    AnimatorConditionMode::If, 0, 1, true},
                      ConditionCase{"bool_false", AnimatorParameterType::Bool,
                                    AnimatorConditionMode::If, 0, 0, false},
                      ConditionCase{"bool_ifnot", AnimatorParameterType::Bool,
                                    AnimatorConditionMode::IfNot, 0, 0, true},
                      ConditionCase{"int_greater", AnimatorParameterType::Int,
                                    AnimatorConditionMode::Greater, 2, 3, true},
                      ConditionCase{"int_not_greater", AnimatorParameterType::Int,
                                    AnimatorConditionMode::Greater, 2, 2, false},
                      ConditionCase{"int_equals", AnimatorParameterType::Int,
                                    AnimatorConditionMode::Equals, 2, 2, true},
                      ConditionCase{"int_not_equal", AnimatorParameterType::Int,
                                    AnimatorConditionMode::NotEqual, 2, 2, false},
                      ConditionCase{"float_less", AnimatorParameterType::Float,
                                    AnimatorConditionMode::Less, 0.5f, 0.4f, true},
                      ConditionCase{"float_not_less", AnimatorParameterType::Float,
                                    AnimatorConditionMode::Less, 0.5f, 0.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorFixture, UnknownParameterWarnsOnceAndChangesNothing) {
    auto c = std::make_shared<AnimatorController>("params");
    c->AddBool("Open");
    animator->SetController(c);
    LogCapture log;
    animator->SetBool("Opne", true);
    animator->SetBool("Opne", true);
    animator->SetTrigger("Opne");
    EXPECT_FALSE(animator->GetBool("Opne"));
    EXPECT_FALSE(animator->GetBool("Open"));
    // Four calls have used the unknown name by now, through SetBool, SetTrigger and GetBool, and
    // together they may log it once.
    EXPECT_EQ(log.Count("'Opne'"), 1);
    animator->SetFloat("Open", 1.0f);  // wrong type: warned too, value untouched
    // The limit is kept per name: 'Open' still gets its own warning after 'Opne' has used up its
    // one.
    EXPECT_EQ(log.Count("'Open'"), 1);
    EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(AnimatorFixture, CrossFadeBlendsCurvesThenSettles) {
    auto a = Clip("a", 1.0f, true), b = Clip("b", 1.0f, true);
    // Constant curves of 0 and 10 make the position show the blend directly: x is ten times the
    // weight of B.
    a->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Constant(0, 1, 0));
    b->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Constant(0, 1, 10));
    auto c = std::make_shared<AnimatorController>("fade");
    c->AddState("A", a);
    c->AddState("B", b);
    animator->SetController(c);
    app.Step();
    animator->CrossFadeInFixedTime("B", 0.5f);
    // Half of the 0.5 s fade gives 0 * 0.5 + 10 * 0.5 = 5. One frame changes x by about 0.33, so
    // the tolerance of 0.5 allows the fade to be one frame off.
    Run(0.25f);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(go->transform().localPosition().x, 5.0f, 0.5f);
    Run(0.5f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("B"));
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, 10.0f);
}

TEST_F(AnimatorFixture, ReenablingResetsParametersAndState) {
    auto c = std::make_shared<AnimatorController>("reset");
    c->AddBool("run");
    c->AddState("Idle", Clip("idle", 1.0f, true));
    c->AddState("Run", Clip("run", 1.0f, true));
    c->AddTransition("Idle", "Run").If("run").Duration(0);
    animator->SetController(c);
    animator->SetBool("run", true);
    app.Step();
    // Shows that both the parameter and the state have left their defaults; otherwise the checks
    // after the toggle would prove nothing.
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Run"));
    go->SetActive(false);
    go->SetActive(true);
    // Read without a step in between, so the reset must already be visible once the object is
    // active again.
    EXPECT_FALSE(animator->GetBool("run"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}
