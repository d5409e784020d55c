/*
 * Pins down the order of component callbacks and the moment at which destroyed objects go. Probe
 * writes its id and the callback's name to the log behind g_log, and the tests compare the whole
 * log with the expected one, so an extra or missing call fails too. Destroy only marks an object;
 * the removal happens in the next Step, or at the end of the current one when called from an
 * Update.
 */
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"

using namespace eng;

namespace {
// Points into the running fixture, so a Probe may only be used in tests built on Fixture, after
// its SetUp.
std::vector<std::string>* g_log;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { g_log->push_back(id + ".Awake"); }
    void OnEnable() override { g_log->push_back(id + ".OnEnable"); }
    void Start() override { g_log->push_back(id + ".Start"); }
    void Update() override {
        if (logUpdate) g_log->push_back(id + ".Update");
    }
    void OnDisable() override { g_log->push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log->push_back(id + ".OnDestroy"); }
    bool logUpdate = true;
};

struct Fixture : ::testing::Test {
    // Declared before app, so it is destroyed after it: callbacks that run while the application
    // is torn down still have a log to write to.
    std::vector<std::string> log;
    Application app;
    Scene* scene = nullptr;
    void SetUp() override {
        g_log = &log;
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
    }
};
}  // namespace

TEST_F(Fixture, LifecycleOrderOnCreateUpdateAndDestroy) {
    GameObject* go = scene->CreateObject("a");
    Ref<Probe> p = go->AddComponent<Probe>("a");
    app.Step();
    app.Step();
    Destroy(go);
    app.Step();
    // Three steps give three updates: the step after Destroy still updates the object, then
    // disables and destroys it.
    std::vector<std::string> want{"a.Awake",  "a.OnEnable", "a.Start",     "a.Update",
                                  "a.Update", "a.Update",   "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(log, want);
    EXPECT_EQ(p.Get(), nullptr);  // the object is gone: the ref reads null
}

TEST_F(Fixture, ConstructionDefersAwakeUntilTreeIsWired) {
    Template t{"root", [](GameObject& root) {
                   root.AddComponent<Probe>("root");
                   GameObject* child = root.scene().CreateObject("child", &root.transform());
                   child->AddComponent<Probe>("child");
                   // Logged as the builder's last act, so it must come before every Awake:
                   // components wake only once the whole tree exists, the parent's before the
                   // child's.
                   g_log->push_back("built");
               }};
    Instantiate(t);
    // There is no Start here because no step has run since Instantiate.
    std::vector<std::string> want{"built", "root.Awake", "root.OnEnable", "child.Awake",
                                  "child.OnEnable"};
    EXPECT_EQ(log, want);
}

TEST_F(Fixture, InactiveObjectAwakesOnFirstActivation) {
    GameObject* go = scene->CreateObject("a");
    // Must come before AddComponent, so that the probe joins an object that is already inactive
    // and stays silent through the first step.
    go->SetActive(false);
    go->AddComponent<Probe>("a")->logUpdate = false;
    app.Step();
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    app.Step();
    go->SetActive(false);
    go->SetActive(true);
    // The second activation brings only OnEnable; Awake and Start run once in a component's life.
    std::vector<std::string> want{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"};
    EXPECT_EQ(log, want);
}

TEST_F(Fixture, RefToRecycledSlotStaysNull) {
    GameObject* a = scene->CreateObject("a");
    Ref<GameObject> ra(a);
    Destroy(a);
    app.Step();
    EXPECT_FALSE(ra);
    // New objects may take the freed slot, and the old ref must not start to read one of them.
    for (int i = 0; i < 10; ++i) scene->CreateObject("filler");
    EXPECT_EQ(ra.Get(), nullptr);
}

TEST_F(Fixture, DestroyInsideOwnUpdateIsSafe) {
    struct SelfDestroyer : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            // The object outlives this call, so the rest of the method may still use it, as the
            // second Destroy does.
            Destroy(&gameObject());
            Destroy(&gameObject());  // twice is harmless
        }
    };
    GameObject* go = scene->CreateObject("a");
    Ref<SelfDestroyer> s(go->AddComponent<SelfDestroyer>());
    app.Step();
    EXPECT_FALSE(s);
    // One more step shows that the update loop no longer reaches the removed component.
    app.Step();
}
