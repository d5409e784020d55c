/*
 * Builds a loading screen, whose panel holds a bar, a percentage label and a ring that fills, and
 * a pointer hider that is tied to gamepad use. Each builder hangs its objects under one parent, so
 * they are shown and hidden with it. The parts that must change later are handed to the component
 * that drives them while the tree is being built.
 */
#include "scenes/SceneParts.h"

#include "gameplay/EnableWithGamepad.h"
#include "gameplay/HideMouse.h"
#include "menus/FilledLoading.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

eng::LoadingScreen* BuildLoadingScreen(eng::Scene& scene) {
    auto* root = scene.CreateObject("LoadingScreen");
    ui::Canvas(*root, 100);
    auto* screen = root->AddComponent<eng::LoadingScreen>();
    auto* panel = ui::Panel(root->transform(), "LoadingPanel", {ui::kStretch, {0, 0}, {0, 0}},
                            {0.03f, 0.1f, 0.06f, 1});
    screen->panel = panel;
    screen->bar = ui::Bar(panel->transform(), "LoadingBar", {ui::kBottom, {0, 160}, {1100, 40}},
                          {0.5f, 0.85f, 0.3f, 1});
    screen->label = ui::Label(panel->transform(), "LoadingLabel", "Loading 0%",
                              {ui::kBottom, {0, 230}, {600, 60}}, 40);
    // A ring that fills while the panel shows.
    auto* ring = ui::Panel(panel->transform(), "LoadingRing", {ui::kCenter, {0, 40}, {220, 220}},
                           {0, 0, 0, 0});
    eng::Image* fill = ui::Picture(ring->transform(), "LoadingRingFill", "ring",
                                   {ui::kStretch, {0, 0}, {0, 0}}, {0.5f, 0.85f, 0.3f, 1});
    fill->SetType(eng::Image::Type::Filled);
    fill->SetFillMethod(eng::Image::FillMethod::Radial360);
    fill->SetFillAmount(0);
    ring->AddComponent<FilledLoading>();
    // Only the panel is switched off: the root and its LoadingScreen component stay active, so the
    // component can still show the panel when a load begins.
    panel->SetActive(false);
    return screen;
}

void AddPadPointer(eng::Transform& parent) {
    eng::GameObject* go = parent.gameObject().scene().CreateObject("HideMouse", &parent);
    auto* hide = go->AddComponent<HideMouse>();
    // Starts disabled, since EnableWithGamepad decides when its target runs; left enabled, it
    // would act with no gamepad in play.
    hide->SetEnabled(false);
    go->AddComponent<EnableWithGamepad>()->target = hide;
}
