#pragma once
// The objective hook of an action zone: a zone's event bound to Progress reports the current
// objective reached (a mission "do this there" step).
#include "platform/core/Component.h"

class ActionZoneProgress : public eng::Component {
  public:
    void Progress();
};
