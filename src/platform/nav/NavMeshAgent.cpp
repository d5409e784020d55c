#include "platform/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <limits>

#include "platform/core/Transform.h"
#include "platform/nav/NavigationSystem.h"

namespace eng {
namespace {

NavigationSystem::AgentState* StateOf(const NavMeshAgent& a) {
    NavigationSystem* nav = NavigationSystem::Find();
    return nav ? nav->FindAgent(a.Id()) : nullptr;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->RemoveAgent(Id());
}

void NavMeshAgent::OnEnable() {
    NavigationSystem::Current().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->RemoveAgent(Id());
}

void NavMeshAgent::ParamsChanged() {
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->AgentParamsChanged(*this);
}

void NavMeshAgent::SetSpeed(float v) {
    speed_ = std::max(0.0f, v);
    ParamsChanged();
}

void NavMeshAgent::SetRadius(float r) {
    radius_ = std::max(0.01f, r);
    ParamsChanged();
}

void NavMeshAgent::SetHeight(float h) {
    height_ = std::max(0.01f, h);
    ParamsChanged();
}

bool NavMeshAgent::SetDestination(Vec3 target) {
    NavigationSystem::AgentState* s = StateOf(*this);
    return s && NavigationSystem::Find()->SetDestination(*s, target);
}

bool NavMeshAgent::hasPath() const {
    NavigationSystem::AgentState* s = StateOf(*this);
    const dtCrowdAgent* ag = s ? NavigationSystem::Find()->CrowdAgent(*s) : nullptr;
    return ag && s->hasTarget && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    NavigationSystem::AgentState* s = StateOf(*this);
    const dtCrowdAgent* ag = s ? NavigationSystem::Find()->CrowdAgent(*s) : nullptr;
    if (!ag || !s->hasTarget) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::remainingDistance() const {
    NavigationSystem::AgentState* s = StateOf(*this);
    return s ? NavigationSystem::Find()->RemainingDistance(*s)
             : std::numeric_limits<float>::infinity();
}

bool NavMeshAgent::hasArrived() const {
    NavigationSystem::AgentState* s = StateOf(*this);
    return s && s->arrived;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (NavigationSystem::AgentState* s = StateOf(*this))
        NavigationSystem::Find()->SetStopped(*s, stopped);
}

void NavMeshAgent::ResetPath() {
    if (NavigationSystem::AgentState* s = StateOf(*this)) NavigationSystem::Find()->ResetPath(*s);
}

Vec3 NavMeshAgent::velocity() const {
    NavigationSystem::AgentState* s = StateOf(*this);
    const dtCrowdAgent* ag = s ? NavigationSystem::Find()->CrowdAgent(*s) : nullptr;
    return ag ? Vec3{ag->vel[0], ag->vel[1], ag->vel[2]} : Vec3{};
}

bool NavMeshAgent::isOnNavMesh() const {
    NavigationSystem::AgentState* s = StateOf(*this);
    const dtCrowdAgent* ag = s ? NavigationSystem::Find()->CrowdAgent(*s) : nullptr;
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

}  // namespace eng
