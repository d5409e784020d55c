#pragma once
// Who answers an animation event. A component binds a handler to an event name; when
// playback crosses an event of that name, every live receiver bound to it is called, in the
// order they were bound. A receiver that is destroyed (or pending destruction) is skipped
// and forgotten, so a handler may capture its own component.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Ref.h"

namespace eng {

class Component;

class AnimationEventBindings {
  public:
    using Handler = std::function<void(const AnimationEvent&)>;

    void Bind(std::string name, Component& receiver, Handler handler);
    void Bind(std::string name, Component& receiver, std::function<void()> handler);

    /// Calls the handlers bound to `e.functionName`; returns how many were called. Handlers
    /// bound during the call take part from the next event on.
    int Dispatch(const AnimationEvent& e);

  private:
    struct Entry {
        std::string name;
        Ref<Component> receiver;
        std::shared_ptr<const Handler> handler;
    };
    void Prune();

    std::vector<Entry> entries_;
};

}  // namespace eng
