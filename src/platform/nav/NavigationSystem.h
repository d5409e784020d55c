#pragma once
// The navigation module: the current navigation mesh and a Detour crowd of the enabled
// NavMeshAgents. The crowd moves once a frame, before Update (EarlyUpdate), by the frame's game
// time: agents stop when the time scale is 0 and slow down with it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMesh.h"

class dtCrowd;
struct dtCrowdAgent;

namespace eng {

class NavMeshAgent;
class NavigationSystem;
class Scene;

/// The crowd's record of one enabled NavMeshAgent; the agent keeps a pointer to its record
/// while the system has it (set by AddAgent, cleared by RemoveAgent), so its per-frame queries
/// need no look-up.
struct NavAgentState {
    NavigationSystem* system = nullptr;
    Ref<NavMeshAgent> agent;
    int crowdIndex = -1;  ///< -1: not on a mesh
    bool hasTarget = false;
    bool arrived = false;
    bool stopped = false;
    Vec3 target;   ///< snapped destination
    Vec3 written;  ///< Transform position last written by the crowd
};

class NavigationSystem final : public EngineModule {
  public:
    NavigationSystem();
    ~NavigationSystem() override;

    /// The current application's system, added on first use.
    static NavigationSystem& Current();
    /// The current application's system, or null when it has none.
    static NavigationSystem* Find();

    /// Makes `mesh` the one agents walk (null: none). With an `owner` scene the mesh is dropped
    /// when that scene unloads. Agents are put back on the new mesh where they stand.
    void SetNavMesh(std::shared_ptr<NavMesh> mesh, const Scene* owner = nullptr);
    const std::shared_ptr<NavMesh>& navMesh() const { return mesh_; }

    void EarlyUpdate() override;
    ProfileGroup profileGroup() const override { return ProfileGroup::Navigation; }
    void OnSceneUnloading(Scene& scene) override;

    // Queries on the current mesh; all false without one.
    bool SamplePosition(Vec3 point, float maxDistance, NavMeshHit& out) const;
    bool CalculatePath(Vec3 from, Vec3 to, NavMeshPath& path) const;
    /// Draws from the application's Random, so a seed repeats the run.
    bool RandomPointInRadius(Vec3 center, float radius, Vec3& out) const;

    size_t agentCount() const { return agents_.size(); }

    // --- used by NavMeshAgent ---
    using AgentState = NavAgentState;
    void AddAgent(NavMeshAgent& a);
    void RemoveAgent(ObjectId id);
    void AgentParamsChanged(NavMeshAgent& a);
    AgentState* FindAgent(ObjectId id);
    const dtCrowdAgent* CrowdAgent(const AgentState& s) const;
    bool SetDestination(AgentState& s, Vec3 target);
    void ResetPath(AgentState& s);
    void SetStopped(AgentState& s, bool stopped);
    bool Warp(AgentState& s, Vec3 position);
    float RemainingDistance(const AgentState& s) const;

  private:
    void RebuildCrowd(int capacity);
    bool Place(AgentState& s, Vec3 position);
    void Unplace(AgentState& s);
    void RequestTarget(AgentState& s);
    void MoveAgent(AgentState& s, float dt);

    std::shared_ptr<NavMesh> mesh_;
    const Scene* meshOwner_ = nullptr;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    int capacity_ = 0;
    std::vector<std::unique_ptr<AgentState>> agents_;  // in enabling order
    std::unordered_map<uint64_t, AgentState*> byId_;
};

}  // namespace eng
