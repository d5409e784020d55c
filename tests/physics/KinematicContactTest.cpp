// A kinematic body and a static collider never push each other, so Bullet reports nothing
// between them. A static collider whose object listens for collisions (a floor that catches
// what falls off the world) still hears the kinematic bodies that run into it, once per
// contact, and so do they; without a listener the pair stays silent as before.
#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

namespace physics_test {
namespace {

constexpr float kDrop = 0.1f;  // metres per step, straight down
constexpr float kBallRadius = 0.5f;
constexpr float kFloorTop = 0.5f;

// Moves its kinematic body by MovePosition each step and notes the height of each hit.
struct Faller : Component {
    Vec3 step{0, -kDrop, 0};
    std::vector<float> hitAt;
    void FixedUpdate() override {
        GetComponent<Rigidbody>()->MovePosition(transform().position() + step);
    }
    void OnCollisionEnter(const Collision&) override { hitAt.push_back(transform().position().y); }
};

// A component of the floor's object that does not listen for collisions.
struct Plain : Component {};

struct Case {
    const char* name;
    std::function<void(GameObject& floor, GameObject& ball)> setUp;
    int floorHits;                  // through the floor and back out under it
    bool dynamicElsewhere = false;  // keeps the ball in Bullet's step (not parked)
};

struct KinematicIntoStatic : PhysicsFixture, ::testing::WithParamInterface<Case> {};

TEST_P(KinematicIntoStatic, ReportsOnlyToAListeningCollider) {
    const Case& tc = GetParam();
    GameObject* floor = Make("floor", {0, 0, 0});
    floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    floor->AddComponent<Plain>();
    GameObject* ball = Make("ball", {0, 2, 0});
    ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
    ball->AddComponent<SphereCollider>()->SetRadius(kBallRadius);
    auto* faller = ball->AddComponent<Faller>();
    if (tc.dynamicElsewhere) {
        GameObject* crate = Make("crate", {50, 0, 50});
        crate->AddComponent<Rigidbody>()->SetUseGravity(false);
        crate->AddComponent<BoxCollider>();
    }
    tc.setUp(*floor, *ball);
    Recorder* onFloor = floor->GetComponent<Recorder>();
    Frames(40);  // from 2 m down to -2 m: in, through and out below

    EXPECT_EQ(static_cast<int>(faller->hitAt.size()), tc.floorHits);
    if (!onFloor) return;
    ASSERT_EQ(static_cast<int>(onFloor->hits.size()), tc.floorHits);
    if (tc.floorHits == 0) return;
    // The first step whose move brings the sphere onto the floor's top.
    EXPECT_LE(faller->hitAt[0], kFloorTop + kBallRadius + 1e-3f);
    EXPECT_GT(faller->hitAt[0], kFloorTop + kBallRadius - kDrop);
    const Collision& hit = onFloor->hits[0];
    EXPECT_EQ(hit.gameObject(), ball);
    EXPECT_NE(hit.rigidbody.Get(), nullptr);
    ASSERT_EQ(hit.contacts.size(), 1u);
    EXPECT_NEAR(hit.contacts[0].normal.y, -1, 0.05f) << "from the ball towards the floor";
    EXPECT_NEAR(hit.contacts[0].point.y, kFloorTop, 0.15f);
}

int noSteps = 0;  // the floor's recorder logs hits without counting steps

Recorder* Listen(GameObject& go) {
    auto* r = go.AddComponent<Recorder>();
    r->step = &noSteps;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KinematicIntoStatic,
    ::testing::Values(Case{"AListeningFloorHearsTheParkedBody",
                           [](GameObject& floor, GameObject&) { Listen(floor); }, 1},
                      Case{"AListeningFloorHearsABodyInTheStep",
                           [](GameObject& floor, GameObject&) { Listen(floor); }, 1, true},
                      Case{"AFloorWithoutListenerStaysSilent", [](GameObject&, GameObject&) {}, 0},
                      Case{"ADisabledListenerDoesNotCount",
                           [](GameObject& floor, GameObject&) { Listen(floor)->SetEnabled(false); },
                           0},
                      Case{"LayersThatDoNotMeetStaySilent",
                           [](GameObject& floor, GameObject& ball) {
                               Listen(floor);
                               floor.SetLayer(10);
                               ball.SetLayer(9);
                               Physics::IgnoreLayerCollision(9, 10);
                           },
                           0},
                      Case{"ATriggerFloorIsNotASolid",
                           [](GameObject& floor, GameObject&) {
                               Listen(floor);
                               floor.GetComponent<BoxCollider>()->SetIsTrigger(true);
                           },
                           0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
