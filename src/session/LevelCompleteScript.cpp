#include "session/LevelCompleteScript.h"

#include "gameplay/LevelManger.h"
#include "platform/core/GameObject.h"
#include "platform/core/InstanceSlot.h"
#include "platform/render/Camera.h"
#include "profile/SoundManager.h"

LevelCompleteScript* LevelCompleteScript::instance() {
    return eng::InstanceSlot<LevelCompleteScript>::Get();
}

void LevelCompleteScript::Awake() {
    eng::InstanceSlot<LevelCompleteScript>::Set(this);
}

void LevelCompleteScript::OnEnable() {
    eng::GameObject* cam = camera.Get();
    if (auto* c = cam ? cam->GetComponent<eng::Camera>() : nullptr) c->SetEnabled(false);
    if (SoundManager* sm = SoundManager::Instance())
        sm->PlayOneShotSounds(sm->LevelComplete, kCompleteSoundVolume);
    LevelManger* lm = LevelManger::instance();
    if (eng::GameObject* player = lm ? lm->selectPlayer.Get() : nullptr) player->SetActive(false);
}
