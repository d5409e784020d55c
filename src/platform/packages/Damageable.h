#pragma once
// What can be hurt: an interface that components of hurtable characters implement, so that
// attacks need not know whether they hit an animal of the locomotion package, an NPC or
// something of the game's own. Found on the touched object or its nearest ancestor.
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"

namespace eng {

class Component;
class GameObject;

struct DamageInfo {
    float amount = 0;
    /// Unit direction the hit travels (from the attacker towards the victim); may be zero.
    Vec3 direction;
    Ref<GameObject> source;  ///< the attacker's object, when known
};

class IDamageable {
  public:
    virtual ~IDamageable() = default;
    virtual void ReceiveDamage(const DamageInfo& hit) = 0;
    virtual bool IsDead() const = 0;
};

/// The first enabled IDamageable component on `go` or its ancestors; null when none.
IDamageable* FindDamageable(GameObject& go);

}  // namespace eng
