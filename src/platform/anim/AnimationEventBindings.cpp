/*
 * Keeps a list of handlers by event name and calls those that match an event. Dispatch copies the
 * matching handlers, prunes dead entries and only then calls out, so handlers are free to change
 * the list.
 */
#include "platform/anim/AnimationEventBindings.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace eng {
namespace {
bool Alive(const Ref<Component>& r) {
    Component* c = r.Get();
    return c && !c->IsDestroyPending();
}
}  // namespace

void AnimationEventBindings::Bind(std::string name, Component& receiver, Handler handler) {
    if (!handler) return;
    // The handler is shared so that Dispatch's snapshot keeps it alive even if its entry goes
    // away.
    entries_.push_back({std::move(name), Ref<Component>(receiver),
                        std::make_shared<const Handler>(std::move(handler))});
}

void AnimationEventBindings::Bind(std::string name, Component& receiver,
                                  std::function<void()> handler) {
    // Tested before wrapping: a lambda around an empty function would itself count as a valid
    // handler.
    if (!handler) return;
    Bind(std::move(name), receiver,
         Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

int AnimationEventBindings::Dispatch(const AnimationEvent& e) {
    // Snapshot first: a handler may bind, unbind or destroy receivers.
    std::vector<std::shared_ptr<const Handler>> calls;
    bool dead = false;
    for (const Entry& entry : entries_) {
        if (!Alive(entry.receiver)) {
            dead = true;
            continue;
        }
        if (entry.name == e.functionName) calls.push_back(entry.handler);
    }
    // Pruning waits until the loop over entries_ is done, since erasing would invalidate its
    // iterators.
    if (dead) Prune();
    for (const auto& handler : calls) (*handler)(e);
    return static_cast<int>(calls.size());
}

void AnimationEventBindings::Prune() {
    std::erase_if(entries_, [](const Entry& e) { return !Alive(e.receiver); });
}

}  // namespace eng
