#pragma once
// A headless application with one scene, input, the event system and a canvas of
// 1280 x 720 pixels (scale 1), plus builders of widgets placed by their bottom-left corner.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

using namespace eng;

/// A rectangle at (x, y) from the parent's bottom-left corner, in canvas units.
inline RectSpec At(float x, float y, float w, float h) {
    return {{0, 0}, {0, 0}, {0, 0}, {x, y}, {w, h}};
}

struct UiFixture : ::testing::Test {
    Application app;
    Scene* scene = nullptr;
    Input* input = nullptr;
    GameObject* canvas = nullptr;

    void SetUp() override {
        app.scenes().Register({"Test", [](Scene&) {}});
        app.scenes().LoadSceneNow(0);
        scene = app.scenes().activeScene();
        input = &app.AddModule<Input>();
        app.AddModule<EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }

    GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* go = scene->CreateObject(name);
        go->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return go;
    }
    GameObject* Widget(GameObject* parent, const std::string& name, const RectSpec& placement) {
        GameObject* go = scene->CreateObject(name, &parent->transform());
        go->AddComponent<RectTransform>(placement);
        return go;
    }
    /// A button with an image that catches the pointer; counts its clicks in `*clicks`.
    Button* MakeButton(GameObject* parent, const std::string& name, const RectSpec& placement,
                       int* clicks = nullptr) {
        GameObject* go = Widget(parent, name, placement);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    void Down(Vec2 p, int finger = 0) {
        input->InjectPointer(finger, p, true);
        app.Step();
    }
    void Move(Vec2 p, int finger = 0) {
        input->InjectPointerMove(finger, p);
        app.Step();
    }
    void Up(Vec2 p, int finger = 0) {
        input->InjectPointer(finger, p, false);
        app.Step();
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
};

}  // namespace uitest
