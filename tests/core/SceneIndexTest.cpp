// Finding objects by tag goes through each scene's tag lists; these must give what a scan of
// the scene's objects in creation order gives, through retagging, deactivation, destruction
// and moving to the persistent scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

using namespace eng;

namespace {

// Starts in the first of two empty scenes; the second is there for the test that loads another
// scene.
struct SceneIndex : ::testing::Test {
    Application app;
    Scene* scene = nullptr;
    void SetUp() override {
        app.scenes().Register({"First", [](Scene&) {}});
        app.scenes().Register({"Second", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
    }
    // Joins the names in the order given, so one string comparison checks both which objects were
    // found and their order.
    static std::string Names(const std::vector<GameObject*>& objects) {
        std::string out;
        for (GameObject* go : objects) out += go->name();
        return out;
    }
    // What the tag lists must agree with: every active object of the loaded scenes, scanned.
    static std::string Scanned(std::string_view tag) {
        // Built without the tag lists, from the objects themselves, so a mistake in the lists
        // cannot hide in the expected value. It leans on objects() keeping creation order, which
        // the end of the last test checks.
        std::string out;
        for (Scene* s : Application::Current().scenes().loadedScenes())
            for (const auto& go : s->objects())
                if (go->activeInHierarchy() && !go->IsDestroyPending() && go->CompareTag(tag))
                    out += go->name();
        return out;
    }
};

TEST_F(SceneIndex, TaggedObjectsComeInCreationOrderWhateverTheOrderOfTagging) {
    GameObject* a = scene->CreateObject("a");
    GameObject* b = scene->CreateObject("b");
    GameObject* c = scene->CreateObject("c");
    GameObject* d = scene->CreateObject("d");
    // Tagged in the order c, a, d, but expected in creation order as "acd".
    c->SetTag("Prey");
    a->SetTag("Prey");
    d->SetTag("Prey");
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Prey")), "acd");
    a->SetTag("Player");
    // Tagged last but created before c, so b must go to the front of the list, while a has left it
    // with its new tag.
    b->SetTag("Prey");
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Prey")), "bcd");
    EXPECT_EQ(GameObject::FindWithTag("Player"), a);
    // b is the first in the list, so a lookup that ignored activity would return it instead of c.
    b->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Prey"), c) << "an inactive object is not found";
    Destroy(c);
    app.Step();
    // b was not tagged again, so its entry must have kept its place while it was inactive and c
    // was removed.
    b->SetActive(true);
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Prey")), "bd");
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Untagged")), "") << "all tagged";
    // Untagged is the value an object has before any SetTag, and setting it must also take a out
    // of the Player results, as the loop below checks.
    a->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("Untagged"), a) << "found by a scan";
    for (const char* tag : {"Prey", "Player", "Untagged", "Nothing"})
        EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag(tag)), Scanned(tag)) << tag;
}

TEST_F(SceneIndex, ObjectsKeptAcrossALoadAreFoundAndTheOldScenesAreNot) {
    GameObject* kept = scene->CreateObject("kept");
    // The tag sits on the child while only its parent is kept, so the whole subtree has to move
    // and stay findable by tag.
    GameObject* child = scene->CreateObject("child", &kept->transform());
    child->SetTag("Music");
    // Not kept, so it must vanish from the results when the second scene loads.
    scene->CreateObject("left")->SetTag("Music");
    DontDestroyOnLoad(*kept);
    app.scenes().LoadSceneNow(1);
    Scene* second = app.scenes().activeScene();
    second->CreateObject("new")->SetTag("Music");
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Music")), Scanned("Music"));
    EXPECT_EQ(Scanned("Music").find("left"), std::string::npos);
    // Only the length is compared, 5 + 3 = 8 letters, so the order of the persistent and the
    // active scene is left open.
    EXPECT_EQ(Scanned("Music").size(), std::string("childnew").size());
    // Destroying the middle of many objects leaves the rest in order, with no gaps.
    std::vector<GameObject*> many;
    for (int i = 0; i < 10; ++i) many.push_back(second->CreateObject(std::to_string(i)));
    // Destroys 0, 3, 6 and 9, that is both ends of the run and two inside it. After "new", 1, 2,
    // 4, 5, 7 and 8 remain.
    for (int i = 0; i < 10; i += 3) Destroy(many[static_cast<size_t>(i)]);
    app.Step();
    std::string order;
    for (const auto& go : second->objects()) order += go->name();
    EXPECT_EQ(order, "new124578");
    // Tagging after the removals shows that the lists still order objects correctly once the scene
    // has closed its gaps.
    second->CreateObject("x")->SetTag("Music");
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Music")), Scanned("Music"));
}

}  // namespace
