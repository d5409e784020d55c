#pragma once
// Finding and calling pointer handlers on objects (see PointerHandlers.h).
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace eng {

namespace ExecuteEvents {

/// True when `go` has an active, enabled component implementing I.
template <class I>
bool CanHandle(const GameObject& go) {
    for (const auto& c : go.components())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyPending())
            return true;
    return false;
}

/// `go` or its nearest ancestor that can handle I; null when none can.
template <class I>
GameObject* GetHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject())
        if (CanHandle<I>(*g)) return g;
    return nullptr;
}

/// Calls `f(handler)` on each active, enabled component of `go` implementing I, over a
/// snapshot (a handler may add, remove or destroy components). False when none was called.
template <class I, class F>
bool Execute(GameObject* go, F&& f) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (const Ref<Component>& r : targets) {
        Component* c = r.Get();
        if (!c || !c->isActiveAndEnabled() || c->IsDestroyPending()) continue;
        f(*dynamic_cast<I*>(c));
        any = true;
    }
    return any;
}

}  // namespace ExecuteEvents

}  // namespace eng
