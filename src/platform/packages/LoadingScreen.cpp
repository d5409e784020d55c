/*
 * LoadLevel checks the name, shows the panel and starts the Load coroutine, which polls the
 * asynchronous operation once per frame and passes its progress to the widgets that are set.
 */
#include "platform/packages/LoadingScreen.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace eng {

LoadingScreen* LoadingScreen::FindInScene(Scene& scene) {
    for (GameObject* root : scene.RootObjects())
        if (auto* s = root->GetComponentInChildren<LoadingScreen>(true)) return s;
    return nullptr;
}

void LoadingScreen::LoadLevel(const std::string& sceneName) {
    if (loading_) return;  // a second request while loading would race the first
    if (Application::Current().scenes().BuildIndexOf(sceneName) < 0) {
        spdlog::error("LoadingScreen: scene '{}' is not in the build list", sceneName);
        return;
    }
    if (GameObject* p = panel.Get()) p->SetActive(true);
    loading_ = true;
    StartCoroutine(Load(sceneName));
}

// The name is taken by value because the coroutine outlives the LoadLevel call, whose reference
// may be gone by then.
Routine LoadingScreen::Load(std::string sceneName) {
    auto op = Application::Current().scenes().LoadSceneAsync(sceneName);
    while (!op->isDone()) {
        // Progress is scaled so that 0.9 already fills the bar: 0.45 shows as 50%, and anything
        // from 0.9 up is capped at 100%.
        float shown = std::min(1.0f, op->progress() / 0.9f);
        if (Slider* s = bar.Get()) s->SetValue(shown);
        if (Text* t = label.Get())
            t->SetText("Loading " + std::to_string(static_cast<int>(std::lround(shown * 100))) +
                       "%");
        co_await NextFrame{};
    }
}

}  // namespace eng
