#pragma once
// A headless application with one empty scene and the physics module, stepping exactly one
// physics step per frame so that steps can be counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using namespace eng;

struct PhysicsFixture : ::testing::Test {
    int step = -1;  // fixed steps so far; outlives the application (callbacks at teardown)
    Application app;
    Scene* scene = nullptr;
    PhysicsWorld* world = nullptr;

    void SetUp() override {
        app.scenes().Register({"A", [](Scene&) {}});
        app.scenes().Register({"B", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
        world = &app.AddModule<PhysicsWorld>();
        app.time().fixedDeltaTime = static_cast<float>(app.config().virtualFrameSeconds);
    }

    GameObject* Make(const std::string& name, Vec3 pos) {
        GameObject* go = scene->CreateObject(name);
        go->transform().SetPosition(pos);
        return go;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step();
    }
};

/// Logs every physics callback as "enter@3" (kind and the step it came in).
struct Recorder : Component {
    std::vector<std::string> log;
    const int* step = nullptr;
    void Note(const char* what) { log.push_back(std::string(what) + "@" + std::to_string(*step)); }
    void OnTriggerEnter(Collider&) override { Note("enter"); }
    void OnTriggerStay(Collider&) override { Note("stay"); }
    void OnTriggerExit(Collider&) override { Note("exit"); }
    void OnCollisionEnter(const Collision& c) override {
        Note("hit");
        hits.push_back(c);
    }
    std::vector<Collision> hits;
};

/// Counts fixed steps; runs before the physics step of the same step.
struct StepCounter : Component {
    int* step = nullptr;
    void FixedUpdate() override { ++*step; }
};

}  // namespace physics_test
