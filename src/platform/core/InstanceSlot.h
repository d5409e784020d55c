#pragma once
// A per-application "static instance" of a component class: set when the component is
// created, read as null once that object is destroyed, and wiped with the application.
#include "platform/core/Application.h"
#include "platform/core/Ref.h"

namespace eng {

template <class T>
class InstanceSlot {
  public:
    static T* Get() {
        Application* app = Application::TryCurrent();
        return app ? app->Global<Holder>().ref.Get() : nullptr;
    }
    static void Set(T* instance) { Application::Current().Global<Holder>().ref = Ref<T>(instance); }

  private:
    struct Holder {
        Ref<T> ref;
    };
};

}  // namespace eng
