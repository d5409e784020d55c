// Kinematic bodies that no dynamic body can touch are kept out of Bullet's step (parked) and
// find their triggers on a grid. Everything a game sees must stay as it was: queries find them
// where they moved to, triggers that move or ride other bodies still see them, and a dynamic
// body that arrives is pushed and reported as before.
#include "PhysicsTestSupport.h"
#include "platform/physics/RaycastHit.h"

namespace physics_test {
namespace {

struct Mover : Component {
    Vec3 velocity;  // m/s, by MovePosition each step
    void FixedUpdate() override {
        GetComponent<Rigidbody>()->MovePosition(transform().position() +
                                                velocity * App().time().fixedDeltaTime);
    }
};

GameObject* KinematicBall(PhysicsFixture& f, const std::string& name, Vec3 at, Vec3 velocity) {
    GameObject* go = f.Make(name, at);
    go->AddComponent<Rigidbody>()->SetIsKinematic(true);
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    go->AddComponent<Mover>()->velocity = velocity;
    return go;
}

Recorder* Listen(PhysicsFixture& f, GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->step = &f.step;
    return r;
}

void CountSteps(PhysicsFixture& f) {
    f.Make("clock", {0, 100, 0})->AddComponent<StepCounter>()->step = &f.step;
}

int Count(const std::vector<std::string>& log, const std::string& what) {
    int n = 0;
    for (const std::string& s : log) n += s.rfind(what, 0) == 0;
    return n;
}

TEST_F(PhysicsFixture, RaysFindAParkedBodyWhereItMovedToNotWhereItWas) {
    KinematicBall(*this, "ball", {0, 0, 0}, {6, 0, 0});
    Frames(60);  // about 6 m along x
    RaycastHit hit;
    float x = 0;
    for (x = 0; x < 12; x += 0.25f)
        if (world->Raycast({x, 10, 0}, {0, -1, 0}, 20, &hit, ~0u, false)) break;
    EXPECT_NEAR(x, 5.5f, 0.5f) << "the first x where a ray down meets the ball";
    EXPECT_FALSE(world->Raycast({0, 10, 0}, {0, -1, 0}, 20, &hit, ~0u, false));
}

TEST_F(PhysicsFixture, ParkedBodyMeetsTriggersThatMoveOrRideAnotherBody) {
    CountSteps(*this);
    GameObject* ball = KinematicBall(*this, "ball", {-6, 0, 0}, {6, 0, 0});
    Recorder* onBall = Listen(*this, ball);
    // A trigger riding a second kinematic body, which stands still on the ball's path.
    GameObject* carrier = Make("carrier", {0, 0, 0});
    carrier->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* zone = scene->CreateObject("zone", &carrier->transform());
    zone->AddComponent<SphereCollider>()->SetRadius(1);
    zone->GetComponent<SphereCollider>()->SetIsTrigger(true);
    Frames(120);
    EXPECT_EQ(Count(onBall->log, "enter"), 1) << ::testing::PrintToString(onBall->log);
    EXPECT_EQ(Count(onBall->log, "exit"), 1);
    // A static trigger the game puts down where the ball is now.
    GameObject* dropped = Make("dropped", {100, 0, 100});
    dropped->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    dropped->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Recorder* onDropped = Listen(*this, dropped);
    Frames(2);
    EXPECT_TRUE(onDropped->log.empty());
    ball->GetComponent<Mover>()->velocity = {};
    dropped->transform().SetPosition(ball->transform().position());
    Frames(1);
    EXPECT_EQ(onDropped->log, std::vector<std::string>{"enter@" + std::to_string(step)});
}

// The trigger grid keeps its cells while triggers move within it: a trigger riding a carrier
// across a row of parked balls, on a grid held wide by two far triggers, with a long volume
// over the first balls (many cells), must give each ball exactly its crossing.
TEST_F(PhysicsFixture, ATriggerMovingThroughTheGridMeetsEachParkedBodyOnItsSteps) {
    CountSteps(*this);
    for (float far : {-200.0f, 200.0f}) {
        auto* marker = Make("far", {far, 0, far})->AddComponent<BoxCollider>();
        marker->SetIsTrigger(true);
    }
    auto* strip = Make("strip", {4, 0, 0})->AddComponent<BoxCollider>();
    strip->SetSize({11, 2, 2});  // over balls 0 to 2
    strip->SetIsTrigger(true);
    std::vector<Recorder*> balls;
    for (int i = 0; i < 6; ++i)
        balls.push_back(Listen(*this, KinematicBall(*this, "ball", {4.0f * i, 0, 0}, {})));
    // 0.1 m a step from x = -3.05 (step 0 ends at -2.95): the sphere (1 m, on a 0.5 m ball)
    // reaches ball i at step 40 i + 15 and has left it at 40 i + 45, never within 5 cm of
    // touching at a step.
    GameObject* carrier = KinematicBall(*this, "carrier", {-3.05f, 5, 0}, {6, 0, 0});
    carrier->GetComponent<SphereCollider>()->SetEnabled(false);
    GameObject* rider = scene->CreateObject("rider", &carrier->transform());
    rider->transform().SetLocalPosition({0, -5, 0});
    auto* sphere = rider->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    sphere->SetIsTrigger(true);
    Frames(260);
    for (int i = 0; i < 6; ++i) {
        std::vector<std::string> got;
        for (const std::string& e : balls[i]->log)
            if (e.rfind("stay", 0) != 0) got.push_back(e);
        std::vector<std::string> want;
        if (i <= 2) want.push_back("enter@0");  // the strip, from the first step
        want.push_back("enter@" + std::to_string(40 * i + 15));
        want.push_back("exit@" + std::to_string(40 * i + 45));
        EXPECT_EQ(got, want) << "ball " << i;
    }
}

TEST_F(PhysicsFixture, AParkedBodyNeverMeetsItsOwnRidingTrigger) {
    CountSteps(*this);
    GameObject* ball = KinematicBall(*this, "ball", {0, 0, 0}, {2, 0, 0});
    GameObject* reach = scene->CreateObject("reach", &ball->transform());
    reach->AddComponent<SphereCollider>()->SetRadius(1.5f);
    reach->GetComponent<SphereCollider>()->SetIsTrigger(true);
    Recorder* onBall = Listen(*this, ball);
    Recorder* onReach = Listen(*this, reach);
    Frames(30);
    EXPECT_TRUE(onBall->log.empty()) << ::testing::PrintToString(onBall->log);
    EXPECT_TRUE(onReach->log.empty());
}

TEST_F(PhysicsFixture, ADynamicBodyThatArrivesIsPushedAndReported) {
    CountSteps(*this);
    GameObject* ball = KinematicBall(*this, "ball", {-4, 0, 0}, {4, 0, 0});
    Frames(10);  // parked by now: nothing dynamic in the world
    GameObject* crate = Make("crate", {0, 0, 0});
    auto* rb = crate->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    crate->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    Recorder* onCrate = Listen(*this, crate);
    Frames(90);
    EXPECT_EQ(Count(onCrate->log, "hit"), 1) << ::testing::PrintToString(onCrate->log);
    EXPECT_GT(crate->transform().position().x, 0.5f) << "pushed along by the ball";
    (void)ball;
}

// A parked body has no broadphase pairs: when a dynamic body arrives and it rejoins Bullet's
// step, it must find the trigger it stands in again without leaving it, moving or not.
TEST_F(PhysicsFixture, AParkedBodyRejoiningTheStepStaysInItsTrigger) {
    CountSteps(*this);
    GameObject* zone = Make("zone", {0, 0, 0});
    zone->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* still = KinematicBall(*this, "still", {0, 0, 0}, {});
    Recorder* onStill = Listen(*this, still);
    Recorder* onDrifting =
        Listen(*this, KinematicBall(*this, "drifting", {-1, 0, 0}, {0.3f, 0, 0}));
    Frames(10);  // both parked
    GameObject* crate = Make("crate", {50, 0, 50});
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<BoxCollider>();
    Frames(10);
    // In on the first step, then a stay on every step (the recorders listen for stays).
    for (Recorder* r : {onStill, onDrifting}) {
        EXPECT_EQ(Count(r->log, "enter"), 1) << ::testing::PrintToString(r->log);
        EXPECT_EQ(Count(r->log, "stay"), step) << ::testing::PrintToString(r->log);
    }
    Destroy(crate);  // parked again
    Frames(5);
    still->GetComponent<Mover>()->velocity = {60, 0, 0};
    Frames(5);
    EXPECT_EQ(Count(onStill->log, "exit"), 1) << ::testing::PrintToString(onStill->log);
    EXPECT_EQ(Count(onDrifting->log, "exit"), 0) << ::testing::PrintToString(onDrifting->log);
}

// Parked bodies are listed once and kept between steps: bodies that arrive late, leave, lose
// and regain their collider or change their settings must still hear exactly their crossings.
TEST_F(PhysicsFixture, ParkedBodiesThatComeAndGoHearExactlyTheirCrossings) {
    CountSteps(*this);
    GameObject* zone = Make("zone", {0, 0, 0});
    zone->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Recorder* onZone = Listen(*this, zone);
    // 0.1 m a step from x = -6: in from the 35th step to the 85th.
    Recorder* crossing = Listen(*this, KinematicBall(*this, "crossing", {-6, 0, 0}, {6, 0, 0}));
    GameObject* doomed = KinematicBall(*this, "doomed", {0, 0, 0}, {});
    GameObject* flicker = KinematicBall(*this, "flicker", {0.5f, 0, 0}, {});
    Recorder* onFlicker = Listen(*this, flicker);
    GameObject* heavy = KinematicBall(*this, "heavy", {-6, 0, 1}, {6, 0, 0});
    Recorder* onHeavy = Listen(*this, heavy);
    Frames(10);
    Recorder* late = Listen(*this, KinematicBall(*this, "late", {-6, 0, -1}, {6, 0, 0}));
    Frames(10);
    Destroy(doomed);
    flicker->GetComponent<SphereCollider>()->SetEnabled(false);
    Frames(20);
    flicker->GetComponent<SphereCollider>()->SetEnabled(true);
    Frames(20);
    heavy->GetComponent<Rigidbody>()->SetMass(5);  // inside the zone now
    Frames(100);
    auto crossed = [](const Recorder* r) {
        return std::vector<int>{Count(r->log, "enter"), Count(r->log, "exit")};
    };
    EXPECT_EQ(crossed(crossing), (std::vector<int>{1, 1}))
        << ::testing::PrintToString(crossing->log);
    EXPECT_EQ(crossed(late), (std::vector<int>{1, 1})) << ::testing::PrintToString(late->log);
    EXPECT_EQ(crossed(onHeavy), (std::vector<int>{1, 1})) << ::testing::PrintToString(onHeavy->log);
    EXPECT_EQ(crossed(onFlicker), (std::vector<int>{2, 1}))
        << ::testing::PrintToString(onFlicker->log);
    // The zone also heard the doomed ball come in (first step) and go (when it was destroyed).
    EXPECT_EQ(crossed(onZone), (std::vector<int>{6, 5})) << ::testing::PrintToString(onZone->log);
}

}  // namespace
}  // namespace physics_test
