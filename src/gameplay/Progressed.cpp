/*
 * Handles a one-time checkpoint, reporting the first matching entry to the ObjectiveHandler and
 * ignoring later ones.
 */
#include "gameplay/Progressed.h"

#include "gameplay/ObjectiveHandler.h"
#include "platform/physics/Collider.h"

void Progressed::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(tagGame) || !firsttime) return;
    if (ObjectiveHandler* tracker = ObjectiveHandler::instance()) tracker->Progressed();
    firsttime = false;
    // The timer starts only if an effect is assigned; ShowVfx checks it again.
    if (ParticalVfx) Invoke(&Progressed::ShowVfx, 0.5f);
    if (eng::GameObject* cam = Camera.Get()) cam->SetActive(false);
}

void Progressed::ShowVfx() {
    if (eng::GameObject* vfx = ParticalVfx.Get()) vfx->SetActive(true);
}
