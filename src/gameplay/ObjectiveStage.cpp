/*
 * Compares its stage with the tracker's Progress each frame and switches the objects only when the
 * answer changes.
 */
#include "gameplay/ObjectiveStage.h"

#include "gameplay/ObjectiveHandler.h"

void ObjectiveStage::OnEnable() {
    // Pretends the objects are visible so that Show(false) passes its no-change test and really
    // hides them, whatever state they were in.
    shown_ = true;
    Show(false);
}

void ObjectiveStage::Update() {
    ObjectiveHandler* tracker = ObjectiveHandler::instance();
    Show(tracker && tracker->Started && tracker->Progress == stage);
}

void ObjectiveStage::Show(bool on) {
    if (on == shown_) return;
    shown_ = on;
    for (const auto& ref : objects)
        if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}
