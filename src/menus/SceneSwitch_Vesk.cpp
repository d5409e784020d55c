/*
 * Offers two ways to leave a scene: Start goes to MenuScene through a loading screen, if the scene
 * holds one, and Switch loads by build position.
 */
#include "menus/SceneSwitch_Vesk.h"

#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/packages/LoadingScreen.h"

void SceneSwitch_Vesk::Start() {
    if (eng::LoadingScreen* screen = eng::LoadingScreen::FindInScene(gameObject().scene()))
        screen->LoadLevel("MenuScene");
}

void SceneSwitch_Vesk::Switch() {
    eng::Application::Current().scenes().LoadScene(1);
}
