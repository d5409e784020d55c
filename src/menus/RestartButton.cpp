/*
 * Lets a scene object restart play by having the application reload its current scene.
 */
#include "menus/RestartButton.h"

#include "platform/core/Application.h"

void RestartButton::RestartGame() {
    eng::Application::Current().scenes().ReloadCurrent();
}
