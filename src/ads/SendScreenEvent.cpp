/*
 * Passes its screen to the event list on activation, unless the list pointer is null.
 */
#include "ads/SendScreenEvent.h"

void SendScreenEvent::OnEnable() {
    if (screenEvents) screenEvents->SendEvent(screenName);
}
