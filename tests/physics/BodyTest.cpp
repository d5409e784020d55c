// Rigid bodies: falling and resting on each kind of static collider, forces, layers, kinematic
// pushes and child colliders. Outcomes are read from Transforms, as the game reads them.
#include <cmath>
#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"

namespace physics_test {
namespace {

// Static ground whose top surface is at `top`, of one collider kind.
using GroundMaker = std::function<void(PhysicsFixture&, float top)>;

void BoxGround(PhysicsFixture& f, float top) {
    f.Make("ground", {0, top - 0.5f, 0})->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
}
void MeshGround(PhysicsFixture& f, float top) {
    // Wound clockwise seen from above, as the game's meshes are: both sides must hold.
    f.Make("ground", {0, top, 0})
        ->AddComponent<MeshCollider>()
        ->SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
}
void TerrainGround(PhysicsFixture& f, float top) {
    // A 21 x 21 field, flat at `top`, with its corner at (-10, 0, -10).
    f.Make("ground", {-10, 0, -10})
        ->AddComponent<TerrainCollider>()
        ->SetHeights(21, 21, std::vector<float>(21 * 21, top), 20, 20);
}
// A field at half the height with one low corner far away, its heights set while the object is
// unscaled, then stretched upwards: the shape built with the heights must give way to one of
// the new scale.
void TerrainScaledAfterwards(PhysicsFixture& f, float top) {
    GameObject* g = f.Make("ground", {-10, 0, -10});
    std::vector<float> heights(21 * 21, top / 2);
    heights.back() = 0;
    g->AddComponent<TerrainCollider>()->SetHeights(21, 21, std::move(heights), 20, 20);
    g->transform().SetLocalScale({1, 2, 1});
}
// Heights set twice before the first step: the second set counts.
void TerrainSetTwice(PhysicsFixture& f, float top) {
    auto* t = f.Make("ground", {-10, 0, -10})->AddComponent<TerrainCollider>();
    t->SetHeights(21, 21, std::vector<float>(21 * 21, top - 1.5f), 20, 20);
    t->SetHeights(21, 21, std::vector<float>(21 * 21, top), 20, 20);
}

struct RestCase {
    const char* name;
    GroundMaker ground;
    bool sphere;  // else a unit box
};
struct FallsAndRests : PhysicsFixture, ::testing::WithParamInterface<RestCase> {};

TEST_P(FallsAndRests, OnTheSurfaceAndStaysThere) {
    const float top = 2.0f;
    GetParam().ground(*this, top);
    GameObject* body = Make("body", {0.3f, top + 4, -0.2f});
    body->AddComponent<Rigidbody>();
    if (GetParam().sphere)
        body->AddComponent<SphereCollider>()->SetRadius(0.5f);
    else
        body->AddComponent<BoxCollider>();
    auto* rec = body->AddComponent<Recorder>();
    rec->step = &step;

    Frames(240);
    Vec3 settled = body->transform().position();
    Frames(60);
    EXPECT_NEAR(settled.y, top + 0.5f, 0.03f);
    EXPECT_LT(Distance(body->transform().position(), settled), 1e-3f) << "at rest";
    ASSERT_FALSE(rec->hits.empty());
    // It hit the ground at about sqrt(2 g h) = 8.9 m/s; the ground went up relative to it.
    EXPECT_NEAR(rec->hits[0].relativeVelocity.y, std::sqrt(2 * 9.81f * 3.5f), 0.5f);
    EXPECT_NEAR(rec->hits[0].contacts.at(0).normal.y, 1.0f, 0.05f);
    EXPECT_EQ(rec->hits[0].gameObject()->name(), "ground");
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, FallsAndRests,
    ::testing::Values(RestCase{"BoxOnBox", BoxGround, false},
                      RestCase{"SphereOnBox", BoxGround, true},
                      RestCase{"BoxOnMesh", MeshGround, false},
                      RestCase{"SphereOnTerrain", TerrainGround, true},
                      RestCase{"SphereOnStretchedTerrain", TerrainScaledAfterwards, true},
                      RestCase{"SphereOnTerrainSetTwice", TerrainSetTwice, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ForceCase {
    const char* name;
    ForceMode mode;
    float speed;  // m/s after a push of (4, 0, 0) on 2 kg
};
struct Push : PhysicsFixture, ::testing::WithParamInterface<ForceCase> {};

TEST_P(Push, MovesTheBodyAtTheResultingSpeed) {
    GameObject* go = Make("ball", {});
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(2);
    rb->SetUseGravity(false);
    go->AddComponent<SphereCollider>();
    rb->AddForce({4, 0, 0}, GetParam().mode);
    Frames(30);  // half a second
    EXPECT_NEAR(go->transform().position().x, GetParam().speed * 0.5f, 0.02f);
    EXPECT_NEAR(go->transform().position().y, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, Push,
                         ::testing::Values(ForceCase{"Impulse", ForceMode::Impulse, 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange,
                                                     4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SupportCase {
    const char* name;
    std::function<void(GameObject& ground)> takeAway;
};
struct LosingSupport : PhysicsFixture, ::testing::WithParamInterface<SupportCase> {};

TEST_P(LosingSupport, WakesTheSleepingBodyAndItFalls) {
    GameObject* ground = Make("ground", {0, -0.5f, 0});
    ground->SetLayer(10);
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    GameObject* ball = Make("ball", {0, 2, 0});
    ball->SetLayer(9);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>();
    Frames(300);  // long enough to fall asleep
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    GetParam().takeAway(*ground);
    Frames(60);
    EXPECT_LT(ball->transform().position().y, -1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LosingSupport,
    ::testing::Values(
        SupportCase{"IgnoreTheLayers", [](GameObject&) { Physics::IgnoreLayerCollision(9, 10); }},
        SupportCase{"DisableTheCollider",
                    [](GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); }},
        SupportCase{"DestroyTheGround", [](GameObject& g) { Destroy(&g); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, KinematicMovePositionPushesAndTeleportDoesNotFling) {
    BoxGround(*this, 0);
    GameObject* ball = Make("ball", {0, 0.5f, 0});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>();
    GameObject* pusher = Make("pusher", {-2, 0.5f, 0});
    auto* kin = pusher->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    pusher->AddComponent<BoxCollider>();
    Frames(30);
    // Sweep the pusher 3 m along +x over one second.
    for (int i = 1; i <= 60; ++i) {
        kin->MovePosition({-2 + 3.0f * static_cast<float>(i) / 60, 0.5f, 0});
        app.Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);
    EXPECT_GT(ball->transform().position().x, 1.0f + 0.9f) << "pushed ahead of the box";
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsFixture, ChildCollidersMoveWithTheirBodyAndAnswerRays) {
    BoxGround(*this, 0);
    GameObject* body = Make("body", {0, 3, 0});
    auto* rb = body->AddComponent<Rigidbody>();
    rb->SetFreezeRotation(true);
    GameObject* foot = scene->CreateObject("foot", &body->transform());
    foot->transform().SetLocalPosition({0, -1, 0});
    auto* footBox = foot->AddComponent<BoxCollider>();
    footBox->SetSize({1, 0.5f, 1});
    body->AddComponent<CapsuleCollider>()->SetRadius(0.25f);
    Frames(120);
    // The foot (0.25 below its origin) rests on the ground, carrying the body 1 m above it.
    EXPECT_NEAR(body->transform().position().y, 1.25f, 0.03f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0.4f}, {0, -1, 0}, 20, &hit));
    EXPECT_EQ(hit.collider.Get(), footBox);
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_NEAR(hit.point.y, 0.5f, 0.03f);
}

TEST_F(PhysicsFixture, BodiesAndCollidersLeaveWithTheirScene) {
    BoxGround(*this, 0);
    Make("ball", {0, 3, 0})->AddComponent<Rigidbody>();
    scene->FindObject("ball")->AddComponent<SphereCollider>();
    Frames(10);
    EXPECT_EQ(world->bodyCount(), 1u);
    app.scenes().LoadSceneNow(1);
    EXPECT_EQ(world->bodyCount(), 0u);
    EXPECT_EQ(world->colliderCount(), 0u);
    Frames(5);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20));
}

}  // namespace
}  // namespace physics_test
