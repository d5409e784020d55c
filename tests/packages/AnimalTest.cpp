// The locomotion package: the damage handler, the bite window, ground and water.
#include <memory>

#include "PackagesTestSupport.h"
#include "platform/anim/Animator.h"
#include "platform/packages/ActionZone.h"
#include "platform/packages/AnimalAnimatorFactory.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/AttackTrigger.h"
#include "platform/packages/WaterVolume.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace pkgtest;

namespace {

// Something to bite: counts what it was dealt.
struct Target : Component, IDamageable {
    float taken = 0;
    int hits = 0;
    // Adds up the amounts and counts the calls separately, so that one hit of 30 can be told from
    // several smaller ones.
    void ReceiveDamage(const DamageInfo& d) override {
        taken += d.amount;
        ++hits;
    }
    bool IsDead() const override { return false; }
};

struct AnimalFixture : SceneFixture {
    AnimalController* animal = nullptr;
    GameObject* jaw = nullptr;

    void SetUp() override {
        SceneFixture::SetUp();
        PhysicsWorld::Current();
        GameObject* ground = scene->CreateObject("Ground");
        // Half the box's 1 m height below zero, so its top, the ground surface, is at y = 0.
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    }
    /// An animal at the origin facing +z with a bite volume 1 m ahead of it.
    void MakeAnimal(bool withAnimator) {
        GameObject* go = scene->CreateObject("Animal");
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* body = go->AddComponent<CapsuleCollider>();
        // Centre 0.5 and height 1 put the capsule's lower end at the object's origin, so an animal
        // standing on the ground has y = 0.
        body->SetCenter({0, 0.5f, 0});
        body->SetRadius(0.4f);
        body->SetHeight(1.0f);
        animal = go->AddComponent<AnimalController>();
        if (withAnimator) {
            AnimalAnimatorSpec setup;
            // The bite is open from 0.2 s to 0.5 s of a 0.8 s attack. Slot 0 here is the attack
            // numbered 1 by SetAttack and by the trigger's index below.
            setup.attacks[0].open = 0.2f;
            setup.attacks[0].close = 0.5f;
            setup.attacks[0].length = 0.8f;
            go->AddComponent<Animator>()->SetController(AnimalAnimatorFactory::Build(setup));
        }
        jaw = scene->CreateObject("Jaw", &go->transform());
        // A child of the animal, so it moves along with it. With a radius of 0.3 the volume
        // reaches from 0.7 m to 1.3 m ahead.
        jaw->transform().SetLocalPosition({0, 0.5f, 1.0f});
        jaw->AddComponent<SphereCollider>()->SetRadius(0.3f);
        jaw->AddComponent<AttackTrigger>()->index = 1;
    }
    Target* MakePrey(Vec3 at) {
        GameObject* go = scene->CreateObject("Prey");
        go->transform().SetPosition(at);
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
        return go->AddComponent<Target>();
    }
};

TEST_F(AnimalFixture, DamageLessDefenseDownToDeathWithHurtAndImmunityWindows) {
    MakeAnimal(false);
    animal->defense = 5;
    animal->damageDelay = 0.3f;
    animal->immunityTime = 0.5f;
    std::vector<float> dealt;
    int deaths = 0;
    animal->onDamaged.AddListener([&](float d) { dealt.push_back(d); });
    animal->onDeath.AddListener([&] { ++deaths; });
    app.Step();

    // The waits add up, and what counts is the time since the last hit that landed. The third hit
    // comes 0.45 s after the first: past the 0.3 s of damageDelay but inside the 0.5 s of
    // immunityTime. The fourth, at 0.65 s, lands but is weaker than the defense, so life stays at
    // 80. Then 80 - (60 - 5) = 25 and 25 - (40 - 5) = -10: life is not clamped at zero.
    struct Hit {
        double waitBefore;  // seconds of game time
        float amount;
        float lifeAfter;
    } hits[] = {
        {0.0, 25, 80},                   // 25 - 5 defense
        {0.1, 25, 80},                   // hurt and immune: ignored
        {0.35, 25, 80},                  // the hurt reaction is over, still immune
        {0.2, 3, 80},                    // a hit weaker than the defense takes nothing
        {0.6, 60, 25},  {0.6, 40, -10},  // dies
        {0.6, 40, -10},                  // dead: ignored
    };
    for (const Hit& h : hits) {
        RunFor(h.waitBefore);
        animal->Damage(h.amount, {0, 0, 1});
        EXPECT_FLOAT_EQ(animal->life, h.lifeAfter) << h.amount << " after " << h.waitBefore;
    }
    // Ignored hits are not announced at all, while the one the defense swallowed is announced as
    // 0.
    EXPECT_EQ(dealt, (std::vector<float>{20, 0, 55, 35}));
    EXPECT_TRUE(animal->death());
    // Killing what is already dead must not raise onDeath again.
    animal->Kill();
    EXPECT_EQ(deaths, 1);
}

TEST_F(AnimalFixture, TheBiteVolumeIsOpenOnlyDuringTheAttackWindow) {
    MakeAnimal(true);
    // The prey is 0.6 m deep and centred at 1.2 m, so it spans 0.9 m to 1.5 m and overlaps the jaw
    // from the start. Whether it is bitten depends on the window alone, not on movement.
    Target* prey = MakePrey({0, 0.5f, 1.2f});
    int entered = 0;
    jaw->GetComponent<AttackTrigger>()->onTriggerEntered.AddListener([&](Collider&) { ++entered; });
    animal->attackStrength = 30;
    // Lets the animator run without an attack first: the jaw must be switched off and the prey
    // unhurt although the two overlap.
    for (int i = 0; i < 10; ++i) app.Step();
    EXPECT_FALSE(jaw->activeSelf());
    EXPECT_EQ(prey->hits, 0);

    animal->SetAttack(1);
    double start = app.time().time;
    std::vector<std::pair<double, bool>> samples;
    while (app.time().time - start < 1.0) {
        app.Step();
        samples.emplace_back(app.time().time - start, jaw->activeSelf());
    }
    for (auto [t, open] : samples) {
        // The samples around the opening at 0.2 s and the closing at 0.5 s are left unchecked,
        // because the switch falls on a frame and not on the exact time. The bound at 1.0 drops a
        // last sample that overshoots the loop.
        if (t < 0.17 || (t > 0.55 && t < 1.0)) {
            EXPECT_FALSE(open) << t;
        }
        if (t > 0.25 && t < 0.45) {
            EXPECT_TRUE(open) << t;
        }
    }
    // The prey stays inside the open volume for many frames, yet one attack must enter and hurt it
    // once.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(prey->hits, 1);
    EXPECT_FLOAT_EQ(prey->taken, 30);
    EXPECT_FALSE(animal->attacking());
}

TEST_F(AnimalFixture, WalksOnTheGroundAndSwimsInDeepWater) {
    MakeAnimal(false);
    // Movement is then taken along the world's axes, so SetMovement(0, 1) leads towards +z and the
    // water.
    animal->cameraRelative = false;
    animal->transform().SetPosition({0, 2, 0});  // dropped: falls and lands
    for (int i = 0; i < 90; ++i) app.Step();
    EXPECT_TRUE(animal->grounded());
    EXPECT_NEAR(animal->transform().position().y, 0, 0.05);
    // Moved without a step afterwards: SnapToGround must put it down within the call, not by
    // letting it fall.
    animal->transform().SetPosition({0, 7, 0});
    EXPECT_TRUE(animal->SnapToGround());
    EXPECT_NEAR(animal->transform().position().y, 0, 1e-3);

    // A pond 4 m deep beyond z = 10: the ground there is cut away.
    GameObject* ground = scene->FindObject("Ground");
    // The ground now ends at z = 10, where the bottom and the pond begin. The bottom's top lies at
    // -4.5 + 0.5 = -4, and the pond fills the space from there up to y = 0.
    ground->GetComponent<BoxCollider>()->SetSize({100, 1, 20});
    ground->transform().SetPosition({0, -0.5f, 0});
    GameObject* bottom = scene->CreateObject("Bottom");
    bottom->transform().SetPosition({0, -4.5f, 30});
    bottom->AddComponent<BoxCollider>()->SetSize({100, 1, 40});
    GameObject* pond = scene->CreateObject("Pond");
    pond->transform().SetPosition({0, -2, 30});
    auto* volume = pond->AddComponent<BoxCollider>();
    volume->SetSize({100, 4, 40});
    // A trigger does not hold bodies up, so the animal can sink into the pond's box and not walk
    // across its top.
    volume->SetIsTrigger(true);
    pond->AddComponent<WaterVolume>();
    int swimStarts = 0;
    animal->onSwimStart.AddListener([&] { ++swimStarts; });

    animal->SetGait(AnimalController::Gait::Run);
    // The movement is given again before each step, and the loop ends as soon as swimming starts,
    // or after 300 frames so that a failure cannot hang the test.
    for (int i = 0; i < 60 * 5 && !animal->swimming(); ++i) {
        animal->SetMovement(0, 1);
        app.Step();
    }
    EXPECT_TRUE(animal->swimming());
    EXPECT_EQ(swimStarts, 1);
    EXPECT_GT(animal->transform().position().z, 10);
    // Sixty more frames let the height and the speed settle before they are compared.
    for (int i = 0; i < 60; ++i) {
        animal->SetMovement(0, 1);
        app.Step();
    }
    // Afloat just below the surface, not sunk to the bottom.
    EXPECT_NEAR(animal->transform().position().y, -animal->swimFloatDepth, 0.1);
    EXPECT_NEAR(animal->speed(), animal->swimSpeed, 0.1);
}

TEST_F(AnimalFixture, AnActionZoneOffersItsActionWhileTheAnimalStandsInIt) {
    MakeAnimal(false);
    animal->cameraRelative = false;
    GameObject* pool = scene->CreateObject("Pool");
    // The zone is 2 m deep around z = 6, so it runs from z = 5 to z = 7, straight ahead of the
    // animal at the origin.
    pool->transform().SetPosition({0, 0.5f, 6});
    auto* box = pool->AddComponent<BoxCollider>();
    box->SetSize({4, 1, 2});
    box->SetIsTrigger(true);
    auto* zone = pool->AddComponent<ActionZone>();
    zone->actionId = 7;
    std::vector<std::string> heard;
    zone->onEnter.AddListener([&](AnimalController&) { heard.push_back("enter"); });
    // Reads the action from the animal inside the callback, so the zone's id 7 must already be set
    // on it when onUse fires.
    zone->onUse.AddListener(
        [&](AnimalController& a) { heard.push_back("use " + std::to_string(a.currentAction())); });
    zone->onExit.AddListener([&](AnimalController&) { heard.push_back("exit"); });

    // Outside a zone the call is refused and leaves no entry in heard.
    EXPECT_FALSE(animal->UseActionZone());  // not in it yet
    auto walk = [&](float seconds) {
        // Counts 60 steps to the second, so 2.6 s is about 156 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            animal->SetMovement(0, 1);
            app.Step();
        }
    };
    walk(2.6f);  // about 5 m at walking pace: the body is in the pool
    ASSERT_EQ(animal->actionZone(), zone);
    EXPECT_TRUE(animal->UseActionZone());
    EXPECT_TRUE(animal->acting());
    // One frame without new movement, so that the action runs before walking on ends it.
    app.Step();
    walk(3.0f);  // walking on ends the action and leaves the zone
    EXPECT_FALSE(animal->acting());
    EXPECT_EQ(animal->actionZone(), nullptr);
    // The whole list is compared, so a repeated enter or exit fails just as a wrong order does.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "use 7", "exit"}));
}

}  // namespace
