/*
 * Climbs from the object through its parents; a disabled or destroy-pending component is passed
 * over, so one further up can still answer.
 */
#include "platform/packages/Damageable.h"

#include "platform/core/GameObject.h"

namespace eng {

IDamageable* FindDamageable(GameObject& go) {
    for (GameObject* g = &go; g; g = g->parentObject())
        for (const auto& c : g->components())
            if (auto* d = dynamic_cast<IDamageable*>(c.get());
                d && c->enabled() && !c->IsDestroyPending())
                return d;
    return nullptr;
}

}  // namespace eng
