// The victim's side: experience by kind, kill credit by level type and mode, the dead body's
// last seconds, destruction points and the level end, wrecked boats, the fall-off trigger.
#include <gtest/gtest.h>

#include <functional>

#include "CreaturesTestSupport.h"
#include "gameplay/AIShowForAttack.h"
#include "gameplay/ExplosionObjectType.h"
#include "gameplay/InstiateSwimingMan.h"
#include "gameplay/LevelManger.h"
#include "gameplay/ObjectiveHandler.h"
#include "gameplay/PredatorAnimal.h"
#include "gameplay/PredatorBiteTrigger.h"
#include "gameplay/PreyAIAgent.h"
#include "gameplay/PropsTrigger.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "scenes/art/ProceduralRig.h"
#include "session/UIManagerObject.h"

using creatures::CreatureWorld;
using creatures::LevelSetup;
using eng::GameObject;

namespace {

// The defaults give a person-hunting level 5, and each test overrides only what it is about.
LevelSetup Play(const char* mode, LevelType type = LevelType::Human, int level = 5) {
    LevelSetup s;
    s.mode = mode;
    s.type = type;
    s.number = level;
    return s;
}

bool Active(const eng::Ref<GameObject>& go) {
    return go && go->activeSelf();
}

// Far from the crocodile, so that only the test kills it.
constexpr eng::Vec3 kAway{30, 0, 30};

}  // namespace

TEST(Prey, ExperienceComesFromTheKindInFreeModeOnly) {
    struct Case {
        const char* mode;
        // Pointers to the kind flags, with null for an unused place. Two flags in one row test
        // which kind wins: human with deer gives 150, the same as human alone.
        bool AIShowForAttack::*flags[2];
        int sceneValue, expected;
    } cases[] = {
        {"free", {&AIShowForAttack::isHuman, nullptr}, 0, 150},
        {"free", {&AIShowForAttack::isCrocodile, nullptr}, 0, 250},
        {"free", {&AIShowForAttack::isHuman, &AIShowForAttack::isDeer}, 0, 150},  // deer row last
        {"free", {&AIShowForAttack::isWolf, &AIShowForAttack::isZebra}, 0, 150},
        {"free", {nullptr, nullptr}, 30, 30},  // no kind: the scene value stays
        {"challange", {&AIShowForAttack::isHuman, nullptr}, 7, 7},
        {"DestructionMode", {&AIShowForAttack::isCrocodile, nullptr}, 0, 0},
    };
    for (const Case& c : cases) {
        CreatureWorld w(Play(c.mode));
        GameObject* go = w.scene().CreateObject("Creature");
        auto* prey = go->AddComponent<AIShowForAttack>();
        // Flags and scene value are set before the first frame runs, since the component works out
        // its experience after that. In mission and destruction mode the scene value is left as it
        // is, even at 0.
        for (auto flag : c.flags)
            if (flag) prey->*flag = true;
        prey->experienceAmount = c.sceneValue;
        w.RunFor(0.05);
        EXPECT_EQ(prey->experienceAmount, c.expected) << c.mode << " " << c.sceneValue;
    }
}

TEST(Prey, ADeathCountsForTheObjectiveOnlyWhenItsTagMatchesTheLevelType) {
    // The expected count starts from 3 and drops to 2 when the tag suits the level type. The
    // enemiesLeft of the free and destruction rows is not used, as those modes are compared with
    // the count before the kill.
    struct Case {
        const char* mode;
        LevelType type;
        const char* tag;
        int enemiesLeft, points;
    } cases[] = {
        {"challange", LevelType::Animal, "EatAble", 3, 0},  // a person on an animal level
        {"challange", LevelType::Animal, "FightingEatAble", 2, 0},
        {"challange", LevelType::Animal, "NotEatAble", 2, 0},
        {"challange", LevelType::Human, "EatAble", 2, 0},
        {"challange", LevelType::Human, "EatAbleAnimal", 3, 0},
        {"challange", LevelType::Progress, "EatAble", 3, 0},
        {"challange", LevelType::Animal, "HealthIncrease", 3, 0},
        {"free", LevelType::Human, "HealthIncrease", 0, 100},  // food still pays in free mode
        {"DestructionMode", LevelType::Human, "EatAble", 0, 100},
    };
    for (const Case& c : cases) {
        CreatureWorld w(Play(c.mode, c.type));
        GameObject* victim = w.Spawn("deer", kAway);
        // The body is a deer in each row and only the tag differs, which shows that the credit
        // follows the tag and not the model.
        victim->SetTag(c.tag);
        auto* ai = victim->GetComponent<PreyAIAgent>();
        int enemiesBefore = w.tracker->Enemies;
        ai->Damage(100);
        // A second hit must not repeat the credit: it would lower a matching count to 1, or raise
        // the points from 100 to 200.
        ai->Damage(100);  // already dead: nothing more
        std::string label = std::string(c.mode) + " " + c.tag;
        if (std::string(c.mode) == "challange") {
            EXPECT_EQ(w.tracker->Enemies, c.enemiesLeft) << label;
        } else {
            EXPECT_EQ(w.tracker->Enemies, enemiesBefore) << label;
        }
        EXPECT_EQ(w.ui->pointsCounterChecking, c.points) << label;
    }
}

TEST(Prey, FreeModeKillsCountTowardTheReinforcementWave) {
    for (const char* mode : {"free", "DestructionMode", "challange"}) {
        CreatureWorld w(Play(mode, LevelType::Animal));
        ASSERT_NE(w.level, nullptr);
        // Three kills in each mode, but only free mode feeds the counter. The others must leave it
        // at 0 although the same creatures die.
        for (int i = 0; i < 3; ++i)
            w.Spawn("deer", kAway)->GetComponent<PreyAIAgent>()->Damage(100);
        EXPECT_EQ(w.level->animalsKilledCount, std::string(mode) == "free" ? 3 : 0) << mode;
    }
}

TEST(Prey, ADeadBodyIsUntaggedAfterHalfASecondAndRemovedAboutSixSecondsLater) {
    struct Case {
        const char* tag;
        // Seconds from death to removal, not from the moment the tag is cleared. An enemy that is
        // not food goes two seconds sooner.
        double removal;
    } cases[] = {{"EatAbleAnimal", 6.0}, {"NotEatAble", 4.0}};
    for (const Case& c : cases) {
        CreatureWorld w(Play("challange", LevelType::Animal));
        eng::Ref<GameObject> body = w.Spawn("deer", kAway);
        body->SetTag(c.tag);
        auto* ai = body->GetComponent<PreyAIAgent>();
        w.RunFor(0.1);
        ai->Damage(100);
        EXPECT_FALSE(ai->enabled()) << "the AI stops at once";
        EXPECT_TRUE(ai->isAnimal);
        // The checks fall 0.45 s and 0.55 s after death, one on each side of the half second.
        // Until then the body still answers to its old tag.
        w.RunFor(0.45);
        EXPECT_EQ(body->tag(), c.tag);
        w.RunFor(0.1);
        EXPECT_EQ(body->tag(), "Untagged") << "no longer food or an enemy";
        // Subtracts the 0.55 s already run and stops 0.1 s short of the removal. For 6.0 that is
        // 5.35 s more, so the body is looked for at 5.9 s and again at 6.1 s.
        w.RunFor(c.removal - 0.55 - 0.1);
        EXPECT_TRUE(body) << c.tag;
        w.RunFor(0.2);
        EXPECT_FALSE(body) << c.tag;
    }
}

TEST(Prey, TheModelShowsTheCreatureAliveDeadOrHeldInTheJaw) {
    struct Case {
        const char* name;
        std::function<void(CreatureWorld&, GameObject&)> act;
        bool dead, held;
    };
    const Case cases[] = {
        {"alive", [](CreatureWorld&, GameObject&) {}, false, false},
        {"killed",
         [](CreatureWorld&, GameObject& c) { c.GetComponent<PreyAIAgent>()->Damage(100); }, true,
         false},
        {"in the jaw",
         [](CreatureWorld& w, GameObject& c) {
             // The jaw case does no damage. A disabled AI under the player's transform is enough
             // for the model to show the creature as held, and held also means dead.
             c.GetComponent<PreyAIAgent>()->SetEnabled(false);
             c.transform().SetParent(&w.player->transform());
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreatureWorld w(Play("challange", LevelType::Animal));
        GameObject* deer = w.Spawn("deer", kAway);
        auto* rig = deer->GetComponentInChildren<ProceduralRig>();
        ASSERT_NE(rig, nullptr);
        w.RunFor(0.1);
        c.act(w, *deer);
        w.RunFor(0.3);
        EXPECT_EQ(rig->dead, c.dead);
        EXPECT_EQ(rig->held, c.held);
        // The pose eases from alive to dead, so the amount is compared with one half and not with
        // 1. The 0.3 s above give it time to cross that point.
        EXPECT_EQ(rig->deadAmount() > 0.5f, c.dead) << "eased towards it";
    }
}

TEST(Prey, AKillBeforeTheLevelRecordArrivesIsReportedNotCounted) {
    LevelSetup s = Play("challange", LevelType::Animal);
    s.handOver = false;
    CreatureWorld w(s);
    w.Spawn("wolf", kAway)->GetComponent<PreyAIAgent>()->Damage(100);
    // The animal check and the person check each report once, so a failure in the first does not
    // keep the second from running. The count stays at 0 and does not go negative.
    EXPECT_EQ(w.ErrorsStartingWith("PreyAIAgent death routine, animal check: "), 1);
    EXPECT_EQ(w.ErrorsStartingWith("PreyAIAgent death routine, person check: "), 1);
    EXPECT_EQ(w.tracker->Enemies, 0);
}

TEST(Prey, WreckingPropsAddsPointsByTheirSizeAndReachingTheTargetEndsTheLevel) {
    LevelSetup s = Play("DestructionMode", LevelType::Human, 1);
    s.destructionTarget = 250;
    CreatureWorld w(s);
    auto* bite = w.player->GetComponentInChildren<PredatorBiteTrigger>(true);
    // The usual radius of 0.7 is widened by half, to 1.05.
    EXPECT_FLOAT_EQ(bite->GetComponent<eng::SphereCollider>()->radius(), 0.7f * 1.5f)
        << "a wider bite in destruction mode";

    // The prop is placed two units ahead of wherever the crocodile is now, as it may have moved
    // since the last wreck. The wreck counts as done when the prop is either destroyed or hidden.
    auto wreck = [&](const char* kind) {
        eng::Ref<GameObject> prop = w.Spawn(kind, w.player->transform().TransformPoint({0, 0, 2}));
        w.animal->SetAttack(1);
        EXPECT_TRUE(w.RunUntil([&] { return !prop || !prop->activeSelf(); }, 1)) << kind;
    };
    wreck("hut_large");
    // The points are credited at once, while the "200 / 250" text follows later. Code that needs
    // the true total must read the counter and not the label.
    EXPECT_EQ(w.level->currentDestructionPoints, 200);
    EXPECT_EQ(w.tracker->destructionPointAnim->text(), "+200");
    EXPECT_TRUE(Active(w.ui->smokeEffect));
    w.RunFor(2);
    EXPECT_EQ(w.tracker->destructionPointText->text(), "200 / 250");
    EXPECT_FALSE(w.ui->IsInvoking(&UIManagerObject::ShowLevelComplete));

    wreck("crate_small");
    EXPECT_EQ(w.tracker->destructionPointAnim->text(), "+50");
    // 200 + 50 reaches the target of 250 exactly, which is enough to end the level. The text is
    // still old at 0.75 s and updated at 0.85 s.
    w.RunFor(0.75);
    EXPECT_EQ(w.tracker->destructionPointText->text(), "200 / 250");
    w.RunFor(0.1);
    EXPECT_EQ(w.tracker->destructionPointText->text(), "250 / 250") << "0.8 s after the wreck";
    EXPECT_TRUE(w.ui->IsInvoking(&UIManagerObject::ShowLevelComplete));
    EXPECT_TRUE(Active(w.predator->CompleteEffect));
}

TEST(Prey, AWreckedBoatReleasesItsSwimmer) {
    CreatureWorld w(Play("challange"));
    eng::Ref<GameObject> group =
        w.Spawn("boat", w.player->transform().TransformPoint({0, 0, 2.5f}));
    auto* release = group->GetComponent<InstiateSwimingMan>();
    // Both references are taken before the wreck, because the group that holds the release
    // component is destroyed later in the test.
    eng::Ref<GameObject> swimmer = release->SwimmimgMan;
    eng::Ref<GameObject> onBoard = release->dummyMan;
    w.animal->SetAttack(1);
    ASSERT_TRUE(w.RunUntil([&] { return !onBoard->activeSelf(); }, 1));
    EXPECT_FALSE(swimmer->activeSelf());
    w.RunFor(0.55);
    EXPECT_TRUE(swimmer->activeSelf()) << "0.5 s after the wreck";
    // The swimmer must leave the group before the group goes, or he would be destroyed with it.
    // The boat stood at the top of the scene, so his new parent is null.
    EXPECT_EQ(swimmer->transform().parent(), nullptr) << "moved under the boat's parent";
    EXPECT_TRUE(group);
    // The group goes about 1.5 s after the wreck, 0.5 s for the release and 1 s more. This wait
    // ends at 1.65 s.
    w.RunFor(1.1);
    EXPECT_FALSE(group) << "the placeholder goes 1 s later";
    EXPECT_TRUE(swimmer);
}

TEST(Prey, TheFallOffTriggerFailsTheLevelOnlyForItsLayer) {
    for (int layer : {8, 9}) {
        CreatureWorld w(Play("challange"));
        GameObject* floor = w.scene().CreateObject("FallOff");
        floor->transform().SetPosition({0, -20, 0});
        floor->AddComponent<eng::BoxCollider>()->SetSize({50, 1, 50});
        // The value works as a layer number here: a body on layer 8 fails the level and one on
        // layer 9 does not. It is not a bit mask with bit 8 set.
        floor->AddComponent<PropsTrigger>()->layermask = 8;
        GameObject* body = w.scene().CreateObject("Falling");
        body->SetLayer(layer);
        body->transform().SetPosition({0, -18, 0});
        body->AddComponent<eng::Rigidbody>();
        body->AddComponent<eng::BoxCollider>();
        // The body starts two units above the floor's centre, so 1.5 s covers both the fall and
        // the opening of the menu.
        w.RunFor(1.5);
        bool failed = Active(w.ui->levelFailMenu);
        EXPECT_EQ(failed, layer == 8) << "layer " << layer;
        if (failed) {
            EXPECT_EQ(w.failText->text(), PropsTrigger::kFallFailText);
        }
    }
}
