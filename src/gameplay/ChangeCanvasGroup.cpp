/*
 * Makes the canvas group respond to input and, on one tutorial level, shows the pointing hand. The
 * button handler then passes the chosen victim to the player's predator component, starts the
 * attack and clears the markers.
 */
#include "gameplay/ChangeCanvasGroup.h"

#include "gameplay/GameModes.h"
#include "gameplay/LevelManger.h"
#include "gameplay/StartElesticAttack.h"
#include "platform/core/GameObject.h"
#include "platform/packages/MarkerRegistry.h"
#include "platform/packages/MinimapMarker.h"
#include "platform/ui/CanvasGroup.h"
#include "profile/PrefsManager.h"
#include "session/TutorialLevels.h"

namespace {
StartElesticAttack* PlayerPredator() {
    LevelManger* lm = LevelManger::instance();
    eng::GameObject* player = lm ? lm->selectPlayer.Get() : nullptr;
    // Covers a level manager that is absent or has no selected player.
    if (!player) player = eng::GameObject::FindWithTag("Player");
    return player ? player->GetComponent<StartElesticAttack>() : nullptr;
}
}  // namespace

void ChangeCanvasGroup::Start() {
    if (auto* group = GetComponent<eng::CanvasGroup>()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    bool tutorialLevel =
        !gamemode::IsFree() && PrefsManager::GetCurrentLevel() == tutorial::kViewpointLevel;
    if (eng::GameObject* h = hand.Get(); h && tutorialLevel && PrefsManager::GetTutorial() == 0)
        h->SetActive(true);
}

void ChangeCanvasGroup::ButtonSetTarget() {
    eng::GameObject* victim = AiPlayer.Get();
    if (StartElesticAttack* predator = PlayerPredator()) {
        // Set before the attack starts, so that it begins with this victim; a missing victim
        // clears the previous target.
        predator->Target = victim ? &victim->transform() : nullptr;
        predator->StartAttack();
    }
    if (victim)
        if (auto* marker = victim->GetComponentInChildren<eng::MinimapMarker>(true))
            marker->DisableMarker();
    // Runs even when no victim or predator was found.
    eng::MarkerRegistry::Get().HideAll();
}
