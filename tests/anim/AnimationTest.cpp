/*
 * Checks how the legacy Animation component carries a one-second clip past its end in each wrap
 * mode, and how playing one clip by name affects the others. One parameterised body serves all
 * modes, with the expected outcome held in a table. Time moves in the fixture's fixed frames, so
 * positions and event counts do not depend on the machine's speed.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/anim/Animation.h"
#include "platform/core/Transform.h"

using namespace eng;

namespace {
struct Receiver : Component {};

struct WrapCase {
    const char* name;
    WrapMode wrap;
    bool playingAfter;  // after 1.5 lengths
    // Over 2.5 seconds Loop reaches the end at 1 and 2, giving two events; PingPong is at the end
    // at 1 and back at the start at 2, giving one.
    int endEvents;      // events at the clip's end, over 2.5 lengths
};

class AnimationWrap : public SceneFixture, public ::testing::WithParamInterface<WrapCase> {};
}  // namespace

TEST_P(AnimationWrap, PlaysStopsOrHoldsByWrapMode) {
    const WrapCase& c = GetParam();
    GameObject* go = scene->CreateObject("legacy");
    go->SetActive(false);
    auto* anim = go->AddComponent<Animation>();
    auto* receiver = go->AddComponent<Receiver>();
    auto clip = std::make_shared<AnimationClip>("Spin", 1.0f);
    clip->AddEvent(1.0f, "End");
    clip->SetCurve("", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 2));
    anim->clip = clip;
    anim->wrapMode = c.wrap;
    int ends = 0;
    anim->BindEvent("End", *receiver, [&] { ++ends; });
    // Activated last, so that clip, wrap mode and event binding are all set before playing begins.
    go->SetActive(true);  // plays automatically
    EXPECT_TRUE(anim->IsPlaying("Spin"));
    Run(0.5f);
    // The curve rises from 0 to 2 in one second, so half a second gives 1.
    EXPECT_NEAR(go->transform().localPosition().y, 1.0f, 0.05f);
    Run(1.0f);
    EXPECT_EQ(anim->isPlaying(), c.playingAfter) << c.name;
    Run(1.0f);
    EXPECT_EQ(ends, c.endEvents) << c.name;
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Table, AnimationWrap,
                         ::testing::Values(WrapCase{"Once", WrapMode::Once, false, 1},
                                           WrapCase{"Loop", WrapMode::Loop, true, 2},
                                           WrapCase{"ClampForever", WrapMode::ClampForever, true,
                                                    1},
                                           WrapCase{"PingPong", WrapMode::PingPong, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneFixture, LegacyPlayByNameStopsTheOthers) {
    GameObject* go = scene->CreateObject("legacy");
    auto* anim = go->AddComponent<Animation>();
    anim->AddClip(std::make_shared<AnimationClip>("Walk", 1.0f, true));
    anim->AddClip(std::make_shared<AnimationClip>("Run", 1.0f, true));
    EXPECT_TRUE(anim->Play("Walk"));
    EXPECT_TRUE(anim->Play("Run"));
    EXPECT_FALSE(anim->IsPlaying("Walk"));
    EXPECT_TRUE(anim->IsPlaying("Run"));
    LogCapture log;
    EXPECT_FALSE(anim->Play("Fly"));
    EXPECT_EQ(log.Count("'Fly'"), 1);
    EXPECT_TRUE(anim->IsPlaying("Run"));
}
