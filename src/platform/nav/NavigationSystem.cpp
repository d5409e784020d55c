/*
 * Runs one Detour crowd over the current mesh and ties it to the agent components. agents_ owns a
 * record per enabled agent, byId_ finds it by object id and the component points back at it; a
 * crowdIndex of -1 means the agent is known but not placed. EarlyUpdate places waiting agents,
 * warps moved ones, steps the crowd and copies the results to the Transforms. Destinations live in
 * the records as positions, so they outlast a stop, a warp or a rebuilt crowd and are requested
 * again through RequestTarget.
 */
#include "platform/nav/NavigationSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"

namespace eng {
namespace {

constexpr int kInitialCapacity = 64;
/// Below this many metres left an agent counts as arrived even with stoppingDistance 0:
/// the crowd brakes towards the goal and would only creep the last centimetres.
constexpr float kArriveDistance = 0.1f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = a.radius();
    p.height = a.height();
    p.maxAcceleration = a.acceleration();
    p.maxSpeed = a.speed();
    // Both ranges grow with the agent: a radius of 0.5 looks 6 m around for neighbours and 15 m
    // ahead for shortcuts.
    p.collisionQueryRange = a.radius() * 12;
    p.pathOptimizationRange = a.radius() * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2;
    p.queryFilterType = 0;
    return p;
}

// The crowd works on the mesh surface, so the offset is taken off here and added back wherever the
// Transform is written.
Vec3 FeetOf(const NavMeshAgent& a) {
    return a.transform().position() - Vec3{0, a.baseOffset(), 0};
}

bool Pending(const dtCrowdAgent& ag) {
    return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavigationSystem::NavigationSystem() : crowd_(nullptr, &dtFreeCrowd) {}

NavigationSystem::~NavigationSystem() {
    // Components may outlive the system; clearing their pointers turns their later calls into
    // no-ops.
    for (auto& s : agents_)
        if (NavMeshAgent* a = s->agent.Get()) a->state_ = nullptr;
}

// Creates the module on first use, whereas Find() only looks for it and may return null.
NavigationSystem& NavigationSystem::Current() {
    Application& app = Application::Current();
    if (NavigationSystem* n = app.GetModule<NavigationSystem>()) return *n;
    return app.AddModule<NavigationSystem>();
}

NavigationSystem* NavigationSystem::Find() {
    Application* app = Application::TryCurrent();
    return app ? app->GetModule<NavigationSystem>() : nullptr;
}

// The old crowd goes before the old mesh, since it was set up on that mesh's Detour object. Agents
// stay registered either way: with a new mesh they are placed at once where possible, with null
// they wait.
void NavigationSystem::SetNavMesh(std::shared_ptr<NavMesh> mesh, const Scene* owner) {
    for (auto& s : agents_) s->crowdIndex = -1;
    crowd_.reset();
    capacity_ = 0;
    mesh_ = std::move(mesh);
    meshOwner_ = mesh_ ? owner : nullptr;
    if (mesh_) RebuildCrowd(std::max<int>(kInitialCapacity, static_cast<int>(agents_.size()) * 2));
}

// Needs mesh_ to be set. All indices are cleared first because they refer to the old crowd. Agents
// then rejoin from their Transforms and ask for their targets again, so current paths and
// velocities are lost.
void NavigationSystem::RebuildCrowd(int capacity) {
    for (auto& s : agents_) s->crowdIndex = -1;
    float maxRadius = 1.0f;
    for (auto& s : agents_)
        if (NavMeshAgent* a = s->agent.Get()) maxRadius = std::max(maxRadius, a->radius());
    crowd_.reset(dtAllocCrowd());
    capacity_ = capacity;
    if (!crowd_ || !crowd_->init(capacity, maxRadius, mesh_->detour())) {
        spdlog::error("navigation: a crowd of {} agents could not be set up", capacity);
        crowd_.reset();
        return;
    }
    for (auto& s : agents_) {
        NavMeshAgent* a = s->agent.Get();
        if (a && Place(*s, FeetOf(*a))) RequestTarget(*s);
    }
}

// The agent must not hold a place already, or its old slot would stay occupied; Warp calls Unplace
// first. It fails when no mesh lies within the snap extents.
bool NavigationSystem::Place(AgentState& s, Vec3 position) {
    NavMeshAgent* a = s.agent.Get();
    if (!a || !mesh_ || !crowd_) return false;
    Vec3 onMesh;
    if (!mesh_->Nearest(position, mesh_->SnapExtents(), &onMesh)) return false;
    dtCrowdAgentParams p = ParamsOf(*a);
    int index = crowd_->addAgent(&onMesh.x, &p);
    if (index < 0) {
        // Full: a crowd twice the size takes everyone, this agent included.
        RebuildCrowd(capacity_ * 2);
        return s.crowdIndex >= 0;
    }
    s.crowdIndex = index;
    return true;
}

void NavigationSystem::Unplace(AgentState& s) {
    if (crowd_ && s.crowdIndex >= 0) crowd_->removeAgent(s.crowdIndex);
    s.crowdIndex = -1;
}

// Looks the polygon up afresh, as a reference from an earlier mesh would mean nothing in the
// current one. A stopped agent asks later, when SetStopped(false) comes back here.
void NavigationSystem::RequestTarget(AgentState& s) {
    if (!s.hasTarget || s.stopped || s.crowdIndex < 0) return;
    Vec3 onMesh;
    uint32_t ref = mesh_->Nearest(s.target, mesh_->SnapExtents() * 2, &onMesh);
    if (ref) crowd_->requestMoveTarget(s.crowdIndex, ref, &onMesh.x);
}

void NavigationSystem::AddAgent(NavMeshAgent& a) {
    // Index in the high half, generation in the low: index 3, generation 1 gives 0x300000001. A
    // reused index thus gets another key.
    uint64_t key = (static_cast<uint64_t>(a.Id().index) << 32) | a.Id().generation;
    if (byId_.count(key)) return;
    auto s = std::make_unique<AgentState>();
    s->system = this;
    s->agent = a;
    a.state_ = s.get();
    // Starts equal to the Transform, so the first frame doesn't take it for a move.
    s->written = a.transform().position();
    byId_[key] = s.get();
    agents_.push_back(std::move(s));
    // Comes after the push_back because a full crowd is rebuilt from agents_. If it fails,
    // EarlyUpdate tries again each frame.
    Place(*agents_.back(), FeetOf(a));
}

void NavigationSystem::RemoveAgent(ObjectId id) {
    uint64_t key = (static_cast<uint64_t>(id.index) << 32) | id.generation;
    auto it = byId_.find(key);
    if (it == byId_.end()) return;
    AgentState* s = it->second;
    if (NavMeshAgent* a = s->agent.Get(); a && a->state_ == s) a->state_ = nullptr;
    // The crowd slot is given up while the record still exists; erasing from agents_ destroys it,
    // and s dangles from there on.
    Unplace(*s);
    byId_.erase(it);
    agents_.erase(
        std::find_if(agents_.begin(), agents_.end(), [&](const auto& p) { return p.get() == s; }));
}

void NavigationSystem::AgentParamsChanged(NavMeshAgent& a) {
    AgentState* s = FindAgent(a.Id());
    // Nothing is lost for an unplaced agent, since Place reads its values anew.
    if (!s || s->crowdIndex < 0) return;
    dtCrowdAgentParams p = ParamsOf(a);
    crowd_->updateAgentParameters(s->crowdIndex, &p);
}

NavigationSystem::AgentState* NavigationSystem::FindAgent(ObjectId id) {
    auto it = byId_.find((static_cast<uint64_t>(id.index) << 32) | id.generation);
    return it == byId_.end() ? nullptr : it->second;
}

// The pointer leads into the crowd and must not be kept across a rebuild or a removal.
const dtCrowdAgent* NavigationSystem::CrowdAgent(const AgentState& s) const {
    if (!crowd_ || s.crowdIndex < 0) return nullptr;
    return crowd_->getAgent(s.crowdIndex);
}

bool NavigationSystem::SetDestination(AgentState& s, Vec3 target) {
    if (!mesh_ || s.crowdIndex < 0) {
        spdlog::debug("navigation: SetDestination on an agent that is not on a mesh");
        return false;
    }
    Vec3 onMesh;
    uint32_t ref = mesh_->Nearest(target, mesh_->SnapExtents() * 2, &onMesh);
    // A failed call leaves the earlier destination in force.
    if (!ref) return false;
    s.target = onMesh;
    s.hasTarget = true;
    s.arrived = false;
    if (!s.stopped) crowd_->requestMoveTarget(s.crowdIndex, ref, &onMesh.x);
    return true;
}

void NavigationSystem::ResetPath(AgentState& s) {
    s.hasTarget = false;
    s.arrived = false;
    if (crowd_ && s.crowdIndex >= 0) crowd_->resetMoveTarget(s.crowdIndex);
}

void NavigationSystem::SetStopped(AgentState& s, bool stopped) {
    if (s.stopped == stopped) return;
    s.stopped = stopped;
    if (!crowd_ || s.crowdIndex < 0) return;
    if (stopped) {
        const float zero[3] = {0, 0, 0};
        // This request replaces the path target inside the crowd, which is why resuming has to
        // plan again.
        crowd_->requestMoveVelocity(s.crowdIndex, zero);  // brakes, keeps the destination
    } else {
        RequestTarget(s);
    }
}

// Takes the agent out and adds it again at the new place. If no mesh is near, it stays out of the
// crowd with its destination remembered, and EarlyUpdate keeps trying to place it.
bool NavigationSystem::Warp(AgentState& s, Vec3 position) {
    NavMeshAgent* a = s.agent.Get();
    if (!a || !mesh_) return false;
    Unplace(s);
    if (!Place(s, position)) return false;
    const dtCrowdAgent* ag = CrowdAgent(s);
    Transform& t = a->transform();
    t.SetPosition(Vec3{ag->npos[0], ag->npos[1], ag->npos[2]} + Vec3{0, a->baseOffset(), 0});
    // Records the snapped position, or the next frame would see a move and warp again.
    s.written = t.position();
    RequestTarget(s);
    return true;
}

float NavigationSystem::RemainingDistance(const AgentState& s) const {
    NavMeshAgent* a = s.agent.Get();
    const dtCrowdAgent* ag = CrowdAgent(s);
    if (!a || !ag) return kInfinity;
    Vec3 pos{ag->npos[0], ag->npos[1], ag->npos[2]};
    // After arrival hasTarget is false but target is kept, so the small gap left is still
    // reported.
    if (!s.hasTarget) return s.arrived ? Distance(pos, s.target) : kInfinity;
    // A stopped agent has no path in the crowd, so the straight line stands in.
    if (s.stopped) return Distance(pos, s.target);
    if (Pending(*ag) || ag->targetState != DT_CROWDAGENT_TARGET_VALID) return kInfinity;
    float left = 0;
    Vec3 prev = pos;
    // With corners 3 m and then 4 m on, and the target 10 m beyond the last one, this gives 7 and
    // the step below makes it 17. Real detours in that last stretch are not counted.
    for (int i = 0; i < ag->ncorners; ++i) {
        Vec3 c{ag->cornerVerts[i * 3], ag->cornerVerts[i * 3 + 1], ag->cornerVerts[i * 3 + 2]};
        left += Distance(prev, c);
        prev = c;
    }
    // Corners beyond the first few are not known yet: go straight for the rest.
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        left += Distance(prev, s.target);
    return left;
}

void NavigationSystem::EarlyUpdate() {
    Application* app = Application::TryCurrent();
    if (!crowd_ || !mesh_ || !app) return;
    float dt = app->time().deltaTime();
    // Paused time leaves crowd and Transforms untouched.
    if (dt <= 0) return;
    for (auto& s : agents_) {
        NavMeshAgent* a = s->agent.Get();
        if (!a) continue;
        if (s->crowdIndex < 0) {
            // Enabled off the mesh: it joins once its Transform is over the mesh.
            if (Place(*s, FeetOf(*a))) RequestTarget(*s);
            continue;
        }
        // The game moved the Transform: the agent jumps there.
        if (a->updatePosition && (a->transform().position() - s->written).SqrLength() > 1e-6f)
            Warp(*s, FeetOf(*a));
    }
    // Placing and warping come first, so this step already moves agents from their new positions.
    crowd_->update(dt, nullptr);
    for (auto& s : agents_) MoveAgent(*s, dt);
}

void NavigationSystem::MoveAgent(AgentState& s, float dt) {
    NavMeshAgent* a = s.agent.Get();
    const dtCrowdAgent* ag = CrowdAgent(s);
    if (!a || !ag || !ag->active) return;
    // With stoppingDistance 0 the agent arrives at 0.1 m, with 2 at 2 m. Clearing hasTarget makes
    // this happen once per destination.
    if (s.hasTarget && !s.stopped && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        RemainingDistance(s) <= std::max(a->stoppingDistance(), kArriveDistance)) {
        s.hasTarget = false;
        s.arrived = true;
        crowd_->resetMoveTarget(s.crowdIndex);
    }
    Transform& t = a->transform();
    if (a->updatePosition) {
        t.SetPosition(Vec3{ag->npos[0], ag->npos[1] + a->baseOffset(), ag->npos[2]});
        // Read back after the write, so that EarlyUpdate compares against what the Transform
        // really reports.
        s.written = t.position();
    }
    Vec3 flat{ag->vel[0], 0, ag->vel[2]};
    // Below 0.1 m/s the direction is too unsteady to face. Height is left out, so agents stay
    // upright on slopes; at 120 degrees per second a 0.02 s frame turns at most 2.4 degrees.
    if (a->updateRotation && flat.SqrLength() > 0.01f)
        t.SetRotation(RotateTowards(t.rotation(), Quat::LookRotation(flat.Normalized()),
                                    a->angularSpeed() * dt));
}

void NavigationSystem::OnSceneUnloading(Scene& scene) {
    // Ids are gathered first because RemoveAgent erases from agents_, which would break the loop
    // over it.
    std::vector<ObjectId> leaving;
    for (auto& s : agents_)
        if (NavMeshAgent* a = s->agent.Get(); a && &a->gameObject().scene() == &scene)
            leaving.push_back(a->Id());
    for (ObjectId id : leaving) RemoveAgent(id);
    // A mesh owned by another scene, or by none, stays in use.
    if (meshOwner_ == &scene) SetNavMesh(nullptr);
}

bool NavigationSystem::SamplePosition(Vec3 point, float maxDistance, NavMeshHit& out) const {
    out = {};
    return mesh_ && mesh_->SamplePosition(point, maxDistance, out);
}

bool NavigationSystem::CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const {
    // Cleared before the mesh test, so a failed call never leaves old corners behind.
    path.Clear();
    return mesh_ && mesh_->CalculatePath(from, to, path);
}

bool NavigationSystem::RandomPointInRadius(Vec3 center, float radius, Vec3& out) const {
    Application* app = Application::TryCurrent();
    return mesh_ && app && mesh_->RandomPointInRadius(center, radius, app->random(), out);
}

}  // namespace eng
