#pragma once
// Moves its object along a list of waypoint transforms at a constant speed (game time),
// optionally turning to face where it goes. At the end of the list it loops back to the first
// point, turns round (ping-pong), or stops (once). Waypoints that were destroyed are skipped.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Event.h"

namespace eng {

class WaypointMover : public Component {
  public:
    enum class Mode { Loop, PingPong, Once };

    std::vector<Ref<Transform>> waypoints;
    float speed = 2.0f;  ///< metres per second
    Mode mode = Mode::Loop;
    bool faceDirection = true;
    /// Degrees per second towards the direction of travel.
    float turnSpeed = 360.0f;
    bool moving = true;

    /// Index of the waypoint reached, as it is reached.
    Event<int> onWaypointReached;
    /// Once mode: the last waypoint was reached.
    Event<> onFinished;

    int targetIndex() const { return target_; }
    bool finished() const { return finished_; }
    /// Restarts from waypoint `index` (its position is the next goal).
    void SetTarget(int index);

    void Update() override;

  private:
    Transform* Waypoint(int index) const;
    /// The next goal after reaching `target_`; false at the end of a Once run.
    bool Advance();
    void Face(Vec3 direction, float dt);

    int target_ = 0;
    int step_ = 1;
    bool finished_ = false;
};

}  // namespace eng
