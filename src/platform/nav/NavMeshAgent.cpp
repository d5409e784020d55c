/*
 * Passes a component's calls on to the NavigationSystem through state_, the record that AddAgent
 * sets and RemoveAgent clears. While state_ is null, queries answer false, zero or infinity and
 * commands do nothing, yet the speed, radius and height setters still store their values, which
 * the system reads when it next puts the agent in the crowd. Path and velocity queries read
 * Detour's live agent, so they also need the agent to be placed on a mesh.
 */
#include "platform/nav/NavMeshAgent.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <limits>

#include "platform/core/Transform.h"
#include "platform/nav/NavigationSystem.h"

namespace eng {
namespace {

// Null both for a disabled agent and for an enabled one that has no place in the crowd.
const dtCrowdAgent* CrowdAgentOf(const NavAgentState* s) {
    return s ? s->system->CrowdAgent(*s) : nullptr;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    // Find() rather than Current(), so that teardown never creates a system. An id that OnDisable
    // has already removed is ignored.
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->RemoveAgent(Id());
}

void NavMeshAgent::OnEnable() {
    NavigationSystem::Current().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->RemoveAgent(Id());
}

void NavMeshAgent::ParamsChanged() {
    if (state_) state_->system->AgentParamsChanged(*this);
}

void NavMeshAgent::SetSpeed(float v) {
    // A negative speed becomes 0.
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
    return state_ && state_->system->SetDestination(*state_, target);
}

// While stopped this is false even with a destination, as the crowd then holds a velocity request
// instead of a target.
bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* ag = CrowdAgentOf(state_);
    return ag && state_->hasTarget && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* ag = CrowdAgentOf(state_);
    if (!ag || !state_->hasTarget) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::remainingDistance() const {
    return state_ ? state_->system->RemainingDistance(*state_)
                  : std::numeric_limits<float>::infinity();
}

bool NavMeshAgent::hasArrived() const {
    return state_ && state_->arrived;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (state_) state_->system->SetStopped(*state_, stopped);
}

void NavMeshAgent::ResetPath() {
    if (state_) state_->system->ResetPath(*state_);
}

Vec3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* ag = CrowdAgentOf(state_);
    return ag ? Vec3{ag->vel[0], ag->vel[1], ag->vel[2]} : Vec3{};
}

bool NavMeshAgent::isOnNavMesh() const {
    const dtCrowdAgent* ag = CrowdAgentOf(state_);
    return ag && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

}  // namespace eng
