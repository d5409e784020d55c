/*
 * Sets the rig's pace to velocity over agent speed, capped at 1: velocity 1.5 at speed 3 gives
 * 0.5.
 */
#include "scenes/art/AgentGait.h"

#include <algorithm>

#include "platform/nav/NavMeshAgent.h"
#include "scenes/art/ProceduralRig.h"

void AgentGait::Update() {
    ProceduralRig* r = rig.Get();
    if (!r) return;
    const eng::NavMeshAgent* a = agent.Get();
    // The speed test also guards the division below.
    const bool moving = a && a->isActiveAndEnabled() && a->speed() > 0;
    r->speed = moving ? std::min(1.0f, a->velocity().Length() / a->speed()) : 0.0f;
}
