// The NPC AI package: wandering on the navigation mesh, chasing and fleeing, attacks with a
// cooldown, health and death.
#include <cmath>

#include "PackagesTestSupport.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/AIAgent.h"
#include "platform/packages/AIHealthBar.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace pkgtest;

namespace {

// Stands in for the player: it notes the game time of each hit, so that the gaps between attacks
// can be measured, and never counts as dead, so the attacks go on.
struct Victim : Component, IDamageable {
    std::vector<double> hitTimes;
    void ReceiveDamage(const DamageInfo&) override { hitTimes.push_back(App().time().time); }
    bool IsDead() const override { return false; }
};

struct AIFixture : SceneFixture {
    Victim* victim = nullptr;
    void SetUp() override {
        SceneFixture::SetUp();
        NavMeshSource src;
        // The box is 1 m thick and centred at -0.5, which puts the walkable top at y = 0.
        src.AddBox({0, -0.5f, 0}, {40, 1, 40});  // walkable square from -20 to 20
        auto built = NavMeshBuilder::Build(src);
        ASSERT_TRUE(built.ok()) << built.error;
        NavigationSystem::Current().SetNavMesh(built.navMesh, scene);
        GameObject* player = scene->CreateObject("Player");
        // No test hands an agent its target, so the agents have to find this object themselves.
        player->SetTag("Player");
        player->transform().SetPosition({15, 0, 15});
        victim = player->AddComponent<Victim>();
    }
    // The ranges fit together: a target is noticed within 6 m and attacked within 1.5 m, so one
    // placed between the two must first be chased.
    AIAgent* MakeAI(Vec3 at, AIAgent::Temper temper) {
        GameObject* go = scene->CreateObject("NPC");
        go->transform().SetPosition(at);
        go->AddComponent<NavMeshAgent>();
        auto* ai = go->AddComponent<AIAgent>();
        ai->temper = temper;
        ai->detectionRadius = 6;
        ai->attackRange = 1.5f;
        ai->attackCooldown = 1.0f;
        ai->wanderRadius = 8;
        ai->maxPause = 1;
        return ai;
    }
    // Runs by the game's clock and not the wall clock. It steps whole frames, so it may overshoot
    // by part of a frame.
    void RunGame(double seconds) {
        double end = app.time().time + seconds;
        while (app.time().time < end) app.Step();
    }
    // Leaves height out, so a small difference in y between the two origins does not count as
    // distance.
    float FlatDistanceToPlayer(const AIAgent* ai) const {
        Vec3 d = ai->transform().position() - victim->transform().position();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
};

TEST_F(AIFixture, WandersOnTheMeshThenChasesANearTargetAndHitsItWithACooldown) {
    AIAgent* ai = MakeAI({-10, 0, -10}, AIAgent::Temper::Aggressive);
    Vec3 start = ai->transform().position();
    float farthest = 0;
    // The player stands at (15, 15), about 35 m from the agent's start at (-10, -10) and far
    // beyond its 6 m of detection, so all movement in these 720 frames is wandering. The limits
    // are the mesh's edge at 20 m plus a small tolerance.
    for (int i = 0; i < 60 * 12; ++i) {
        app.Step();
        Vec3 p = ai->transform().position();
        EXPECT_LE(std::fabs(p.x), 20.01f);
        EXPECT_LE(std::fabs(p.z), 20.01f);
        EXPECT_NEAR(p.y, 0, 0.3f);
        farthest = std::max(farthest, Distance(p, start));
    }
    EXPECT_GT(farthest, 2.0f) << "it never wandered";
    EXPECT_TRUE(victim->hitTimes.empty()) << "attacked from far away";

    // 4 m away: inside the detection radius but outside the attack range, so the agent has to
    // close in before it can hit.
    victim->transform().SetPosition(ai->transform().position() + Vec3{4, 0, 0});
    RunGame(2.0);
    EXPECT_LT(FlatDistanceToPlayer(ai), 1.6f);
    RunGame(3.0);
    // Five seconds have passed since the target moved near. With a second between attacks and some
    // time spent on the approach, that leaves three to five hits.
    ASSERT_GE(victim->hitTimes.size(), 3u);
    EXPECT_LE(victim->hitTimes.size(), 5u);
    for (size_t i = 1; i < victim->hitTimes.size(); ++i)
        EXPECT_GE(victim->hitTimes[i] - victim->hitTimes[i - 1], 1.0 - 1e-6);
}

TEST_F(AIFixture, ATimidOneRunsAwayAndAPassiveOneIgnoresTheTarget) {
    // Both agents start 3 m from the target, inside the detection radius, so the difference in
    // what they do comes from their temper alone.
    victim->transform().SetPosition({0, 0, 0});
    AIAgent* timid = MakeAI({3, 0, 0}, AIAgent::Temper::Timid);
    AIAgent* passive = MakeAI({-3, 0, 0}, AIAgent::Temper::Passive);
    // Keeps the passive one's own wandering small, so that a distance under 4.5 m shows it did not
    // flee.
    passive->wanderRadius = 0.5f;
    RunGame(3.0);
    EXPECT_GT(FlatDistanceToPlayer(timid), 6.0f);
    EXPECT_LT(FlatDistanceToPlayer(passive), 4.5f);
    EXPECT_TRUE(victim->hitTimes.empty());
}

TEST_F(AIFixture, DamageShowsTheBarAndDeathRemovesTheBodyOnce) {
    AIAgent* ai = MakeAI({-10, 0, 10}, AIAgent::Temper::Timid);
    GameObject* barObject = scene->CreateObject("Bar", &ai->transform());
    auto* bar = barObject->AddComponent<AIHealthBar>();
    bar->fill = barObject->AddComponent<Image>();
    bar->group = barObject->AddComponent<CanvasGroup>();
    ai->healthBar = bar;
    ai->removeDelay = 2;
    int deaths = 0;
    ai->onDeath.AddListener([&] { ++deaths; });
    app.Step();

    ai->Damage(30);
    // 30 damage leaves 0.7 of the bar, so full health is 100 and 70 points remain for the fatal
    // hit below.
    EXPECT_FLOAT_EQ(bar->fraction(), 0.7f);
    EXPECT_FLOAT_EQ(bar->group->alpha(), 1.0f);
    RunGame(4.0);  // no further hits: the bar fades away
    EXPECT_FALSE(bar->shown());

    // The Ref turns false once the object is destroyed. The plain ai pointer must not be used
    // after that point.
    Ref<GameObject> body(&ai->gameObject());
    ai->Damage(80);
    // Lands on a body already dead: onDeath must not fire a second time.
    ai->Damage(10);
    EXPECT_TRUE(ai->dead());
    EXPECT_EQ(deaths, 1);
    // With a removeDelay of 2 s the body must still be there after 1 s and be gone after 2.2 s.
    RunGame(1.0);
    EXPECT_TRUE(body);
    RunGame(1.2);
    EXPECT_FALSE(body);
}

}  // namespace
