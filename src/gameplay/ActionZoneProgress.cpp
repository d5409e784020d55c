/*
 * Forwards a zone's event to the ObjectiveHandler, if one exists.
 */
#include "gameplay/ActionZoneProgress.h"

#include "gameplay/ObjectiveHandler.h"

void ActionZoneProgress::Progress() {
    if (ObjectiveHandler* tracker = ObjectiveHandler::instance()) tracker->Progressed();
}
