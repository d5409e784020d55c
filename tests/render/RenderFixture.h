/*
 * Builds one scene and one camera for each test, which adds objects, steps the application and
 * then reads through View() what the main view of that frame holds. A derived fixture that
 * overrides SetUp must call this one first, because scene and camera are null until it has run.
 */
#pragma once
// A fresh headless application with a loaded scene, a camera at the origin looking down +Z,
// and helpers to place boxes.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

struct RenderFixture : ::testing::Test {
    eng::Application app;
    eng::Scene* scene = nullptr;
    eng::Camera* camera = nullptr;
    eng::MeshPtr box = eng::MeshFactory::Box();
    eng::MaterialPtr opaque = std::make_shared<eng::Material>("Standard");

    void SetUp() override {
        app.scenes().Register({"Test", [](eng::Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
        eng::GameObject* cam = scene->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<eng::Camera>();
        camera->farClipPlane = 100;
    }
    // Boxes share one mesh and, when no material is passed, one material, so tests can place many
    // that differ just in position.
    eng::MeshRenderer* Box(eng::Vec3 at, eng::MaterialPtr material = nullptr,
                           const char* name = "box") {
        eng::GameObject* go = scene->CreateObject(name);
        go->transform().SetPosition(at);
        return go->AddComponent<eng::MeshRenderer>(box, material ? material : opaque);
    }
    const eng::CameraView& View() {
        // A missing main view fails the test but does not stop it; the static empty view keeps the
        // returned reference valid for the caller.
        const eng::CameraView* v = eng::RenderWorld::Of(app).frame().mainView();
        EXPECT_NE(v, nullptr);
        static eng::CameraView empty;
        return v ? *v : empty;
    }
};
