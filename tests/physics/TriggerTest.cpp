// Trigger callbacks, step by step: when they come, to whom, and what happens when colliders
// leave the world in the middle of an overlap.
#include <cmath>
#include <functional>
#include <utility>

#include "PhysicsTestSupport.h"

namespace physics_test {
namespace {

constexpr float kBoxHalf = 1.0f;  // trigger box of size 2 at the origin
constexpr float kRadius = 0.5f;   // moving sphere
constexpr float kReach = kBoxHalf + kRadius;

// Moves its object along x, one position per fixed step (none at a NaN), and counts the steps.
struct PathDriver : Component {
    std::vector<float> xs;
    bool useMovePosition = true;
    int* step = nullptr;
    void FixedUpdate() override {
        int k = ++*step;
        if (k >= static_cast<int>(xs.size()) || std::isnan(xs[static_cast<size_t>(k)])) return;
        Vec3 p{xs[static_cast<size_t>(k)], 0, 0};
        if (useMovePosition)
            GetComponent<Rigidbody>()->MovePosition(p);
        else
            transform().SetPosition(p);
    }
};

// Through the box and back: two passes, so leaving and coming back is covered.
std::vector<float> ThereAndBack() {
    std::vector<float> xs;
    for (int k = 0; k <= 24; ++k) xs.push_back(-3.1f + 0.3f * static_cast<float>(k));
    for (int k = 24; k >= 0; --k) xs.push_back(-3.1f + 0.3f * static_cast<float>(k));
    return xs;
}

// What each side should log, from whether the shapes overlap after each step.
std::vector<std::string> Expected(const std::vector<bool>& overlaps) {
    std::vector<std::string> out;
    bool was = false;
    for (size_t k = 0; k < overlaps.size(); ++k) {
        bool now = overlaps[k];
        const char* what = now ? (was ? "stay" : "enter") : (was ? "exit" : nullptr);
        if (what) out.push_back(std::string(what) + "@" + std::to_string(k));
        was = now;
    }
    return out;
}

struct SequenceCase {
    const char* name;
    bool useMovePosition;
    bool triggerOnMover;  // else the static box is the trigger
    /// A dynamic body elsewhere keeps the kinematic mover in Bullet's step (not parked).
    bool dynamicElsewhere = false;
};

struct TriggerSequence : PhysicsFixture, ::testing::WithParamInterface<SequenceCase> {
    Recorder* onBox = nullptr;
    Recorder* onMover = nullptr;
    PathDriver* path = nullptr;

    // A box at the origin and a kinematic sphere at x = -3.1 that follows `xs`.
    void Build(std::vector<float> xs) {
        const SequenceCase& tc = GetParam();
        GameObject* box = Make("box", {});
        box->AddComponent<BoxCollider>()->SetSize({2 * kBoxHalf, 2 * kBoxHalf, 2 * kBoxHalf});
        GameObject* mover = Make("mover", {-3.1f, 0, 0});
        mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
        mover->AddComponent<SphereCollider>()->SetRadius(kRadius);
        (tc.triggerOnMover ? static_cast<Collider*>(mover->GetComponent<SphereCollider>())
                           : box->GetComponent<BoxCollider>())
            ->SetIsTrigger(true);
        if (tc.dynamicElsewhere) {
            GameObject* far = Make("far", {50, 0, 50});
            far->AddComponent<Rigidbody>()->SetUseGravity(false);
            far->AddComponent<BoxCollider>();
        }
        path = mover->AddComponent<PathDriver>();
        path->xs = std::move(xs);
        path->useMovePosition = tc.useMovePosition;
        path->step = &step;
        onBox = box->AddComponent<Recorder>();
        onMover = mover->AddComponent<Recorder>();
        onBox->step = onMover->step = &step;
    }
};

TEST_P(TriggerSequence, EnterStayExitOnTheStepsOfOverlapOnBothSides) {
    Build(ThereAndBack());
    Frames(static_cast<int>(path->xs.size()) + 5);

    std::vector<bool> overlaps;
    for (float x : path->xs) overlaps.push_back(std::fabs(x) < kReach);
    std::vector<std::string> want = Expected(overlaps);
    ASSERT_EQ(std::count(want.begin(), want.end(), "enter@6"), 1);  // the geometry is sane
    EXPECT_EQ(onBox->log, want);
    EXPECT_EQ(onMover->log, want);
}

// After steps without any move, a single move in (and later out) counts on its own step.
TEST_P(TriggerSequence, AMoveAfterRestCountsOnItsOwnStep) {
    const float rest = std::nanf("");
    Build({rest, rest, rest, rest, rest, rest, 0, rest, rest, rest, 3.1f, rest, rest});
    Frames(static_cast<int>(path->xs.size()) + 3);

    const std::vector<std::string> want = {"enter@6", "stay@7", "stay@8", "stay@9", "exit@10"};
    EXPECT_EQ(onBox->log, want);
    EXPECT_EQ(onMover->log, want);
}

INSTANTIATE_TEST_SUITE_P(Moves, TriggerSequence,
                         ::testing::Values(SequenceCase{"MovePosition", true, false},
                                           SequenceCase{"TransformTeleport", false, false},
                                           SequenceCase{"TriggerRidesBody", true, true},
                                           SequenceCase{"RidingTriggerTeleported", false, true},
                                           SequenceCase{"MovePositionNotParked", true, false, true},
                                           SequenceCase{"TriggerRidesBodyNotParked", true, true,
                                                        true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Notes where its object is before each step, i.e. where the previous step left it.
struct Tracker : Component {
    std::vector<float> ys;
    void FixedUpdate() override { ys.push_back(transform().position().y); }
};

TEST_F(PhysicsFixture, FallingBodyReportsOnTheStepsItOverlaps) {
    GameObject* box = Make("box", {0, 0, 0});
    auto* volume = box->AddComponent<BoxCollider>();
    volume->SetSize({4, 0.5f, 4});
    volume->SetIsTrigger(true);
    GameObject* ball = Make("ball", {0, 3, 0});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
    auto* track = ball->AddComponent<Tracker>();
    auto* rec = box->AddComponent<Recorder>();
    rec->step = &step;
    auto* counter = ball->AddComponent<StepCounter>();
    counter->step = &step;

    Frames(60);  // 3 m down and through in about 0.8 s
    // Positions before step k + 1 are where step k left the ball; the last step is not known.
    std::vector<bool> overlaps;
    for (size_t k = 1; k < track->ys.size(); ++k)
        overlaps.push_back(std::fabs(track->ys[k]) < 0.25f + 0.25f);
    std::vector<std::string> want = Expected(overlaps);
    ASSERT_GE(want.size(), 3u) << "it went through";
    rec->log.resize(std::min(rec->log.size(), want.size()));
    EXPECT_EQ(rec->log, want);
}

// A kinematic sphere resting inside a trigger box, with a recorder on each.
struct Inside : PhysicsFixture {
    GameObject* box = nullptr;
    GameObject* mover = nullptr;
    Recorder* onBox = nullptr;
    Recorder* onMover = nullptr;
    Ref<Recorder> moverRecorder;  // the mover may be destroyed
    StepCounter* counter = nullptr;

    void SetUp() override {
        PhysicsFixture::SetUp();
        counter = Make("counter", {0, 50, 0})->AddComponent<StepCounter>();
        counter->step = &step;
        box = Make("box", {});
        auto* bc = box->AddComponent<BoxCollider>();
        bc->SetSize({2, 2, 2});
        bc->SetIsTrigger(true);
        mover = Make("mover", {0.5f, 0, 0});
        mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
        mover->AddComponent<SphereCollider>()->SetRadius(kRadius);
        onBox = box->AddComponent<Recorder>();
        onMover = mover->AddComponent<Recorder>();
        onBox->step = onMover->step = &step;
        moverRecorder = onMover;
    }
    std::string At(const char* what, int step) {
        return std::string(what) + "@" + std::to_string(step);
    }
};

struct LeaveCase {
    const char* name;
    std::function<void(Inside&)> leave;
    std::function<void(Inside&)> comeBack;  // null: it cannot
    std::vector<std::string> boxHears;      // during the step after leaving (step 3)
    bool moverHearsToo;
};

struct LeavingWhileInside : Inside, ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingWhileInside, GivesOneExitThenSilenceAndEnterOnReturn) {
    const LeaveCase& tc = GetParam();
    Frames(3);  // enter@0, stay@1, stay@2
    ASSERT_EQ(onBox->log.back(), At("stay", 2));
    onBox->log.clear();
    onMover->log.clear();

    tc.leave(*this);
    app.Step();  // step 3
    EXPECT_EQ(onBox->log, tc.boxHears);
    if (Recorder* r = moverRecorder.Get()) {
        EXPECT_EQ(r->log, tc.moverHearsToo ? tc.boxHears : std::vector<std::string>{});
    }
    Frames(3);
    EXPECT_EQ(onBox->log, tc.boxHears) << "nothing more while apart";
    if (!tc.comeBack) return;

    onBox->log.clear();
    tc.comeBack(*this);
    app.Step();  // step 7
    EXPECT_EQ(onBox->log, std::vector<std::string>{At("enter", 7)});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingWhileInside,
    ::testing::Values(
        LeaveCase{"DisableTrigger",
                  [](Inside& s) { s.box->GetComponent<BoxCollider>()->SetEnabled(false); },
                  [](Inside& s) { s.box->GetComponent<BoxCollider>()->SetEnabled(true); },
                  {"exit@2"},
                  true},
        LeaveCase{"DisableOther",
                  [](Inside& s) { s.mover->GetComponent<SphereCollider>()->SetEnabled(false); },
                  [](Inside& s) { s.mover->GetComponent<SphereCollider>()->SetEnabled(true); },
                  {"exit@2"},
                  true},
        LeaveCase{"DeactivateOther",
                  [](Inside& s) { s.mover->SetActive(false); },
                  [](Inside& s) { s.mover->SetActive(true); },
                  {"exit@2"},
                  false},
        // Destruction comes at the end of the frame: the step still sees the other side.
        LeaveCase{"DestroyOther",
                  [](Inside& s) { Destroy(s.mover); },
                  nullptr,
                  {"stay@3", "exit@3"},
                  false},
        // Without its body the sphere is static, and a static pair reports nothing.
        LeaveCase{"DisableBody",
                  [](Inside& s) { s.mover->GetComponent<Rigidbody>()->SetEnabled(false); },
                  [](Inside& s) { s.mover->GetComponent<Rigidbody>()->SetEnabled(true); },
                  {"exit@3"},
                  true},
        LeaveCase{"ShrinkApart",
                  [](Inside& s) {
                      s.mover->transform().SetPosition({1.6f, 0, 0});
                      s.mover->GetComponent<SphereCollider>()->SetRadius(0.1f);
                  },
                  [](Inside& s) { s.mover->GetComponent<SphereCollider>()->SetRadius(0.7f); },
                  {"exit@3"},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroys an object from inside OnTriggerEnter and flags it. Destruction waits for the frame's
// end, so the victim still hears the enter being delivered, and nothing after it.
struct Destroyer : Component {
    Ref<GameObject> victim;
    bool* flag = nullptr;
    void OnTriggerEnter(Collider&) override {
        if (!victim) return;
        *flag = true;
        Destroy(victim.Get());
        victim.Reset();
    }
};
struct Tombstone : Recorder {
    bool* dead = nullptr;
    std::vector<std::string>* afterDeath = nullptr;  // outlives the object
    void Late(const char* what) {
        if (*dead) afterDeath->push_back(what);
    }
    void OnTriggerEnter(Collider&) override { Late("enter"); }
    void OnTriggerStay(Collider&) override { Late("stay"); }
    void OnTriggerExit(Collider&) override { Late("exit"); }
};

struct DestroyCase {
    const char* name;
    bool destroyOther;  // else the trigger destroys its own object
};
struct DestroyInEnter : Inside, ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyInEnter, TheDestroyedObjectHearsOnlyTheEventInFlightAndTheOtherHearsExit) {
    bool dead = false;
    GameObject* victim = GetParam().destroyOther ? mover : box;
    GameObject* survivor = GetParam().destroyOther ? box : mover;
    Ref<GameObject> victimRef(victim);
    auto* d = box->AddComponent<Destroyer>();
    d->victim = victim;
    d->flag = &dead;
    // On the destroyer's own object it sits behind the destroyer.
    std::vector<std::string> heard;
    auto* grave = victim->AddComponent<Tombstone>();
    grave->dead = &dead;
    grave->afterDeath = &heard;
    Recorder* rec = survivor->GetComponent<Recorder>();

    Frames(4);
    EXPECT_TRUE(dead);
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(rec->log, (std::vector<std::string>{At("enter", 0), At("exit", 0)}));
    EXPECT_EQ(heard, std::vector<std::string>{"enter"});
    EXPECT_EQ(world->colliderCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Who, DestroyInEnter,
                         ::testing::Values(DestroyCase{"Other", true}, DestroyCase{"Self", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first behaviour of the trigger's object ends the contact in its OnTriggerEnter; the
// behaviour behind it on the same object still hears that enter (a pick-up that two behaviours
// answer, the first switching the pick-up off), and only once.
struct Ender : Component {
    std::function<void(Inside&)> end;
    Inside* fixture = nullptr;
    void OnTriggerEnter(Collider&) override {
        if (end) std::exchange(end, nullptr)(*fixture);
    }
};
struct Ear : Component {
    std::vector<std::string>* heard = nullptr;  // outlives the object
    void OnTriggerEnter(Collider&) override { heard->push_back("enter"); }
    void OnTriggerExit(Collider&) override { heard->push_back("exit"); }
};
struct EndCase {
    const char* name;
    std::function<void(Inside&)> end;
    std::vector<std::string> behindHears;
};
struct EndInEnter : Inside, ::testing::WithParamInterface<EndCase> {};

TEST_P(EndInEnter, EveryBehaviourOfTheObjectHearsTheEnter) {
    auto* ender = box->AddComponent<Ender>();
    ender->end = GetParam().end;
    ender->fixture = this;
    std::vector<std::string> heard;
    box->AddComponent<Ear>()->heard = &heard;
    Frames(3);
    EXPECT_EQ(heard, GetParam().behindHears);
}

// Switching the other side off or destroying it ends the overlap in the same step; an object
// that switches itself off or goes hears no more.
INSTANTIATE_TEST_SUITE_P(
    Ways, EndInEnter,
    ::testing::Values(
        EndCase{"DeactivateOther", [](Inside& s) { s.mover->SetActive(false); }, {"enter", "exit"}},
        EndCase{"DestroyOther", [](Inside& s) { Destroy(s.mover); }, {"enter", "exit"}},
        EndCase{"DeactivateSelf", [](Inside& s) { s.box->SetActive(false); }, {"enter"}},
        EndCase{"DestroySelf", [](Inside& s) { Destroy(s.box); }, {"enter"}},
        EndCase{"DisableTheOneBehind",
                [](Inside& s) { s.box->GetComponent<Ear>()->SetEnabled(false); },
                {"enter"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Inside, TimeScaleZeroRunsNoStepAndSoNoCallback) {
    app.time().timeScale = 0;
    Frames(10);
    EXPECT_EQ(step, -1);
    EXPECT_TRUE(onBox->log.empty());
    app.time().timeScale = 1;
    app.Step();
    EXPECT_EQ(onBox->log, std::vector<std::string>{At("enter", 0)});
}

TEST_F(Inside, BodyOfAChildColliderHearsItsEvents) {
    // The sphere moves to a child of the body's object: the body's object still hears.
    mover->GetComponent<SphereCollider>()->SetEnabled(false);
    GameObject* child = scene->CreateObject("child", &mover->transform());
    child->AddComponent<SphereCollider>()->SetRadius(kRadius);
    auto* onChild = child->AddComponent<Recorder>();
    onChild->step = &step;
    app.Step();
    EXPECT_EQ(onChild->log, std::vector<std::string>{At("enter", 0)});
    EXPECT_EQ(onMover->log, std::vector<std::string>{At("enter", 0)});
}

TEST_F(Inside, UnloadingTheSceneTellsOnlyWhatStays) {
    // The mover survives the load; the trigger box goes with its scene.
    DontDestroyOnLoad(*mover);
    DontDestroyOnLoad(counter->gameObject());
    Frames(2);
    onBox->log.clear();
    onMover->log.clear();
    app.scenes().LoadSceneNow(1);
    EXPECT_EQ(onMover->log, std::vector<std::string>{At("exit", 1)});
    EXPECT_EQ(world->colliderCount(), 1u);
    Frames(2);
    EXPECT_EQ(onMover->log.size(), 1u);
}

TEST(PhysicsTeardown, ClosingTheApplicationSendsNoCallbacks) {
    std::vector<std::string> heard;
    struct Ear : Component {
        std::vector<std::string>* heard = nullptr;
        void OnTriggerEnter(Collider&) override { heard->push_back("enter"); }
        void OnTriggerExit(Collider&) override { heard->push_back("exit"); }
    };
    {
        Application app;
        app.scenes().Register({"A", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        Scene* scene = app.scenes().activeScene();
        GameObject* box = scene->CreateObject("box");
        box->AddComponent<BoxCollider>()->SetIsTrigger(true);
        box->AddComponent<Ear>()->heard = &heard;
        GameObject* ball = scene->CreateObject("ball");
        ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Ear>()->heard = &heard;
        for (int i = 0; i < 3; ++i) app.Step();  // the default 0.02 s step: two steps
        ASSERT_EQ(heard, (std::vector<std::string>{"enter", "enter"}));
    }
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace physics_test
