// Ray and sphere queries against a small stack: ground (layer 0, top at 0), a crate on layer 8
// (top at 3.5) and a trigger volume (top at 6.5), all under the ray from (0, 10, 0) down.
#include <functional>

#include "PhysicsTestSupport.h"
#include "platform/physics/Physics.h"

namespace physics_test {
namespace {

constexpr int kCrateLayer = 8;

struct Stack : PhysicsFixture {
    Collider* ground = nullptr;
    Collider* crate = nullptr;
    Collider* volume = nullptr;
    void SetUp() override {
        PhysicsFixture::SetUp();
        auto* g = Make("ground", {0, -0.5f, 0})->AddComponent<BoxCollider>();
        g->SetSize({20, 1, 20});
        GameObject* c = Make("crate", {0, 3, 0});
        c->SetLayer(kCrateLayer);
        auto* cb = c->AddComponent<BoxCollider>();
        auto* v = Make("volume", {0, 6, 0})->AddComponent<BoxCollider>();
        v->SetIsTrigger(true);
        ground = g;
        crate = cb;
        volume = v;
    }
};

struct RayCase {
    const char* name;
    uint32_t mask;
    bool triggers;
    float maxDistance;
    int expect;  // 0 ground, 1 crate, 2 volume, -1 nothing
    float distance;
};
struct DownRay : Stack, ::testing::WithParamInterface<RayCase> {};

TEST_P(DownRay, HitsTheNearestColliderTheMaskAllows) {
    const RayCase& tc = GetParam();
    RaycastHit hit;
    bool got = Physics::Raycast({0, 10, 0}, {0, -1, 0}, tc.maxDistance, &hit, tc.mask, tc.triggers);
    ASSERT_EQ(got, tc.expect >= 0);
    if (!got) return;
    Collider* want[] = {ground, crate, volume};
    EXPECT_EQ(hit.collider.Get(), want[tc.expect]);
    EXPECT_NEAR(hit.distance, tc.distance, 1e-3f);
    EXPECT_NEAR(hit.point.y, 10 - tc.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

constexpr uint32_t kAll = Physics::kAllLayers;
constexpr uint32_t kCrate = Physics::LayerBit(kCrateLayer);
INSTANTIATE_TEST_SUITE_P(Masks, DownRay,
                         ::testing::Values(RayCase{"Nearest", kAll, false, 100, 1, 6.5f},
                                           RayCase{"WithTriggers", kAll, true, 100, 2, 3.5f},
                                           RayCase{"CrateMaskedOut", kAll & ~kCrate, false, 100, 0,
                                                   10},
                                           RayCase{"OnlyCrate", kCrate, false, 100, 1, 6.5f},
                                           RayCase{"NothingMasked", 0, true, 100, -1, 0},
                                           RayCase{"TooShort", kAll, false, 6, -1, 0},
                                           RayCase{"Infinite", Physics::kDefaultRaycastLayers,
                                                   false, Physics::kInfinity, 1, 6.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Stack, RaycastAllListsEachColliderOnceNearestFirst) {
    auto hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 100, kAll, true);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider.Get(), volume);
    EXPECT_EQ(hits[1].collider.Get(), crate);
    EXPECT_EQ(hits[2].collider.Get(), ground);
}

TEST_F(Stack, SphereOverlapFindsTouchingCollidersOnTheMask) {
    using V = std::vector<Collider*>;
    EXPECT_EQ(Physics::SphereOverlap({0, 4.1f, 0}, 0.7f), V{crate});
    EXPECT_EQ(Physics::SphereOverlap({0, 4.1f, 0}, 0.5f), V{}) << "0.6 above the crate";
    EXPECT_EQ(Physics::SphereOverlap({0, 4.1f, 0}, 0.7f, kAll & ~kCrate), V{});
    EXPECT_EQ(Physics::SphereOverlap({0, 5.2f, 0}, 0.4f, kAll, true), V{volume});
}

TEST_F(Stack, QueriesSeeMovedAndNewCollidersAtOnce) {
    app.Step();
    crate->transform().SetPosition({5, 3, 0});  // out of the ray, between steps
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, &hit));
    EXPECT_EQ(hit.collider.Get(), ground);
    auto* lid = Make("lid", {0, 8, 0})->AddComponent<BoxCollider>();
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, &hit));
    EXPECT_EQ(hit.collider.Get(), lid);
}

// The world passes over colliders whose Transforms have not changed since it last looked:
// every kind of change the game makes between frames must still reach the next query. The
// crate (top at 3.5) sits on a holder; each change is made on the frame after a query, and a
// root that was only read by that query (a root's pose is not rebuilt by a read) is moved
// again.
struct SeenChange {
    const char* name;
    std::function<void(GameObject& holder, GameObject& crate)> change;
    float distance;  // from the ray's origin at (0, 10, 0) down to what it hits; ground at 10
};
struct ChangeBetweenFrames : PhysicsFixture, ::testing::WithParamInterface<SeenChange> {};

TEST_P(ChangeBetweenFrames, ReachesTheNextQuery) {
    Make("ground", {0, -0.5f, 0})->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    GameObject* holder = Make("holder", {0, 2, 0});
    GameObject* crate = scene->CreateObject("crate", &holder->transform());
    crate->transform().SetLocalPosition({0, 1, 0});
    crate->AddComponent<BoxCollider>();
    RaycastHit hit;
    for (int round = 0; round < 2; ++round) {  // the second round changes it again
        app.Step();
        ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, &hit, Physics::LayerBit(0)));
        app.Step();
        GetParam().change(*holder, *crate);
        ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, &hit, Physics::LayerBit(0)));
        EXPECT_NEAR(hit.distance, GetParam().distance, 1e-3f) << "round " << round;
        // Back where it was, for the next round.
        holder->transform().SetPosition({0, 2, 0});
        holder->transform().SetLocalScale({1, 1, 1});
        crate->transform().SetParent(&holder->transform(), false);
        crate->transform().SetLocalPosition({0, 1, 0});
        crate->SetLayer(0);
        app.Step();
        ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 100, &hit, Physics::LayerBit(0)));
        EXPECT_NEAR(hit.distance, 6.5f, 1e-3f) << "back, round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeBetweenFrames,
    ::testing::Values(SeenChange{"HolderMovedAway",
                                 [](GameObject& h, GameObject&) {
                                     h.transform().SetPosition({5, 2, 0});
                                 },
                                 10},
                      SeenChange{"HolderRaised",
                                 [](GameObject& h, GameObject&) {
                                     h.transform().SetPosition({0, 4, 0});
                                 },
                                 4.5f},
                      SeenChange{"CrateMovedOnItsHolder",
                                 [](GameObject&, GameObject& c) {
                                     c.transform().SetLocalPosition({0, 3, 0});
                                 },
                                 4.5f},
                      SeenChange{"CrateLeavesItsHolder",
                                 [](GameObject&, GameObject& c) {
                                     c.transform().SetParent(nullptr,
                                                             false);  // at (0, 1, 0), top at 1.5
                                 },
                                 8.5f},
                      SeenChange{"HolderScaled",  // the crate at (0, 4, 0), 2 m high: top at 5
                                 [](GameObject& h, GameObject&) {
                                     h.transform().SetLocalScale({2, 2, 2});
                                 },
                                 5},
                      SeenChange{"CrateOnAnotherLayer",
                                 [](GameObject&, GameObject& c) { c.SetLayer(9); }, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
