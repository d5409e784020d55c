/*
 * Sends the enemy found at start towards the next destination when an object with its tag enters
 * the trigger.
 */
#include "gameplay/WaypointReached.h"

#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

void WaypointReached::Start() {
    enemy = eng::GameObject::FindWithTag("Enemy");
}

void WaypointReached::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    eng::GameObject* e = enemy.Get();
    eng::GameObject* next = nextDestination.Get();
    if (!e || !next) return;
    // The position is read once, at the contact; later moves of the destination are not followed.
    if (auto* agent = e->GetComponent<eng::NavMeshAgent>())
        agent->SetDestination(next->transform().position());
}
