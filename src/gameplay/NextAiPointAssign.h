#pragma once
// A point of a boat's route: the trigger volume on its object tells a boat passing through
// where to head next. A closed chain of points makes a patrol; an open one ends at the point
// whose nextPoint is empty.
#include "platform/core/Component.h"

class NextAiPointAssign : public eng::Component {
  public:
    eng::Ref<eng::Transform> nextPoint;

    eng::Transform* NextPoint() const { return nextPoint.Get(); }
    void SetNextPoint(eng::Transform* t) { nextPoint = t; }
};
