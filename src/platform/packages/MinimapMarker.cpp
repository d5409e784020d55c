/*
 * Lists the marker in the application's MarkerRegistry while it is enabled; removed_ is set once
 * and never cleared, so a removed marker cannot register again.
 */
#include "platform/packages/MinimapMarker.h"

#include "platform/core/Template.h"
#include "platform/packages/MarkerRegistry.h"

namespace eng {

void MinimapMarker::OnEnable() {
    if (!removed_) MarkerRegistry::Of(App()).Add(*this);
}

void MinimapMarker::OnDisable() {
    MarkerRegistry::Of(App()).Remove(*this);
}

void MinimapMarker::RemoveMarker() {
    if (removed_) return;
    removed_ = true;
    MarkerRegistry::Of(App()).Remove(*this);
    Destroy(this);
}

}  // namespace eng
