#pragma once
// A trigger volume that offers an action to animals of the locomotion package (drink at a
// pond, eat a carcass, lie down in a den). An animal whose solid collider enters is told it
// stands in the zone; its "Action" input (or UseActionZone) then plays the zone's action.
// Events: onEnter, onExit, onUse, each with the animal.
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace eng {

class AnimalController;
class Collider;

class ActionZone : public Component {
  public:
    int actionId = 1;
    /// Plays the action as soon as an animal enters.
    bool useOnEnter = false;
    /// Disables the zone after its first use.
    bool singleUse = false;

    Event<AnimalController&> onEnter;
    Event<AnimalController&> onExit;
    Event<AnimalController&> onUse;

    /// Plays the action on `animal`; false when the zone is disabled or the animal is busy.
    bool Use(AnimalController& animal);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

  private:
    static AnimalController* AnimalOf(Collider& other);
    struct Visitor {
        Ref<AnimalController> animal;
        int colliders = 0;  // an animal may touch with several colliders
    };
    std::vector<Visitor> inside_;
};

}  // namespace eng
