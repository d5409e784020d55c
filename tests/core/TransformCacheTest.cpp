// The world pose is cached per transform: after every kind of change, each transform that was
// read before the change must read the same world values as a from-scratch computation from
// the local values up the parent chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

using namespace eng;

namespace {

Mat4 FromScratch(const Transform& t) {
    Mat4 local = Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() ? FromScratch(*t.parent()) * local : local;
}

Quat RotationFromScratch(const Transform& t) {
    return t.parent() ? RotationFromScratch(*t.parent()) * t.localRotation() : t.localRotation();
}

void ExpectMatchesFromScratch(const Transform& t, const std::string& where) {
    Mat4 want = FromScratch(t);
    Mat4 got = t.localToWorldMatrix();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], want.m[i], 1e-4f) << where << " m" << i;
    Vec3 p = t.position();
    EXPECT_NEAR(p.x, want.m[12], 1e-4f) << where;
    EXPECT_NEAR(p.y, want.m[13], 1e-4f) << where;
    EXPECT_NEAR(p.z, want.m[14], 1e-4f) << where;
    Vec3 f = t.forward(), wantF = RotationFromScratch(t) * Vec3::Forward();
    EXPECT_NEAR(Distance(f, wantF), 0, 1e-4f) << where << " forward";
    Vec3 probe = t.TransformPoint({1, 2, 3}), wantProbe = want.MultiplyPoint({1, 2, 3});
    EXPECT_NEAR(Distance(probe, wantProbe), 0, 1e-3f) << where << " TransformPoint";
}

// root -> a -> b -> c, and a separate `other`, all with poses that are not the identity.
struct Tree {
    Transform *root, *a, *b, *c, *other;
    std::vector<Transform*> all() const { return {root, a, b, c, other}; }
};

Tree Build(Scene& scene) {
    Tree t;
    t.root = &scene.CreateObject("root")->transform();
    t.a = &scene.CreateObject("a", t.root)->transform();
    t.b = &scene.CreateObject("b", t.a)->transform();
    t.c = &scene.CreateObject("c", t.b)->transform();
    t.other = &scene.CreateObject("other")->transform();
    t.root->SetLocalPosition({1, 0, 2});
    t.root->SetLocalEulerAngles({0, 30, 0});
    t.a->SetLocalPosition({0, 1, 0});
    t.a->SetLocalScale({2, 2, 2});
    t.b->SetLocalPosition({0, 0, 3});
    t.b->SetLocalEulerAngles({10, 0, 20});
    t.c->SetLocalPosition({1, 1, 1});
    t.other->SetLocalPosition({-5, 2, 0});
    t.other->SetLocalEulerAngles({0, -90, 0});
    return t;
}

struct Case {
    const char* name;
    std::function<void(Tree&, Scene&)> change;
};

const Case kCases[] = {
    {"root moved",
     [](Tree& t, Scene&) {
         t.root->SetPosition({4, 0, -1});
     }},
    {"root turned",
     [](Tree& t, Scene&) {
         t.root->SetRotation(Quat::Euler({0, 75, 0}));
     }},
    {"middle scaled",
     [](Tree& t, Scene&) {
         t.a->SetLocalScale({1, 3, 1});
     }},
    {"middle local rotation",
     [](Tree& t, Scene&) {
         t.a->SetLocalRotation(Quat::Euler({5, 6, 7}));
     }},
    {"middle euler angles",
     [](Tree& t, Scene&) {
         t.b->SetLocalEulerAngles({0, 90, 0});
     }},
    {"middle rotated locally",
     [](Tree& t, Scene&) {
         t.b->Rotate({0, 30, 0});
     }},
    {"middle rotated in world space",
     [](Tree& t, Scene&) {
         t.b->Rotate({0, 30, 0}, true);
     }},
    {"middle looks at a point",
     [](Tree& t, Scene&) {
         t.a->LookAt({10, 0, 10});
     }},
    {"middle moved in world space",
     [](Tree& t, Scene&) {
         t.a->SetPosition({0, 5, 0});
     }},
    {"leaf moved locally",
     [](Tree& t, Scene&) {
         t.c->SetLocalPosition({0, -1, 0});
     }},
    {"reparented keeping the world pose", [](Tree& t, Scene&) { t.b->SetParent(t.other, true); }},
    {"reparented keeping the local values",
     [](Tree& t, Scene&) { t.b->SetParent(t.other, false); }},
    {"reparented, then the new parent moved",
     [](Tree& t, Scene&) {
         t.b->SetParent(t.other, false);
         (void)t.c->position();
         t.other->SetPosition({9, 9, 9});
     }},
    {"unparented", [](Tree& t, Scene&) { t.b->SetParent(nullptr, false); }},
    {"old parent moved after the child left",
     [](Tree& t, Scene&) {
         t.b->SetParent(t.other, true);
         (void)t.c->position();
         t.a->SetPosition({-3, -3, -3});
     }},
    {"child created under a parent that was read",
     [](Tree& t, Scene& s) {
         t.c = &s.CreateObject("c2", t.b)->transform();
         t.c->SetLocalPosition({2, 0, 0});
     }},
    {"parent moved, child read, grandparent moved",
     [](Tree& t, Scene&) {
         t.b->SetLocalPosition({1, 2, 3});
         (void)t.c->localToWorldMatrix();
         t.root->SetLocalScale({0.5f, 0.5f, 0.5f});
     }},
};

class TransformCache : public ::testing::TestWithParam<Case> {
  protected:
    Application app;
    Scene* scene = nullptr;
    void SetUp() override {
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
    }
};

TEST_P(TransformCache, EveryReadAfterAChangeMatchesAFreshComputation) {
    Tree t = Build(*scene);
    for (Transform* x : t.all()) ExpectMatchesFromScratch(*x, "before");  // warms every cache
    GetParam().change(t, *scene);
    for (Transform* x : t.all()) ExpectMatchesFromScratch(*x, GetParam().name);
}

// A reader that notes the change count together with a read of the pose (the physics world
// does) must see a new count on every transform whose world pose the change moved.
TEST_P(TransformCache, AMovedWorldPoseHasANewChangeCount) {
    Tree t = Build(*scene);
    struct Seen {
        Transform* t;
        Mat4 pose;
        uint64_t changes;
    };
    std::vector<Seen> seen;
    for (Transform* x : t.all()) {
        (void)x->position();
        (void)x->rotation();
        seen.push_back({x, FromScratch(*x), x->worldChanges()});
    }
    GetParam().change(t, *scene);
    for (const Seen& s : seen) {
        Mat4 now = FromScratch(*s.t);
        bool moved = false;
        for (int k = 0; k < 16; ++k) moved |= std::fabs(now.m[k] - s.pose.m[k]) > 1e-6f;
        if (moved) {
            EXPECT_NE(s.t->worldChanges(), s.changes)
                << GetParam().name << " " << s.t->gameObject().name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, TransformCache, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Reading a root's position does not rebuild its cached pose, so a root stays stale between
// moves: every move must still count, or a reader that looked in between would miss the second.
TEST_F(TransformCache, EveryMoveCountsWhetherOrNotThePoseWasRebuiltInBetween) {
    Tree t = Build(*scene);
    for (Transform* x : {t.root, t.c}) {
        for (int move = 0; move < 3; ++move) {
            (void)x->position();  // a root answers from its local values
            uint64_t before = x->worldChanges();
            x->SetPosition({static_cast<float>(move), 1, 2});
            EXPECT_NE(x->worldChanges(), before) << x->gameObject().name() << " move " << move;
        }
    }
    (void)t.c->position();
    uint64_t leaf = t.c->worldChanges();
    t.a->SetLocalPosition({3, 3, 3});
    t.a->SetLocalPosition({4, 4, 4});  // the leaf is stale already: the first mark reached it
    EXPECT_NE(t.c->worldChanges(), leaf);
}

// A watch hears of exactly the changes the count sees: once per round (until its reader takes
// it off the queue), its own moves and those of anything above it since its pose was read.
TEST_F(TransformCache, AWatchIsQueuedOnceForEveryChangeTheCountSees) {
    Tree t = Build(*scene);
    std::vector<TransformWatch*> queue;
    TransformWatch onB{&queue}, onOther{&queue};
    t.b->SetWatch(&onB);
    t.other->SetWatch(&onOther);
    auto takeAll = [&] {
        for (TransformWatch* w : queue) w->queued = false;
        std::vector<TransformWatch*> got = queue;
        queue.clear();
        return got;
    };
    using Got = std::vector<TransformWatch*>;
    struct Change {
        const char* what;
        std::function<void()> apply;
        Got want;
    };
    const Change changes[] = {
        {"own move",
         [&] {
             t.b->SetLocalPosition({1, 1, 1});
         },
         Got{&onB}},
        {"two moves, one entry",
         [&] {
             t.b->SetLocalPosition({2, 1, 1});
             t.b->SetLocalScale({1, 3, 1});
         },
         Got{&onB}},
        {"an ancestor's move",
         [&] {
             (void)t.b->position();
             t.root->SetLocalEulerAngles({0, 45, 0});
         },
         Got{&onB}},
        // Stale since: nobody read the pose the count would have to outdate.
        {"an ancestor's move while stale",
         [&] {
             t.a->SetLocalPosition({0, 2, 0});
         },
         Got{}},
        {"a child's move",
         [&] {
             t.c->SetLocalPosition({5, 0, 0});
         },
         Got{}},
        {"re-parented", [&] { t.b->SetParent(t.other); }, Got{&onB}},
        {"the new parent moves, and the watched one",
         [&] {
             (void)t.b->position();
             t.other->SetPosition({0, 9, 0});
         },
         Got{&onOther, &onB}},
        {"a read is no change", [&] { (void)t.b->localToWorldMatrix(); }, Got{}},
    };
    for (const Change& c : changes) {
        const uint64_t before = t.b->worldChanges();
        c.apply();
        const bool bChanged = t.b->worldChanges() != before;
        const Got got = takeAll();
        EXPECT_EQ(got, c.want) << c.what;
        EXPECT_EQ(bChanged, std::find(got.begin(), got.end(), &onB) != got.end()) << c.what;
    }
    t.b->SetWatch(nullptr);
    t.b->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(takeAll().empty()) << "unwatched";
}

TEST_F(TransformCache, ChildLeavingAParentDestroyedTheSameFrameKeepsItsWorldPose) {
    Tree t = Build(*scene);
    Vec3 before = t.c->position();
    Ref<GameObject> a(&t.a->gameObject());
    Destroy(&t.a->gameObject());
    t.c->SetParent(nullptr, true);  // rescued before the end of the frame
    app.Step();
    ASSERT_FALSE(a.Get());
    EXPECT_NEAR(Distance(t.c->position(), before), 0, 1e-4f);
    ExpectMatchesFromScratch(*t.c, "after the old parent is gone");
    t.c->SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(Distance(t.c->position(), {0, 0, 0}), 0, 1e-6f);
}

}  // namespace
