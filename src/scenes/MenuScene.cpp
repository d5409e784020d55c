/*
 * Assembles the menu scene around one selection controller. The loading screen and the controller
 * come first, because the Build record that passes through the part builders refers to both.
 * Canvases follow, and the calls that decorate a canvas run after the one that returns it.
 */
#include "scenes/MenuScene.h"

#include "menus/CharacterSelectionManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/packages/LoadingScreen.h"
#include "platform/ui/FocusNavigator.h"
#include "scenes/AdServices.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/SceneParts.h"

void BuildMenuScene(eng::Scene& scene) {
    eng::LoadingScreen* loading = BuildLoadingScreen(scene);
    auto* controller = scene.CreateObject("CharacterSelection");
    auto* selection = controller->AddComponent<CharacterSelectionManager>();
    selection->LOADING = &loading->gameObject();
    menuscene::Build b{scene, *selection, loading->gameObject()};
    menuscene::Environment(b);
    eng::GameObject& menuCanvas = menuscene::MainMenuCanvas(b);
    selection->menuCanvas = &menuCanvas;
    selection->levelSelectionCanvas = &menuscene::LevelSelectionCanvas(b);
    selection->dogSelectionCanvas = &menuscene::CrocodileCanvas(b);
    menuscene::Accessories(b, *selection->dogSelectionCanvas.Get());
    // Comes after the accessories so that the messages lie over those widgets too.
    menuscene::CrocodileMessages(b, *selection->dogSelectionCanvas.Get());
    menuscene::PromoViews(b, menuCanvas);
    // This and the promotions fill the main menu's canvas, so both need it built already.
    menuscene::RewardScreens(b, menuCanvas);
    // Keyboard and gamepad reach every screen of the menu.
    scene.CreateObject("FocusNavigation")->AddComponent<eng::FocusNavigator>();
    BuildAdServices(scene);  // started straight into the menu, without the splash
    AddScreenEvent(scene, ScreenName::MianMenu);
}
