/*
 * Turns contact with a bite volume into damage on a damageable object, or into a push on a loose
 * rigidbody. The volume finds an AnimalController above it and registers there, and the controller
 * then opens and closes it by switching its whole GameObject on and off. Damage is scaled by that
 * owner's strength, and the owner's own colliders are ignored.
 */
#include "platform/packages/AttackTrigger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/packages/AnimalController.h"
#include "platform/packages/Damageable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

AnimalController* AttackTrigger::owner() const {
    return owner_.Get();
}

// The search starts at the parent, and an owner once found is kept.
void AttackTrigger::FindOwner() {
    if (owner_) return;
    GameObject* parent = gameObject().parentObject();
    owner_ = parent ? parent->GetComponentInParent<AnimalController>() : nullptr;
    if (AnimalController* a = owner_.Get()) a->RegisterAttackTrigger(*this);
}

void AttackTrigger::Start() {
    FindOwner();
    if (auto* c = GetComponent<Collider>()) c->SetIsTrigger(true);
    // An attack may have opened the volume before its first Start, and then it must stay active.
    if (!open_) gameObject().SetActive(false);  // closed until an attack opens it
}

void AttackTrigger::SetOpen(bool on) {
    open_ = on;
    if (gameObject().activeSelf() != on) gameObject().SetActive(on);
}

void AttackTrigger::OnEnable() {
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(true);
}

void AttackTrigger::OnDisable() {
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(false);
}

bool AttackTrigger::IsOwn(const Collider& other) const {
    const AnimalController* a = owner_.Get();
    return a && other.transform().IsChildOf(a->transform());
}

void AttackTrigger::OnTriggerEnter(Collider& other) {
    FindOwner();
    // Skipping other triggers keeps two bite volumes from hitting each other.
    if (other.isTrigger() || IsOwn(other)) return;
    onTriggerEntered.Invoke(other);
    StandardHit(other);
}

void AttackTrigger::StandardHit(Collider& other) {
    AnimalController* a = owner_.Get();
    IDamageable* victim = FindDamageable(other.gameObject());
    Vec3 from = a ? a->transform().position() : transform().position();
    if (!victim) {
        Rigidbody* rb = other.attachedRigidbody();
        // Forces do not move kinematic bodies, so only dynamic ones are pushed.
        if (!rb || rb->isKinematic() || pushForce == 0) return;
        Vec3 dir = (other.transform().position() - transform().position()).Normalized();
        rb->AddForce(dir * pushForce, ForceMode::Impulse);
        return;
    }
    if (victim == static_cast<IDamageable*>(a)) return;
    // With an owner strength of 10 and a multiplier of 2 the hit is 20; without an owner the
    // multiplier alone counts.
    float strength = a ? a->attackStrength : 1.0f;
    Vec3 dir = (other.bounds().center - from).Normalized();
    victim->ReceiveDamage({damageMultiplier * strength, dir, a ? &a->gameObject() : nullptr});
}

}  // namespace eng
