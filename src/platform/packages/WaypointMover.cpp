/*
 * Spends a travel budget of speed times frame time along the waypoint list, snapping to each point
 * within reach and stopping partway to the next. Update drives this: Waypoint resolves the target
 * index, Advance picks the following one from the mode and step_, and Face turns the object during
 * a partial move. Once finished_ is set, Update does nothing until SetTarget clears it.
 */
#include "platform/packages/WaypointMover.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace eng {

Transform* WaypointMover::Waypoint(int index) const {
    if (index < 0 || index >= static_cast<int>(waypoints.size())) return nullptr;
    return waypoints[static_cast<size_t>(index)].Get();
}

void WaypointMover::SetTarget(int index) {
    target_ = index;
    step_ = 1;
    finished_ = false;
}

bool WaypointMover::Advance() {
    int n = static_cast<int>(waypoints.size());
    if (n <= 1) return mode != Mode::Once && n == 1;
    int next = target_ + step_;
    if (next >= n || next < 0) {
        switch (mode) {
            case Mode::Once:
                return false;
            case Mode::Loop:
                next = step_ > 0 ? 0 : n - 1;
                break;
            case Mode::PingPong:
                // Steps back from the end without visiting it twice: with three points and target
                // 2, next becomes 3, the step flips to -1 and next becomes 1.
                step_ = -step_;
                next = target_ + step_;
                break;
        }
    }
    target_ = next;
    return true;
}

void WaypointMover::Update() {
    if (!moving || finished_ || waypoints.empty()) return;
    float dt = App().time().deltaTime();
    float budget = speed * dt;
    // A fast mover may pass several points in one frame; each counts. The guard stops a
    // list of coincident points from spinning forever.
    for (size_t guard = 0; guard <= waypoints.size() && budget > 0; ++guard) {
        Transform* goal = Waypoint(target_);
        if (!goal) {
            if (!Advance()) finished_ = true;
            if (finished_) return;
            continue;
        }
        Vec3 pos = transform().position();
        Vec3 to = goal->position() - pos;
        float dist = to.Length();
        // The budget is positive here, so dist is too and the division below is sound.
        if (dist > budget) {
            transform().SetPosition(pos + to / dist * budget);
            if (faceDirection) Face(to, dt);
            return;
        }
        transform().SetPosition(goal->position());
        budget -= dist;
        int reached = target_;
        // Advancing before the event lets a handler's SetTarget replace the new target while the
        // run goes on.
        bool more = Advance();
        onWaypointReached.Invoke(reached);
        if (!more) {
            finished_ = true;
            onFinished.Invoke();
            return;
        }
    }
}

void WaypointMover::Face(Vec3 direction, float dt) {
    Vec3 flat{direction.x, 0, direction.z};
    // Vertical travel has no heading to turn to.
    if (flat.SqrLength() < 1e-8f) return;
    Quat want = Quat::LookRotation(flat.Normalized());
    transform().SetRotation(RotateTowards(transform().rotation(), want, turnSpeed * dt));
}

}  // namespace eng
