/*
 * Keeps one component reference per application and hands it out through a dynamic_cast, so a
 * component that does not implement AdvertCalls reads as null.
 */
#include "ads/AdsManagerSlot.h"

#include "platform/core/Application.h"

namespace {

struct Slot {
    eng::Ref<eng::Component> manager;
};

}  // namespace

AdvertCalls* AdsManagerSlot::Get() {
    eng::Application* app = eng::Application::TryCurrent();
    if (!app) return nullptr;
    return dynamic_cast<AdvertCalls*>(app->Global<Slot>().manager.Get());
}

void AdsManagerSlot::Set(eng::Component* manager) {
    eng::Application::Current().Global<Slot>().manager = manager;
}
