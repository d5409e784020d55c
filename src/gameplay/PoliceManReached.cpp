/*
 * Stops an arriving police object by disabling its navigation agent, then sets the animation
 * state; a missing agent or animator skips only its own step.
 */
#include "gameplay/PoliceManReached.h"

#include "platform/anim/Animator.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

void PoliceManReached::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& police = other.gameObject();
    if (!police.CompareTag("Police")) return;
    if (auto* agent = police.GetComponent<eng::NavMeshAgent>()) agent->SetEnabled(false);
    auto* animator = police.GetComponentInChildren<eng::Animator>();
    if (animator) animator->SetInteger("val", 1);
}
