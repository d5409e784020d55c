// GetComponent learns per concrete type what a cast gives; the learnt answers must be the
// cast's own, for secondary bases (a pointer that moves) and for types an object lacks.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

using namespace eng;

namespace {

struct Clickable {
    virtual ~Clickable() = default;
    int clicks = 0;
};
struct Draggable {
    virtual ~Draggable() = default;
    float dragged = 0;
};
struct Plain : Component {};
struct Handle : Component, Clickable, Draggable {};
struct SubHandle : Handle {};

TEST(ComponentLookup, LearntAnswersAreTheCastsOwn) {
    Application app;
    app.scenes().Register({"Test", [](Scene&) {}});
    app.scenes().LoadSceneNow(0);
    Scene* scene = app.scenes().activeScene();
    GameObject* a = scene->CreateObject("a");
    GameObject* b = scene->CreateObject("b");
    Plain* plain = a->AddComponent<Plain>();
    Handle* handle = a->AddComponent<Handle>();
    SubHandle* sub = b->AddComponent<SubHandle>();
    for (int pass = 0; pass < 3; ++pass) {  // the first pass learns, the others read
        EXPECT_EQ(a->GetComponent<Draggable>(), static_cast<Draggable*>(handle));
        EXPECT_NE(static_cast<void*>(a->GetComponent<Draggable>()), static_cast<void*>(handle))
            << "a secondary base sits elsewhere in the object";
        EXPECT_EQ(b->GetComponent<Draggable>(), static_cast<Draggable*>(sub));
        EXPECT_EQ(b->GetComponent<Clickable>(), static_cast<Clickable*>(sub));
        EXPECT_EQ(a->GetComponent<Plain>(), plain);
        EXPECT_EQ(b->GetComponent<Plain>(), nullptr);
        EXPECT_EQ(a->GetComponent<SubHandle>(), nullptr);
        EXPECT_EQ(b->GetComponent<Handle>(), sub);
        EXPECT_EQ(a->GetComponents<Clickable>().size(), 1u);
        EXPECT_EQ(a->GetComponents<Component>().size(), 3u) << "the transform too";
    }
}

}  // namespace
