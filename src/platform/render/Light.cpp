/*
 * Registers a light with its application's RenderWorld when enabled, unregisters it when disabled.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderWorld.h"

namespace eng {

void Light::OnEnable() {
    RenderWorld::Of(App()).Add(*this);
}

void Light::OnDisable() {
    RenderWorld::Of(App()).Remove(*this);
}

}  // namespace eng
