/*
 * Passes the camera along a chain of waypoints, each holding only its own successor, through the
 * camera's navigation agent.
 */
#include "gameplay/CamWayPointController.h"

#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

void CamWayPointController::Start() {
    cinematicCam = eng::GameObject::FindWithTag("CinematicCam");
}

void CamWayPointController::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("CinematicCam")) return;
    eng::GameObject* cam = cinematicCam.Get();
    if (!cam) return;
    if (isLastDestination) {
        cam->SetActive(false);
        return;
    }
    // With no next point or no agent, the camera's destination is left unchanged.
    eng::GameObject* next = nextDestinationPoint.Get();
    if (auto* agent = cam->GetComponent<eng::NavMeshAgent>(); agent && next)
        agent->SetDestination(next->transform().position());
}
