/*
 * Builds the splash scene: shared services first, then a full-screen canvas with title and loading
 * text, and last the SplashManager that is given that text.
 */
#include "scenes/SplashScene.h"

#include "menus/SplashManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/SoundManager.h"
#include "scenes/AdServices.h"
#include "scenes/SoundBank.h"
#include "scenes/UiBuild.h"

void BuildSplashScene(eng::Scene& scene) {
    // Makes nothing if a sound manager is already alive, so building the splash again does not add
    // a second one.
    SoundBank::EnsureSoundManager(scene);
    BuildAdServices(scene);
    AddScreenEvent(scene, ScreenName::Splash);
    auto* canvas = scene.CreateObject("SplashCanvas");
    ui::Canvas(*canvas);
    ui::Panel(canvas->transform(), "Background", {ui::kStretch, {0, 0}, {0, 0}},
              {0.05f, 0.22f, 0.12f, 1}, "");
    ui::Label(canvas->transform(), "TitleText", "CROC GAME", {ui::kCenter, {0, 120}, {1200, 160}},
              110, {0.55f, 0.9f, 0.35f, 1});
    auto* text = ui::Label(canvas->transform(), "LoadingText", "Loading 0%",
                           {ui::kBottom, {0, 140}, {800, 70}}, 44);
    // Comes after the canvas because it needs the loading label; the label is assigned once the
    // component exists, so SplashManager cannot count on it while being constructed.
    auto* splash = scene.CreateObject("SplashManager")->AddComponent<SplashManager>();
    splash->m_Text = text;
}
