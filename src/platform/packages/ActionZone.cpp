/*
 * Keeps a list of the animals inside the zone, with a count of the colliders each has in it, so
 * that an animal enters and leaves once however many colliders it has. The trigger callbacks keep
 * the counts and tell the animal and the listeners; Use() starts the action.
 */
#include "platform/packages/ActionZone.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/packages/AnimalController.h"
#include "platform/physics/Collider.h"

namespace eng {

AnimalController* ActionZone::AnimalOf(Collider& other) {
    return other.gameObject().GetComponentInParent<AnimalController>();
}

void ActionZone::OnTriggerEnter(Collider& other) {
    AnimalController* a = other.isTrigger() ? nullptr : AnimalOf(other);
    if (!a) return;
    auto it = std::find_if(inside_.begin(), inside_.end(),
                           [&](const Visitor& v) { return v.animal.Id() == a->Id(); });
    if (it != inside_.end()) {
        ++it->colliders;
        return;
    }
    // Recorded before the callbacks, so that OnDisable(), should it run during one of them, still
    // finds this animal.
    inside_.push_back({Ref<AnimalController>(a), 1});
    a->EnterActionZone(*this);
    onEnter.Invoke(*a);
    if (useOnEnter) Use(*a);
}

void ActionZone::OnTriggerExit(Collider& other) {
    AnimalController* a = other.isTrigger() ? nullptr : AnimalOf(other);
    if (!a) return;
    auto it = std::find_if(inside_.begin(), inside_.end(),
                           [&](const Visitor& v) { return v.animal.Id() == a->Id(); });
    // With two colliders inside, the first exit leaves 1 and stops here; the second brings 0 and
    // reports the exit.
    if (it == inside_.end() || --it->colliders > 0) return;
    inside_.erase(it);
    a->ExitActionZone(*this);
    onExit.Invoke(*a);
}

void ActionZone::OnDisable() {
    // Moved out first, so handlers that change inside_ do not disturb this loop.
    std::vector<Visitor> left = std::move(inside_);
    inside_.clear();
    for (const Visitor& v : left)
        if (AnimalController* a = v.animal.Get()) {
            a->ExitActionZone(*this);
            onExit.Invoke(*a);
        }
}

bool ActionZone::Use(AnimalController& animal) {
    if (!isActiveAndEnabled() || animal.death() || animal.acting() || animal.attacking())
        return false;
    animal.SetAction(actionId);
    // SetAction() may not have started anything, so acting() decides whether this counts as a use.
    if (!animal.acting()) return false;
    onUse.Invoke(animal);
    if (singleUse) SetEnabled(false);
    return true;
}

}  // namespace eng
