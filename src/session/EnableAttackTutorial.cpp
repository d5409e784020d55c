/*
 * Measures the distance from the player to this object on each update and passes the result to the
 * interface as a plain on or off.
 */
#include "session/EnableAttackTutorial.h"

#include "gameplay/GameModes.h"
#include "gameplay/LevelManger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "profile/PrefsManager.h"
#include "session/TutorialLevels.h"
#include "session/UIManagerObject.h"

void EnableAttackTutorial::Update() {
    if (!gamemode::IsMission() || PrefsManager::GetCurrentLevel() != tutorial::kViewpointLevel) {
        SetEnabled(false);
        return;
    }
    LevelManger* lm = LevelManger::instance();
    UIManagerObject* ui = UIManagerObject::instance();
    eng::GameObject* player = lm ? lm->selectPlayer.Get() : nullptr;
    // While the player or the interface is absent, the hint keeps its last state.
    if (!player || !ui) return;
    float d = eng::Distance(player->transform().position(), transform().position());
    ui->ShowAttackTutorial(d < kHintDistance);
}
