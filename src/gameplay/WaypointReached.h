#pragma once
// A waypoint of the character tagged "Enemy": when the character reaches it, it is sent on
// to `nextDestination` through its navigation agent.
#include "platform/core/Component.h"

class WaypointReached : public eng::Component {
  public:
    eng::Ref<eng::GameObject> nextDestination;
    eng::Ref<eng::GameObject> enemy;  ///< found by the tag "Enemy" at the first frame

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
