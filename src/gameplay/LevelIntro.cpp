/*
 * Plays a level's opening camera shot, then starts its objectives. Enabling the component shows
 * the intro objects and schedules two delayed calls: one hides scene objects, the other ends the
 * shot. The ending reverses both changes and hands this component to the objective tracker.
 */
#include "gameplay/LevelIntro.h"

#include "gameplay/GameModes.h"
#include "gameplay/ObjectiveHandler.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "session/UIManagerObject.h"

void LevelIntro::SetAll(const std::vector<eng::Ref<eng::GameObject>>& objects, bool active) {
    for (const auto& ref : objects)
        if (eng::GameObject* go = ref.Get()) go->SetActive(active);
}

void LevelIntro::OnEnable() {
    if (DontRotate) {
        eng::GameObject* rig = CamDummie.Get();
        eng::Camera* cam = Cam.Get();
        if (rig && cam) cam->transform().SetRotation(rig->transform().rotation());
    }
    // Returns before either call is scheduled, so this path never leads to end() or the tracker
    // handover.
    if (gamemode::IsDestruction()) {
        SetAll(toDisableInDestructMode, false);
        return;
    }
    SetAll(ToEnable, true);
    // With delay 3 and disableThingDelay 1, ToDisable is hidden from second 1 to second 3; hide()
    // has to run before end(), or those objects stay hidden.
    Invoke(&LevelIntro::end, delay);
    Invoke(&LevelIntro::hide, disableThingDelay);
}

void LevelIntro::Start() {
    if (hintSprite.empty()) return;
    if (UIManagerObject* ui = UIManagerObject::instance()) ui->SetHintSprite(hintSprite);
}

void LevelIntro::hide() {
    SetAll(ToDisable, false);
}

void LevelIntro::end() {
    if (eng::GameObject* rig = CamDummie.Get()) rig->SetActive(false);
    if (eng::Camera* cam = Cam.Get()) cam->gameObject().SetActive(false);
    SetAll(ToEnable, false);
    SetAll(ToDisable, true);
    SetEnabled(false);
    // Without a tracker the intro still closes, but no objectives are set up.
    if (ObjectiveHandler* tracker = ObjectiveHandler::instance()) {
        tracker->InitObjeiveMech(*this);
        tracker->Progress = 0;
    }
}
