// The abilities' damage volumes on the real crocodile: a snow burst hurts only the first
// character it touches, a fire breath hurts whoever stays in it about once a second.
#include <gtest/gtest.h>

#include "gameplay/AutoAttackTrigger.h"
#include "gameplay/CreaturesTestSupport.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/AIAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {

using creatures::CreatureWorld;

// A sturdy character without a kind, so that no bite point takes it: it stays where it is.
eng::AIAgent& Dummy(CreatureWorld& w, eng::Vec3 at, float health) {
    eng::GameObject* go = w.scene().CreateObject("Dummy");
    go->transform().SetPosition(at);
    go->AddComponent<eng::BoxCollider>()->SetSize({1, 2, 1});
    go->AddComponent<eng::Rigidbody>()->SetIsKinematic(true);
    auto* ai = go->AddComponent<eng::AIAgent>();
    ai->temper = eng::AIAgent::Temper::Passive;
    ai->health = ai->maxHealth = health;
    return *ai;
}

TEST(AbilityVolumes, ASnowBurstHurtsOnlyTheFirstCharacterItTouches) {
    CreatureWorld w;
    eng::AIAgent& first = Dummy(w, {0, 1, 4}, 1000);
    eng::AIAgent& second = Dummy(w, {1.2f, 1, 4.5f}, 1000);
    w.RunFor(0.1);
    w.predator->PlaySnowEffect();
    w.RunFor(1);
    float hurt = (1000 - first.health) + (1000 - second.health);
    EXPECT_GE(hurt, 150);
    EXPECT_LE(hurt, 151) << "one hit of 150..151 in all";
    EXPECT_TRUE(first.health == 1000 || second.health == 1000);
}

TEST(AbilityVolumes, AFireBreathHurtsWhoStaysInItAboutOnceASecond) {
    CreatureWorld w;
    eng::AIAgent& target = Dummy(w, {0, 1, 5}, 10000);
    int hits = 0;
    target.onDamaged.AddListener([&hits](float) { ++hits; });
    w.RunFor(0.1);
    w.predator->PlayFireEffect();
    w.RunForGameTime(4.05);
    EXPECT_GE(hits, 4) << "the first touch and a hit each second after";
    EXPECT_LE(hits, 6);
    float per = (10000 - target.health) / static_cast<float>(hits);
    EXPECT_GE(per, 15);
    EXPECT_LT(per, 30);
}

}  // namespace
