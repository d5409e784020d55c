#pragma once
// A waypoint of the cut-scene camera (the object tagged "CinematicCam", which walks the
// navigation mesh): reaching it sends the camera on to `nextDestinationPoint`, or, at the last
// waypoint, switches the camera off.
#include "platform/core/Component.h"

class CamWayPointController : public eng::Component {
  public:
    eng::Ref<eng::GameObject> cinematicCam;  ///< found by the tag "CinematicCam" at start
    eng::Ref<eng::GameObject> nextDestinationPoint;
    bool isLastDestination = false;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
};
