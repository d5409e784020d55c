/*
 * Schedules destruction of the whole game object, not merely this component.
 */
#include "ads/DestroyAdsLoadPannel.h"

#include "platform/core/Template.h"

void DestroyAdsLoadPannel::OnEnable() {
    eng::Destroy(&gameObject(), 0.3f);
}
