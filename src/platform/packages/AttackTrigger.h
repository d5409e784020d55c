#pragma once
// A bite volume of the locomotion package: a trigger collider on a child of the animal (the
// jaw), opened by the animal only while an attack animation says so ("AttackTriggerOn" /
// "AttackTriggerOff" events naming this volume's index). Closed, its object is inactive.
// When a solid collider enters an open volume, onTriggerEntered fires and the standard hit
// follows: the victim's IDamageable gets damageMultiplier x the animal's attackStrength, or,
// without one, its rigid body is pushed by pushForce.
//
// Extension: derive and override OnTriggerEnter (call StandardHit for the package's hit) and
// Start (call the base first: it registers the volume and closes it).
#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace eng {

class AnimalController;
class Collider;

class AttackTrigger : public Component {
  public:
    /// Which attacks open it: events carry this index (an event index 0 opens all volumes).
    int index = 1;
    float damageMultiplier = 1.0f;
    /// Impulse (N*s) given to bodies without an IDamageable; 0 pushes nothing.
    float pushForce = 0.0f;

    /// A solid collider of something else entered the open volume.
    Event<Collider&> onTriggerEntered;

    AnimalController* owner() const;
    bool open() const { return open_; }
    /// Opens (activates) or closes (deactivates) the volume; the animal calls it.
    void SetOpen(bool on);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

  protected:
    /// True when `other` belongs to this volume's own animal.
    bool IsOwn(const Collider& other) const;
    void StandardHit(Collider& other);

  private:
    void FindOwner();
    Ref<AnimalController> owner_;
    bool open_ = false;
};

}  // namespace eng
