/*
 * Adds to a progress bar on each physics step that a parked object spends in the trigger, and
 * reports the objective when it is full.
 */
#include "gameplay/TriggerParking.h"

#include "gameplay/ObjectiveHandler.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"

void TriggerParking::OnTriggerStay(eng::Collider& other) {
    eng::GameObject& parked = other.gameObject();
    eng::Image* bar = image.Get();
    if (!parked.CompareTag("park") || !bar) return;
    bar->SetFillAmount(bar->fillAmount() + kFillPerStep);
    // Progress is held in the bar's own fill amount; isPark keeps the objective from being
    // reported twice.
    if (bar->fillAmount() < 1 || isPark) return;
    bar->SetFillAmount(0);
    if (ObjectiveHandler* tracker = ObjectiveHandler::instance()) tracker->Progressed();
    isPark = true;
    eng::Destroy(&parked);
    eng::Destroy(this);
}
