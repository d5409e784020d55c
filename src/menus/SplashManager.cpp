/*
 * Holds the splash for a moment, then loads the next scene in the background. Start runs Splash,
 * which ends in LoadButton; that starts LoadScene, which updates the text once a frame until the
 * load is done.
 */
#include "menus/SplashManager.h"

#include <cmath>
#include <string>

#include "platform/core/Application.h"
#include "platform/ui/Text.h"
#include "profile/PrefsManager.h"

void SplashManager::Start() {
    StartCoroutine(Splash());
}

eng::Routine SplashManager::Splash() {
    // The wipe comes before the wait, so the old profile is gone before the next scene can read
    // it.
    if (deletePrefs) PrefsManager::DeleteAll();
    co_await eng::WaitForSeconds{3.0f};
    LoadButton();
}

void SplashManager::LoadButton() {
    StartCoroutine(LoadScene());
}

eng::Routine SplashManager::LoadScene() {
    co_await eng::NextFrame{};
    auto op = eng::Application::Current().scenes().LoadSceneAsync(1);
    if (!op) co_return;
    op->allowSceneActivation = false;
    while (!op->isDone()) {
        if (eng::Text* text = m_Text.Get())
            text->SetText("Loading " +
                          std::to_string(static_cast<int>(std::lround(op->progress() * 100.0f))) +
                          "%");
        // Activation is released only after the text has been updated, so at least 90% has been
        // written by then.
        if (op->progress() >= 0.9f) op->allowSceneActivation = true;
        co_await eng::NextFrame{};
    }
}
