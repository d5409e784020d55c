#include "scenes/GamePlayScene.h"

#include "menus/LoadingProgress.h"
#include "menus/LoadingScript.h"
#include "menus/RestartButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuild.h"

namespace {

// The overlay that covers the first seconds of a level while it settles.
void BuildLoadingOverlay(eng::Transform& canvas) {
    auto* overlay = ui::Panel(canvas, "LoadingOverlay", {ui::kStretch, {0, 0}, {0, 0}},
                              {0.02f, 0.08f, 0.05f, 1});
    auto* progress = overlay->AddComponent<LoadingProgress>();
    progress->multiplaxer = 50;
    progress->slider = ui::Bar(overlay->transform(), "LoadingBar",
                               {ui::kBottom, {0, 160}, {1100, 40}}, {0.5f, 0.85f, 0.3f, 1});
    progress->ShowLoadingAmount = ui::Label(overlay->transform(), "LoadingAmount", "0%",
                                            {ui::kBottom, {0, 230}, {400, 60}}, 40);
    auto* tip = ui::Label(canvas, "TipText", "Bite, eat and stay alive!",
                          {ui::kTop, {0, -120}, {1400, 80}}, 44);
    tip->gameObject().AddComponent<LoadingScript>()->time = 3.0f;
}

}  // namespace

void BuildGamePlayScene(eng::Scene& scene) {
    eng::Ref<eng::LoadingScreen> loading = BuildLoadingScreen(scene);
    auto* canvas = scene.CreateObject("HudCanvas");
    ui::Canvas(*canvas);
    ui::Button(canvas->transform(), "HomeButton", "HOME", {ui::kTopLeft, {150, -80}, {240, 100}},
               [loading] {
                   if (auto* l = loading.Get()) l->LoadLevel("MenuScene");
               });
    auto* restart = canvas->AddComponent<RestartButton>();
    eng::Ref<RestartButton> restartRef = restart;
    ui::Button(canvas->transform(), "ReplayButton", "REPLAY",
               {ui::kTopLeft, {420, -80}, {240, 100}}, [restartRef] {
                   if (auto* r = restartRef.Get()) r->RestartGame();
               });
    BuildLoadingOverlay(canvas->transform());
}
