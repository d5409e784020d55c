#include "scenes/MenuScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/ui/Button.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuild.h"

void BuildMenuScene(eng::Scene& scene) {
    eng::Ref<eng::LoadingScreen> loading = BuildLoadingScreen(scene);
    auto* canvas = scene.CreateObject("MenuCanvas");
    ui::Canvas(*canvas);
    ui::Panel(canvas->transform(), "Background", {ui::kStretch, {0, 0}, {0, 0}},
              {0.08f, 0.3f, 0.2f, 1}, "");
    ui::Label(canvas->transform(), "TitleText", "CROC GAME", {ui::kTop, {0, -160}, {1200, 160}},
              100, {0.55f, 0.9f, 0.35f, 1});
    ui::Button(canvas->transform(), "PlayButton", "PLAY", {ui::kCenter, {0, -80}, {420, 130}},
               [loading] {
                   if (auto* l = loading.Get()) l->LoadLevel("GamePlay");
               });
}
