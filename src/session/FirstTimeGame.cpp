/*
 * Reads the first-game flag at each enabling and applies the one result to all three targets,
 * skipping whichever of them is absent.
 */
#include "session/FirstTimeGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "profile/PrefsManager.h"

void FirstTimeGame::OnEnable() {
    bool first = PrefsManager::GetFirstTimeGame() == 0;
    if (auto* image = GetComponent<eng::Image>()) image->SetEnabled(first);
    if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(first);
    if (eng::GameObject* extra = ChildObject.Get()) extra->SetActive(first);
}
