// Every authored level played to its end in-process: kills are reported as the creatures
// would report them, checkpoints are reached by a body moved into them, the eating objective
// as the crocodile reports it. The level must end on its complete panel before its time is up.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"
#include "gameplay/LevelContent.h"
#include "gameplay/TimeController.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/Sanitizer.h"

namespace {

class Playthrough : public ::testing::TestWithParam<int> {
  protected:
    PlayScene s{"challange", GetParam()};
    eng::Ref<eng::GameObject> walker;

    const LevelSpec& def() {
        return LevelContent::Current().levels[static_cast<size_t>(GetParam() - 1)];
    }

    void Reach(int objective) {
        eng::GameObject* cp = s.InLevel("Checkpoints/Checkpoint" + std::to_string(objective + 1));
        ASSERT_NE(cp, nullptr);
        ASSERT_TRUE(s.Until([&] { return cp->activeInHierarchy(); }, 2)) << "checkpoint hidden";
        if (!walker) {
            walker = s.app.scenes().activeScene()->CreateObject("Walker");
            walker->SetTag("Player");
            walker->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
            walker->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
        }
        walker->transform().SetPosition(cp->transform().position() + eng::Vec3{0, 0.5f, 0});
        int before = s.tracker().Progress;
        ASSERT_TRUE(s.Until([&] { return s.tracker().Progress > before; }, 2)) << "not counted";
    }

    // A finish line, a parking spot or an action zone answers the crocodile itself.
    void ReachWithTheCrocodile(int objective, const ObjectiveSpec& o) {
        eng::GameObject* spot = s.InLevel("Checkpoints/Checkpoint" + std::to_string(objective + 1));
        ASSERT_NE(spot, nullptr);
        ASSERT_TRUE(s.Until([&] { return spot->activeInHierarchy(); }, 2)) << "spot hidden";
        s.lm().selectPlayer->transform().SetPosition(spot->transform().position());
        if (o.reachedBy == "finish") {
            ASSERT_TRUE(s.Until([&] { return s.Shown("LevelCompleteMenu"); }, 10));
            return;
        }
        int before = s.tracker().Progress;
        ASSERT_TRUE(s.Until([&] { return s.tracker().Progress > before; }, 5)) << "not counted";
    }

    void Complete(int k, const ObjectiveSpec& o) {
        if (o.type == ObjectiveTypes::Kill) {
            EXPECT_EQ(s.tracker().Enemies, static_cast<int>(o.targets.size()));
            for (size_t i = 0; i < o.targets.size(); ++i) s.tracker().EnemyKilled();
        } else if (o.checkpoint && o.reachedBy == "checkpoint") {
            Reach(k);
        } else if (o.checkpoint) {
            ReachWithTheCrocodile(k, o);
        } else {
            s.tracker().Progressed();  // eating, points or a zone
        }
        ASSERT_TRUE(s.Until([&] { return !s.tracker().fading; }, 5));
    }
};

TEST_P(Playthrough, EndsOnTheCompletePanelBeforeTheTimeIsUp) {
    s.StartPlaying();
    for (size_t k = 0; k < def().objectives.size(); ++k) {
        ASSERT_EQ(s.tracker().Progress, static_cast<int>(k));
        Complete(static_cast<int>(k), def().objectives[k]);
    }
    ASSERT_TRUE(s.Until([&] { return s.Shown("LevelCompleteMenu"); }, 10));
    EXPECT_FALSE(TimeController::isTimeOver());
    EXPECT_FALSE(s.Shown("LevelFailMenu"));
}

INSTANTIATE_TEST_SUITE_P(AllLevels, Playthrough, ::testing::Range(1, 21));

// Kill targets carry the tags whose deaths count on their level.
TEST(PlacedCreatures, TargetsAreTaggedForTheirLevelType) {
    if (kSanitized) GTEST_SKIP() << "builds all twenty levels again: Playthrough plays them there";
    for (int n = 1; n <= 20; ++n) {
        PlayScene s("challange", n);
        for (const Objective& o : s.intro().LevelProperties.All) {
            if (o.type != ObjectiveTypes::Kill) continue;
            for (const AssociatedObject& a : o.AsociatedObjects) {
                const std::string& tag = a.AObject->tag();
                if (s.intro().LevelProperties.levelType == LevelType::Human)
                    EXPECT_EQ(tag, "EatAble") << n;
                else
                    EXPECT_TRUE(tag == "EatAbleAnimal" || tag == "FightingEatAble") << n << tag;
            }
        }
    }
}

}  // namespace
