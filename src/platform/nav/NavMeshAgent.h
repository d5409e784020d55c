#pragma once
// A character that walks the navigation mesh. While enabled and active it is one agent of the
// NavigationSystem's crowd, which plans its path, steers it round other agents and, once a
// frame before Update, moves it and writes its Transform. Disabling the component or its
// object takes it out of the crowd (its path is dropped); enabling puts it back where its
// Transform is. Moving the Transform by hand warps the agent there.
#include "platform/core/Component.h"
#include "platform/core/MathTypes.h"

namespace eng {

struct NavAgentState;

class NavMeshAgent : public Component {
  public:
    ~NavMeshAgent() override;

    /// Top speed in m/s (default 3.5).
    float speed() const { return speed_; }
    void SetSpeed(float v);
    /// m/s^2 (default 8).
    float acceleration() const { return acceleration_; }
    /// Turn rate towards the walking direction in degrees per second (default 120).
    float angularSpeed() const { return angularSpeed_; }
    /// Metres (default 0.5, height 2).
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    /// The agent stops this far from its destination (metres, default 0).
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float d) { stoppingDistance_ = d; }
    /// Height of the Transform above the mesh surface (metres).
    float baseOffset() const { return baseOffset_; }
    /// Whether the crowd writes the Transform's position / turns it to face its motion.
    bool updatePosition = true;
    bool updateRotation = true;

    /// Plans a path to `target` (snapped to the mesh). False when the agent is not on a mesh
    /// or the target is not near one.
    bool SetDestination(Vec3 target);
    /// A path is planned and being followed.
    bool hasPath() const;
    /// Planning has been asked for and is not finished.
    bool pathPending() const;
    /// Metres left along the path; infinity while planning or without a destination.
    float remainingDistance() const;
    /// The destination is reached (within stoppingDistance); stays true until a new one is set.
    bool hasArrived() const;
    /// Halts the agent on its path (true) or lets it go on (false).
    void SetIsStopped(bool stopped);
    /// Drops the destination; the agent brakes to a stop.
    void ResetPath();
    /// Current velocity in m/s.
    Vec3 velocity() const;
    /// The agent stands on a navigation mesh.
    bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationSystem;
    void ParamsChanged();

    NavAgentState* state_ = nullptr;  // the crowd's record while enabled; null otherwise

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stoppingDistance_ = 0.0f;
    float baseOffset_ = 0.0f;
};

}  // namespace eng
