/*
 * Checks curve evaluation and easing functions against values that can be worked out by hand. A
 * table pairs curves with a time and a result, using two small builder functions for wrapped and
 * smoothed curves. The other tests call Evaluate or ApplyEase directly for peaks, stepped keys and
 * the ease formulas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Ease.h"
#include "platform/core/Application.h"

using namespace eng;

// gtest builds the table rows before it runs the tests, so before the fixture's Application
// exists. Making a curve for a row must not depend on one.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float t;
    float expected;
};

class CurveEvaluate : public ::testing::TestWithParam<CurveCase> {
  protected:
    Application app;
};

// Plain value tests still run inside their own application, like every test here.
struct CurveFixture : ::testing::Test {
    Application app;
};

TEST_P(CurveEvaluate, AtKeysBetweenAndPastTheEnds) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-4f) << c.name;
}

// The curve runs from (0, 0) to (1, 1), so its result equals the time after wrapping, and the
// expected values in the table read as wrapped times.
static AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    c.preWrapMode = pre;
    c.postWrapMode = post;
    return c;
}

// The keys lie on a line of slope 2, so smoothing must leave it straight: at 1.5 the result is 3.
static AnimationCurve ThreeKeys() {
    AnimationCurve c;
    c.AddKey(0, 0);
    c.AddKey(1, 2);
    c.AddKey(2, 4);
    return c;
}

// The line from (0, 2) to (2, 6) gives 2 + 0.5 * 2 = 3. Ease in-out has flat ends and follows 10 *
// (3t² - 2t³), which at 0.25 is 1.5625. Loop turns 2.25 into 0.25 and -0.25 into 0.75. Ping-pong
// plays the second cycle backwards, so 1.25 becomes 0.75, and the third forwards, so 2.25 becomes
// 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveEvaluate,
    ::testing::Values(CurveCase{"linear at first key", AnimationCurve::Linear(0, 2, 2, 6), 0, 2},
                      CurveCase{"linear at last key", AnimationCurve::Linear(0, 2, 2, 6), 2, 6},
                      CurveCase{"linear between", AnimationCurve::Linear(0, 2, 2, 6), 0.5f, 3},
                      CurveCase{"ease in-out at middle", AnimationCurve::EaseInOut(0, 0, 1, 10),
                                0.5f, 5},
                      CurveCase{"ease in-out is slow early", AnimationCurve::EaseInOut(0, 0, 1, 10),
                                0.25f, 1.5625f},
                      CurveCase{"smooth keys pass through keys", ThreeKeys(), 1, 2},
                      CurveCase{"smooth keys on a straight line stay on it", ThreeKeys(), 1.5f, 3},
                      CurveCase{"clamp after the end",
                                Wrapped(WrapMode::ClampForever, WrapMode::ClampForever), 1.25f, 1},
                      CurveCase{"clamp before the start",
                                Wrapped(WrapMode::ClampForever, WrapMode::ClampForever), -3, 0},
                      CurveCase{"loop after the end",
                                Wrapped(WrapMode::ClampForever, WrapMode::Loop), 2.25f, 0.25f},
                      CurveCase{"loop before the start",
                                Wrapped(WrapMode::Loop, WrapMode::ClampForever), -0.25f, 0.75f},
                      CurveCase{"ping-pong after the end",
                                Wrapped(WrapMode::ClampForever, WrapMode::PingPong), 1.25f, 0.75f},
                      CurveCase{"ping-pong second cycle",
                                Wrapped(WrapMode::ClampForever, WrapMode::PingPong), 2.25f, 0.25f}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(CurveFixture, SmoothTangentsDoNotOvershootAPeak) {
    AnimationCurve c;
    c.AddKey(0, 0);
    c.AddKey(1, 1);
    c.AddKey(2, 0);
    // The tangent at the middle key has to be flat: any tilt would lift the curve above 1 on one
    // side of the key.
    for (float t = 0; t <= 2; t += 0.05f) EXPECT_LE(c.Evaluate(t), 1.0f + 1e-5f) << t;
}

TEST_F(CurveFixture, InfiniteTangentHoldsTheValue) {
    // A key is time, value, in tangent, out tangent. The infinite tangents face each other across
    // the segment, which makes it a step: 1 up to, but not including, time 1, then 5.
    AnimationCurve c({{0, 1, 0, INFINITY}, {1, 5, INFINITY, 0}});
    EXPECT_EQ(c.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 5.0f);
}

TEST_F(CurveFixture, EaseEveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so its values must run from 0 without gaps and InOutBounce must
    // stay the last. An ease added after it would go untested.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
        EXPECT_NEAR(ApplyEase(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
    }
}

TEST_F(CurveFixture, EaseKnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad is 2t² in its first half, so 0.25 gives 0.125, and 1 - 2(1 - t)² in its second, so
    // 0.75 gives 0.875. Both halves are listed because they are separate formulas.
    const Case cases[] = {{Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
                          {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
                          {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InOutSine, 0.5f, 0.5f},
                          {Ease::OutBounce, 0.5f, 0.765625f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
    float peak = 0;
    for (float t = 0; t <= 1; t += 0.01f) peak = std::max(peak, ApplyEase(Ease::OutBack, t));
    EXPECT_GT(peak, 1.05f);  // overshoots before settling
}
